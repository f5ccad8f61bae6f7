#pragma once

#include <string>

#include "engine/data/json_record.h"

namespace Velmora::Core {

// An identifier a scene's author gives one placed object, kept with the scene's data.
struct UniqueInstanceID {
  std::string value;
  static constexpr auto Fields() { return engine::JsonFields(engine::Field("value", &UniqueInstanceID::value)); }
};

}  // namespace Velmora::Core
