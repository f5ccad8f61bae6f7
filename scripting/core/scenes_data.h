#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/data/json_record.h"

namespace Velmora::Core {

// The scene layout that a save keeps: the main scene and the additive ones in load order. The
// save manager follows scene loads and unloads into it and saves it as its own record.
struct ScenesData {
  static constexpr std::string_view kUniqueName = "scenes-data";

  std::string mainScene;
  std::vector<std::string> additiveScenes;

  // An additive load appends; a single one replaces the main scene and empties the list.
  void Add(std::string_view name, engine::LoadSceneMode mode);
  // The first equal additive name.
  void Remove(std::string_view name);
  // The active scene alone.
  void ResetData();

  static constexpr auto Fields() {
    return engine::JsonFields(engine::Field("mainScene", &ScenesData::mainScene),
                              engine::Field("additiveScenes", &ScenesData::additiveScenes));
  }
};

}  // namespace Velmora::Core
