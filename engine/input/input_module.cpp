/*
 * Runs one frame's input step, where each stage uses what the one before it produced.
 */
#include "engine/input/input_module.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

InputModule& InputModule::Current() { return Runtime::Current().Module<InputModule>(); }

void InputModule::PlayScript(InputScript script) { player_.emplace(std::move(script)); }

void InputModule::OnInputSnapshot() {
  const float unscaledDeltaTime = Time::unscaledDeltaTime();
  if (player_) player_->Feed(feed_, unscaledDeltaTime);
  state_.Snapshot(feed_.pending(), unscaledDeltaTime);
  // Cleared only after the snapshot has read the pending events, or they would be applied again
  // next frame.
  feed_.Clear();
  pointerOver_.Pass(state_);
}

}  // namespace engine
