/*
 * Runs small scene effects from engine callbacks. The timed ones start a routine that waits in
 * game time and then acts: a mixer blend, an emission fade or a particle burn-out. TriggerFade and
 * Stop are registered by name so that messages can reach them; Stop only sets a flag, which the
 * running burn-out tests each frame. The others respond directly to input, to a click or to their
 * own creation.
 */
#include "foundation/behaviours/effect_behaviours.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "foundation/events/game_events.h"

namespace {

constexpr const char* kEmissionColor = "_EmissionColor";

void SwitchCamera(engine::Camera& camera, bool on) {
  camera.SetEnabled(on);
  if (const auto listener = camera.GetComponent<engine::AudioListener>()) listener->SetEnabled(on);
}

}  // namespace

void AudioSnapshotTransition::Start() { StartRoutine(Transition()); }

engine::Routine AudioSnapshotTransition::Transition() {
  co_await engine::Seconds(startDelay);
  fadeSnapshot->TransitionTo(transitionTime);
  // The wait is by time alone and does not ask the mixer, so the callbacks follow transitionTime
  // even if the snapshot is changed elsewhere meanwhile.
  co_await engine::Seconds(transitionTime);
  CallbackTrigger::ProcessCallbacks(postTransitionActions);
}

void EmissionFader::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("TriggerFade", &EmissionFader::TriggerFade);
}

void EmissionFader::Awake() {
  render = GetComponent<engine::Renderer>();
  material = render->material();
}

// Taken once, so each fade scales this colour and not the one an earlier fade left behind.
void EmissionFader::Start() { startColor = material->GetColor(kEmissionColor); }

void EmissionFader::TriggerFade() { StartRoutine(Fade(fadeDelay)); }

engine::Routine EmissionFader::Fade(float delay) {
  co_await engine::Seconds(delay);
  material->globalIlluminationFlags = engine::MaterialGlobalIlluminationFlags::RealtimeEmissive;
  // At 2.5 of 5 seconds the curve is read at 0.5. A duration of zero skips the loop, so nothing is
  // divided by zero.
  for (float clock = 0.0f; clock < fadeDuration; clock += engine::Time::deltaTime()) {
    material->SetColor(kEmissionColor, startColor * fadeCurve.Evaluate(clock / fadeDuration));
    co_await engine::NextFrame();
  }
  if (disableAfterFade) sceneObject().SetActive(false);
}

void InputAxisEventTrigger::Update() {
  if (buttonDown && engine::Input::GetButtonDown(InputButtonAxis)) {
    onButtonDown.Invoke();
    return;
  }
  if (buttonUp && engine::Input::GetButtonUp(InputButtonAxis)) onButtonUp.Invoke();
}

void ParticleSystemDestuctor::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("Stop", &ParticleSystemDestuctor::Stop);
}

void ParticleSystemDestuctor::Start() { StartRoutine(BurnOut()); }

engine::Routine ParticleSystemDestuctor::BurnOut() {
  const std::vector<engine::Ref<engine::ParticleSystem>> systems = GetComponentsInChildren<engine::ParticleSystem>();
  // Lifetimes of 2 and 5 over a starting 0 give 5; a larger value already set in the field is
  // kept.
  for (const auto& system : systems) m_MaxLifetime = std::max(m_MaxLifetime, system->main().startLifetime);
  const float stopTime = engine::Time::time() + engine::Random::Range(minDuration, maxDuration);
  while (engine::Time::time() < stopTime && !m_EarlyStop) co_await engine::NextFrame();
  for (const auto& system : systems) {
    // A child system may have been destroyed during the burn, so each reference is tested again.
    if (system) system->emission().enabled = false;
  }
  BroadcastMessage("Extinguish", engine::SendMessageOptions::DontRequireReceiver);
  co_await engine::Seconds(m_MaxLifetime);
  engine::Destroy(sceneObject());
}

void PauseButton::Awake() {
  button_ = GetComponent<engine::Button>();
  button_->onClick.AddListener(*this, &PauseButton::OnButtonClick);
}

void PauseButton::OnButtonClick() { SolvaneGames::Events::GameEvents::Gameplay::pauseGame.Raise(true); }

void RandomCamera::Awake() {
  const float r = engine::Random::Range(0.0f, 1.0f);
  // Switching everything off first leaves one camera on at the end, however many the scene had
  // enabled.
  for (const auto& camera : cameras) SwitchCamera(*camera, false);
  if (cameras.empty()) {
    engine::Log::Error("RandomCamera on {} has no cameras to choose from", sceneObject().name());
    return;
  }
  const float threshold = altCameraChance.Draw();
  // With a threshold of 0.5, an r of 0.4 takes the first camera and 0.8 draws among them all, the
  // first included. The size is passed as the upper bound, so the integer range must exclude it.
  const std::size_t chosen =
      r <= threshold ? 0 : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cameras.size())));
  SwitchCamera(*cameras[chosen], true);
}
