/*
 * Steps the registered components from a copy of the list, so Add and Remove calls made by events
 * cannot upset the loop.
 */
#include "engine/anim/animation_module.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

AnimationModule& AnimationModule::Current() { return Runtime::Current().Module<AnimationModule>(); }

void AnimationModule::OnAnimation() {
  // A component added during the pass is not in this copy and waits for the next one.
  stepping_.assign(animated_.begin(), animated_.end());
  float game = Time::deltaTime();
  float real = Time::unscaledDeltaTime();
  for (Animated* animated : stepping_) {
    // One disabled by an event earlier in this pass sits this frame out.
    if (std::ranges::find(animated_, animated) != animated_.end()) animated->Animate(game, real);
  }
}

// A repeated Add changes nothing.
void AnimationModule::Add(Animated& animated) {
  if (std::ranges::find(animated_, &animated) == animated_.end()) animated_.push_back(&animated);
}

void AnimationModule::Remove(Animated& animated) { std::erase(animated_, &animated); }

}  // namespace engine
