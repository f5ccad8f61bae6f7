/*
 * Drives the fade with two flags that Update polls. StartScene waits and sets sceneStarting;
 * FadeIn then runs each frame until the image is clear and schedules EndScene, which swaps that
 * flag for sceneEnding and so hands over to FadeOut. EndScene is scheduled by its name, so the
 * name registered in RegisterMembers and the one given to Invoke must stay the same.
 */
#include "game/shell/screen_fade_in_out.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace {

constexpr float kAudioStartSeconds = 0.25f;
constexpr float kClearAlpha = 0.05f;
constexpr float kOpaqueAlpha = 0.99f;
const engine::Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

// `from` moved toward `to` by the part (frame time / speed) of the distance, at most all of it.
engine::Color Toward(const engine::Color& from, const engine::Color& to, float speed) {
  // With a speed of 0.5 and a frame of 0.1 seconds the part is 0.2, a fifth of what is left. The
  // upper clamp keeps a long frame from passing the target.
  const float part = std::clamp(engine::Time::unscaledDeltaTime() / speed, 0.0f, 1.0f);
  return from + (to - from) * part;
}

}  // namespace

void ScreenFadeInOut::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("EndScene", &ScreenFadeInOut::EndScene);
}

void ScreenFadeInOut::OnEnable() { StartRoutine(StartScene()); }

engine::Routine ScreenFadeInOut::StartScene() {
  if (m_waitForAudioSource && m_audioSource) {
    co_await engine::Until([this] { return !m_audioSource || m_audioSource->time() >= kAudioStartSeconds; });
    if (m_preloadCanvas) engine::Destroy(m_preloadCanvas);
  } else {
    // Also taken when audio was to be awaited but no source is set; the preload canvas is then
    // left in place.
    co_await engine::RealSeconds(DelayTime);
  }
  sceneStarting = true;
}

void ScreenFadeInOut::Update() {
  if (sceneStarting) FadeIn();
  if (sceneEnding) FadeOut();
}

void ScreenFadeInOut::FadeIn() {
  if (!image_) return;
  image_->color = DoFadeIn ? Toward(image_->color, kClear, FadeInSpeed) : kClear;
  // Each step covers only a share of the rest, so alpha creeps toward zero; this threshold ends
  // the fade, and the colour is then set to clear outright.
  if (image_->color.a > kClearAlpha) return;
  image_->color = kClear;
  image_->SetEnabled(false);
  // Asked again each frame until it runs; one pending end is the same as many.
  if (!IsInvoking("EndScene")) Invoke("EndScene", DisplayTime, engine::TimeBase::Real);
}

void ScreenFadeInOut::EndScene() {
  sceneStarting = false;
  sceneEnding = true;
}

void ScreenFadeInOut::FadeOut() {
  if (!image_) return;
  if (DoFadeOut) {
    // FadeIn switched the image off when it finished, so it has to be on again for the fade to
    // black to show.
    image_->SetEnabled(true);
    image_->color = Toward(image_->color, engine::Color::Black(), FadeOutSpeed);
    if (image_->color.a <= kOpaqueAlpha) return;
  }
  image_->color = engine::Color::Black();
  LoadNextScene();
}

void ScreenFadeInOut::LoadNextScene() {
  if (!NextScene.empty()) engine::SceneManager::LoadScene(NextScene);
}
