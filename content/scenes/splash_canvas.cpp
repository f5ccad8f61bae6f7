#include "content/scenes/splash_canvas.h"

#include <string>

#include "content/build_list.h"
#include "content/scenes/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/splash_screen.h"

namespace content {
namespace {

// Seconds of game time.
constexpr const char* kWaitBeforeFadeIn = "0.25";
constexpr const char* kShownFor = "1.5";
constexpr float kFadeTime = 0.5f;

// White, its alpha going from `from` to `to` in the second half of the gradient, the only half a
// half-second fade reads. The ramp ends early: a fade's last frame reads just short of the end.
engine::Gradient AlphaRamp(float from, float to) {
  return engine::Gradient({{engine::Color::White(), 0.0f}}, {{from, 0.5f}, {to, 0.9f}});
}

CallbackTrigger Call(engine::Component& target, std::string method) {
  CallbackTrigger call;
  call.targetBehavior = target;
  call.callbackMethod = std::move(method);
  return call;
}

}  // namespace

void BuildSplash(engine::SceneObject& root, KORVEX::SceneLoader& loader) {
  root.AddComponent<engine::Canvas>().sortingOrder = 100;
  root.SetActive(false);
  auto& splash = root.AddComponent<KORVEX::SplashScreen>();
  for (const char* graphic : {"Backdrop", "Logo"}) {
    auto& image = ui::Child(root, graphic).AddComponent<engine::Image>();
    image.color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    splash.fadeObjects.emplace_back(image);
  }
  splash.fadeInTime = kFadeTime;
  splash.fadeInGradient = AlphaRamp(0.0f, 1.0f);
  splash.fadeOutTime = kFadeTime;
  splash.fadeOutGradient = AlphaRamp(1.0f, 0.0f);

  CallbackTrigger fadeIn = Call(splash, "FadeInDelay");
  fadeIn.floatParameter = kWaitBeforeFadeIn;
  splash.startupCalls.push_back(fadeIn);
  CallbackTrigger fadeOut = Call(splash, "FadeOutDelay");
  fadeOut.floatParameter = kShownFor;
  splash.fadeInCompleteCalls.push_back(fadeOut);
  CallbackTrigger moveOn = Call(loader, "LoadSceneByName");
  moveOn.stringParameter = kLoginSceneName;
  splash.fadeOutCompleteCalls.push_back(moveOn);
  root.SetActive(true);
}

}  // namespace content
