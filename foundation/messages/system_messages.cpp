/*
 * Collects messages in a class-wide queue and shows them from a routine that runs while the
 * display is enabled. Channel messages arrive only between OnEnable and OnDisable, whereas the
 * static NewMessage can queue at other times too. Awake empties the queue, so what was queued
 * before it is dropped.
 */
#include "foundation/messages/system_messages.h"

#include <utility>

#include "foundation/messages/message_events.h"

namespace KORVEX::Messages {

void SystemMessages::Awake() {
  messageQueue_.get().clear();
  // NewMessage is static and has no display to ask, so it takes its alpha from this shared copy.
  messageTemplate_ = messageTemplate;
}

void SystemMessages::OnEnable() {
  MessageEvents::newSystemMessage.Add(*this, &SystemMessages::OnNewMessage);
  draining_ = StartRoutine(ProcessOSMQueue());
}

void SystemMessages::OnDisable() {
  MessageEvents::newSystemMessage.Remove(*this, &SystemMessages::OnNewMessage);
  StopRoutine(draining_);
}

void SystemMessages::OnNewMessage(std::string text, engine::Color color, float /*duration*/) {
  messageQueue_.get().push_back({std::move(text), color, {}});
}

void SystemMessages::NewMessage(const std::string& text, engine::Color color, const std::string& material) {
  messageQueue_.get().push_back({text, WithTemplateAlpha(color, messageTemplate_.get()), material});
}

void SystemMessages::NewOSM(const std::string& text, const engine::Ref<engine::SceneObject>& alphaTemplate,
                            engine::Color color) {
  messageQueue_.get().push_back({text, WithTemplateAlpha(color, alphaTemplate), {}});
}

engine::Routine SystemMessages::ProcessOSMQueue() {
  while (true) {
    // Waiting comes first: at 0.2 seconds, the queue is served at most five times a second.
    co_await engine::RealSeconds(spawnDelay);
    if (messageContainer) ShowHeadOfQueue(messageQueue_.get(), messageTemplate, messageContainer->transform());
  }
}

}  // namespace KORVEX::Messages
