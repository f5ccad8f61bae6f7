#pragma once

#include <functional>

#include "engine/core/event.h"

namespace VideoPoker::Game::Scripts {

using FrameUpdateHandler = engine::Event<float>;
using GameTimeUpdateHandler = engine::Event<double>;

// The video poker's own holder of frame, physics and game-time updates, apart from the game's
// hub of events. The screens take their frames from the core's FrameUpdate instead; a holder
// that is made drops its listeners when disposed.
class GameEvents {
 public:
  FrameUpdateHandler FrameUpdate;
  FrameUpdateHandler PhysicsUpdate;
  GameTimeUpdateHandler GameTimeUpdate;
  double GameTime = 0.0;
  int registeredEventIdCounter = 0;

  void Dispose() {
    FrameUpdate.Clear();
    PhysicsUpdate.Clear();
    GameTimeUpdate.Clear();
  }
};

// A callback due at a game time, once or again every `Duration` seconds.
struct TimedEvent {
  double StartTime = 0.0;
  double EndTime = 0.0;
  double Duration = 0.0;
  std::function<void()> Callback;
  bool Repeat = false;
};

}  // namespace VideoPoker::Game::Scripts
