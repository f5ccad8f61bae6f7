#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// Sizes a layout group reads for its child; stored values (no layout is solved headless).
// -1 means "not set", as layout groups expect.
class LayoutElement : public Behaviour {
  ENGINE_COMPONENT(LayoutElement)

 public:
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
  int layoutPriority = 1;
};

}  // namespace engine
