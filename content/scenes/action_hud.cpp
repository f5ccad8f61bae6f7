/*
 * Builds the action HUD and returns its fade for the caller to enable later. The pools come first,
 * then the message display, then the HUD, whose parts are wired to each other as they are made:
 * the spatter reads the health bar's image, the balance gets its sound source and the clock's
 * timer writes its own label. The display and the HUD stay inactive until their components are set
 * up, so these come up with their fields filled in.
 */
#include "content/scenes/action_hud.h"

#include <memory>

#include "action/health_spatter.h"
#include "action/hud/action_hud_screen.h"
#include "action/hud/health_meter_fade.h"
#include "action/hud/health_meter_fill.h"
#include "content/scenes/sound_channels.h"
#include "content/scenes/ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/messages/system_messages.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "foundation/timers/quarn_timer.h"
#include "game/hud/credits_monitor.h"

namespace content {
namespace {

using ui::Child;
using ui::Label;

// The round clock shows the time left, refreshed each second.
constexpr float kRoundSeconds = 300.0f;

// The pool's object is made inactive and switched on only once the template is set, so the pool
// never comes up without one. It is named after its template: "Coin" would give "CoinPool".
void AddPool(engine::SceneObject& pools, const engine::Ref<engine::SceneObject>& made) {
  engine::SceneObject& object = Child(pools, made->name() + "Pool", false);
  object.AddComponent<KORVEX::ObjectPooling::GameObjectPool>()._gameObjectTemplate = made;
  object.SetActive(true);
}

// The manager registers the pools that are up when it starts.
void BuildPools(engine::Scene& scene, const HudTemplates& templates) {
  engine::SceneObject& pools = scene.CreateObject("_Pools");
  AddPool(pools, templates.gainText);
  AddPool(pools, templates.systemMessage);
  pools.AddComponent<KORVEX::ObjectPooling::PoolManager>();
}

// Before the HUD, whose readout floats its gains in this display's container.
void BuildSystemMessages(engine::Scene& scene, const HudTemplates& templates) {
  engine::SceneObject& object = scene.CreateObject("_SystemMessages");
  object.SetActive(false);
  object.AddComponent<engine::Canvas>();
  auto& display = object.AddComponent<KORVEX::Messages::SystemMessages>();
  display.messageContainer = Child(object, "Messages").AddComponent<engine::RectTransform>();
  display.messageTemplate = templates.systemMessage;
  object.SetActive(true);
}

// Shows the health in three ways: a filled bar with its value as text, a glow coloured by a
// gradient, and a spatter over the HUD.
void BuildHealthMeters(engine::SceneObject& hud) {
  engine::SceneObject& bar = Child(hud, "HealthBar");
  auto& fillImage = bar.AddComponent<engine::Image>();
  fillImage.type = engine::Image::Type::Filled;
  bar.AddComponent<HealthMeterFill>().valueText = Label(bar, "Value");
  engine::SceneObject& glow = Child(hud, "HealthGlow");
  glow.AddComponent<engine::Image>();
  // The colour runs from red at 0 to green at 1; the single alpha key keeps it opaque all along.
  glow.AddComponent<HealthMeterFade>().fadeGradient.SetKeys(
      {{engine::Color::Red(), 0.0f}, {engine::Color::Green(), 1.0f}}, {{1.0f, 0.0f}});
  engine::SceneObject& spatter = Child(hud, "HealthSpatter");
  auto& spatterImage = spatter.AddComponent<engine::Image>();
  // Starts with alpha 0, so the dark red is not seen until something raises it.
  spatterImage.color = {0.6f, 0.0f, 0.0f, 0.0f};
  auto& effect = spatter.AddComponent<SolvaneGames::HealthSpatter>();
  effect.SpatterImage = spatterImage;
  // The spatter takes its health from the bar's image, so the bar has to be built first.
  effect.HealthValue = fillImage;
}

void BuildBalanceReadout(engine::SceneObject& hud, const HudTemplates& templates) {
  engine::SceneObject& balance = Child(hud, "Balance");
  balance.AddComponent<engine::Text>();
  auto& sound = RouteTo(balance.AddComponent<engine::AudioSource>(), SoundChannel::UI);
  // Otherwise the gain sound would play as soon as the HUD is switched on, with nothing gained.
  sound.playOnAwake = false;
  sound.clip = std::make_shared<engine::AudioClip>("CoinGain", 0.5f);
  auto& monitor = balance.AddComponent<CreditsMonitor>();
  monitor.gainsFlyTextPrefab = templates.gainText;
  monitor.audioSource = sound;
}

void BuildRoundClock(engine::SceneObject& hud) {
  engine::SceneObject& clock = Child(hud, "RoundClock");
  engine::RichTextLabel& shown = Label(clock, "Time");
  auto& timer = clock.AddComponent<KORVEX::QuarnTimer>();
  timer.quickTimerSeconds = kRoundSeconds;
  // As many ticks as seconds gives one refresh a second: 300 ticks over 300 s. The cast drops a
  // fraction, so a round of 90.5 s would get 90 ticks, slightly more than a second apart.
  timer.ticksOverTime = static_cast<int>(kRoundSeconds);
  // The timer's events keep this closure, so it holds references and checks both on each call;
  // once the timer or the label is gone it does nothing.
  auto show = [timer = engine::Ref(timer), label = engine::Ref(shown)] {
    if (timer && label) label->text = timer->RemainingTimeString();
  };
  // The start event puts the full time up before the first tick, and the time-up event shows the
  // final reading.
  timer.timeStartEvent.Bind(show);
  timer.countdownEvent.Bind(show);
  timer.timeUpEvent.Bind(show);
}

}  // namespace

CanvasGroupTransition& BuildActionHud(engine::Scene& scene, const HudTemplates& templates) {
  BuildPools(scene, templates);
  BuildSystemMessages(scene, templates);
  engine::SceneObject& hud = scene.CreateObject("ActionHud");
  hud.SetActive(false);
  hud.AddComponent<engine::Canvas>();
  hud.AddComponent<engine::CanvasGroup>();
  // Enabled at game over, it runs the HUD's fade from its start.
  auto& fade = hud.AddComponent<CanvasGroupTransition>();
  // The alpha falls from 1 at time 0 to 0 at time 1, so a quarter of the way through it is 0.75.
  fade.alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  // Disabled before the HUD is switched on below, or the fade would run as the HUD opens.
  fade.SetEnabled(false);
  auto& screen = hud.AddComponent<ActionHUDScreen>();
  screen.aimingReticle = Child(hud, "AimingReticle").AddComponent<engine::Image>();
  // Made inactive, so the message stays hidden at the start; the screen gets the object to show
  // it.
  engine::SceneObject& died = Child(hud, "DiedText", false);
  Label(died, "Message", "You died");
  screen.diedText = died;
  BuildHealthMeters(hud);
  BuildBalanceReadout(hud, templates);
  BuildRoundClock(hud);
  hud.SetActive(true);
  // The scene's HUD object owns the fade, so the reference is good only as long as that object
  // lives.
  return fade;
}

}  // namespace content
