/*
 * Toggles a target from one routine that polls doBlink, so enabling and disabling mostly just
 * change that flag. Without a parent canvas the object switches itself off at creation.
 */
#include "foundation/ui/blink_component.h"

#include "engine/core/log.h"

void BlinkComponent::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("Enable", &BlinkComponent::Enable);
  table.RegisterMessage("Disable", &BlinkComponent::Disable);
}

void BlinkComponent::Awake() {
  if (!parentCanvas) parentCanvas = GetComponentInParent<engine::Canvas>();
  if (parentCanvas) return;
  engine::Log::Info("No parent canvas assigned to Blink Component");
  sceneObject().SetActive(false);
}

void BlinkComponent::Start() { StartBlinking(); }

void BlinkComponent::Enable() {
  doBlink = true;
  StartBlinking();
}

void BlinkComponent::Disable() {
  doBlink = false;
  if (target) target->SetEnabled(true);
}

void BlinkComponent::StartBlinking() {
  // Enabling again during a wait lets the old routine carry on; a second one would toggle the
  // target twice.
  if (!blinking_.IsRunning()) blinking_ = StartRoutine(Blink());
}

engine::Routine BlinkComponent::Blink() {
  co_await engine::NextFrame();
  while (doBlink) {
    if (parentCanvas && parentCanvas->enabled()) {
      co_await engine::Seconds(onTime);
      if (target) target->SetEnabled(!target->enabled());
    }
    co_await engine::NextFrame();
  }
  // A wait under way when doBlink was cleared still ends in one toggle, which may have switched
  // the target off.
  if (target) target->SetEnabled(true);
}
