#pragma once

#include <functional>

#include "engine/reset/static_reset.h"

namespace KORVEX::Actors {

// The actor framework's chance draws. They come from the engine's shared generator unless a
// test puts its own draw in place (until the next runtime), so exact ends can be reached.
class ActorRandom {
 public:
  // A float in [0, 1], both ends included.
  static float Value();
  static void SetValueDraw(std::function<float()> draw) { valueDraw_ = std::move(draw); }

 private:
  static inline engine::Resettable<std::function<float()>> valueDraw_;
};

}  // namespace KORVEX::Actors
