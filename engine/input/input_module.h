#pragma once

#include <optional>

#include "engine/core/runtime_module.h"
#include "engine/input/input_feed.h"
#include "engine/input/input_script_player.h"
#include "engine/input/input_state.h"
#include "engine/input/pointer_over.h"

namespace engine {

// The input model of one Runtime. At each frame's input snapshot, a playing input script feeds
// its due lines, then everything fed since the last snapshot becomes visible at once, and then the
// pointer-over hooks of colliders run (see PointerOver).
class InputModule : public RuntimeModule {
 public:
  static InputModule& Current();

  InputFeed& feed() { return feed_; }
  const InputState& state() const { return state_; }
  InputState& state() { return state_; }

  // Plays the script from the next frame on (its frame 0); replaces a script still playing.
  void PlayScript(InputScript script);
  bool scriptFinished() const { return !player_ || player_->finished(); }
  const PointerOver& pointerOver() const { return pointerOver_; }

  void OnInputSnapshot() override;

 private:
  InputFeed feed_;
  InputState state_;
  PointerOver pointerOver_;
  std::optional<InputScriptPlayer> player_;
};

}  // namespace engine
