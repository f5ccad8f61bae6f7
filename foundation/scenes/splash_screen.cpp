/*
 * Runs each fade as a coroutine that writes one gradient colour per frame to a list of graphics
 * and then processes a list of callbacks. Enabling the component only processes the startup list;
 * a fade begins when a callback or another caller asks for it, by method or by registered message
 * name.
 */
#include "foundation/scenes/splash_screen.h"

#include "engine/core/instantiate.h"
#include "engine/core/time.h"

namespace KORVEX {

void SplashScreen::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("FadeIn", &SplashScreen::FadeIn);
  table.RegisterMessage("FadeInDelay", &SplashScreen::FadeInDelay);
  table.RegisterMessage("FadeOut", &SplashScreen::FadeOut);
  table.RegisterMessage("FadeOutDelay", &SplashScreen::FadeOutDelay);
  table.RegisterMessage("SelfDestruct", &SplashScreen::SelfDestruct);
}

void SplashScreen::OnEnable() { CallbackTrigger::ProcessCallbacks(startupCalls); }

void SplashScreen::FadeInDelay(float delay) {
  // The time is copied, but the gradient and the callback list are passed by reference to this
  // component's members, so edits made while the fade runs are seen by it.
  StartRoutine(Fade(fadeInTime, fadeInGradient, fadeInCompleteCalls, delay));
}

void SplashScreen::FadeOutDelay(float delay) {
  StartRoutine(Fade(fadeOutTime, fadeOutGradient, fadeOutCompleteCalls, delay));
}

void SplashScreen::SelfDestruct() { engine::Destroy(sceneObject()); }

engine::Routine SplashScreen::Fade(float time, const engine::Gradient& gradient,
                                   const std::vector<CallbackTrigger>& calls, float delay) {
  if (delay > 0.0f) co_await engine::Seconds(delay);
  // Graphics added to the list from here on are not faded by this fade.
  const std::vector<engine::Ref<engine::Graphic>> faded = fadeObjects;
  float left = time;
  while (left > 0.0f) {
    // With a time of 0.5 the first read is at 0.5, and later reads move towards 1.
    const engine::Color color = gradient.Evaluate(1.0f - left);
    for (const engine::Ref<engine::Graphic>& graphic : faded) {
      // A graphic can be destroyed while the fade is suspended, so its reference is tested every
      // frame.
      if (graphic) graphic->color = color;
    }
    left -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // A time of zero skips the loop: no colour is written, but the callbacks still run.
  CallbackTrigger::ProcessCallbacks(calls);
}

}  // namespace KORVEX
