/*
 * Collects notifications in a class-wide queue and shows them at a steady pace. Event raises and
 * direct NewOSM calls both append, with the alpha already taken from a template, and a routine
 * that runs while the display is enabled takes entries off the front.
 */
#include "foundation/messages/osm_machine.h"

#include "foundation/messages/notification_events.h"

namespace KORVEX {

using Messages::WithTemplateAlpha;

void OSMMachine::Awake() {
  osmQueue_.get().clear();
  messageTemplate_ = messageTemplate;
  // Subscribed from Awake to OnDestroy, not per enable, so a disabled display still queues
  // messages and shows them once enabled again.
  NotificationEvents::eventSpawnOSM.Add(*this, &OSMMachine::OnSpawnOSM);
}

void OSMMachine::OnDestroy() { NotificationEvents::eventSpawnOSM.Remove(*this, &OSMMachine::OnSpawnOSM); }

void OSMMachine::OnEnable() { draining_ = StartRoutine(ProcessOSMQueue()); }

void OSMMachine::OnDisable() { StopRoutine(draining_); }

void OSMMachine::NewOSM(const std::string& text, engine::Color color) {
  osmQueue_.get().push_back({text, WithTemplateAlpha(color, messageTemplate_.get()), {}});
}

void OSMMachine::NewOSM(const std::string& text, engine::Color color, const std::string& material) {
  osmQueue_.get().push_back({text, WithTemplateAlpha(color, messageTemplate_.get()), material});
}

void OSMMachine::NewOSM(const std::string& text, const engine::Ref<engine::SceneObject>& alphaTemplate,
                        engine::Color color) {
  osmQueue_.get().push_back({text, WithTemplateAlpha(color, alphaTemplate), {}});
}

void OSMMachine::OnSpawnOSM(std::string text, engine::Color color, std::string material) {
  NewOSM(text, color, material);
}

engine::Routine OSMMachine::ProcessOSMQueue() {
  while (true) {
    // The wait comes first: with a delay of 0.2, three messages queued at enable appear at about
    // 0.2, 0.4 and 0.6 seconds.
    co_await engine::RealSeconds(spawnDelay);
    // Without a canvas nothing is removed, so messages wait in the queue until there is one.
    if (targetCanvas) Messages::ShowHeadOfQueue(osmQueue_.get(), messageTemplate, targetCanvas->transform());
  }
}

}  // namespace KORVEX
