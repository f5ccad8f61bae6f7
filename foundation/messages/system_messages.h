#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"
#include "foundation/messages/message_queue.h"

namespace KORVEX::Messages {

// The system message display: shows the messages of MessageEvents::newSystemMessage one at a time,
// one per `spawnDelay` seconds of real time (so also while the game is paused), from the pool of
// `messageTemplate`. The queue is class-wide: a new display empties it, a disabled one leaves it
// for the next. One display per scene is expected.
class SystemMessages : public engine::Behaviour {
  ENGINE_COMPONENT(SystemMessages)

 public:
  using MessageInstance = Messages::MessageInstance;

  engine::Ref<engine::RectTransform> messageContainer;
  engine::Ref<engine::SceneObject> messageTemplate;
  float spawnDelay = 0.2f;
  engine::Color warningColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  engine::Color errorColor{1.0f, 0.0f, 0.0f, 1.0f};

  static const std::vector<MessageInstance>& MessageQueue() { return messageQueue_.get(); }

  // The channel's listener: the colour is queued unchanged and the duration is not used.
  void OnNewMessage(std::string text, engine::Color color, float duration);
  // With the alpha of the last display's template (the colour unchanged before any display).
  static void NewMessage(const std::string& text, engine::Color color, const std::string& material);
  // `alphaTemplate` only supplies the alpha; the message comes from this display's template.
  void NewOSM(const std::string& text, const engine::Ref<engine::SceneObject>& alphaTemplate, engine::Color color);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ProcessOSMQueue();

  engine::RoutineHandle draining_;
  static inline engine::Resettable<std::vector<MessageInstance>> messageQueue_;
  static inline engine::Resettable<engine::Ref<engine::SceneObject>> messageTemplate_;
};

}  // namespace KORVEX::Messages
