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
#include "engine/ui/canvas.h"
#include "foundation/messages/message_queue.h"

namespace KORVEX {

// The notification display: shows the messages of NotificationEvents::eventSpawnOSM and of its
// class-wide enqueues one at a time, one per `spawnDelay` seconds of real time, under
// `targetCanvas`. Its queue is class-wide and emptied by each new display, as the system
// message display's is.
class OSMMachine : public engine::Behaviour {
  ENGINE_COMPONENT(OSMMachine)

 public:
  using OSMInstance = Messages::MessageInstance;

  engine::Ref<engine::Canvas> targetCanvas;
  engine::Ref<engine::SceneObject> messageTemplate;
  float spawnDelay = 0.2f;
  engine::Color noticeColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  engine::Color warningColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color discoveryColor{0.5f, 0.0f, 1.0f, 1.5f};

  static const std::vector<OSMInstance>& OSMQueue() { return osmQueue_.get(); }

  // With the alpha of the last display's template (the colour unchanged before any display).
  static void NewOSM(const std::string& text, engine::Color color);
  static void NewOSM(const std::string& text, engine::Color color, const std::string& material);
  // `alphaTemplate` only supplies the alpha; the message comes from this display's template.
  void NewOSM(const std::string& text, const engine::Ref<engine::SceneObject>& alphaTemplate, engine::Color color);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSpawnOSM(std::string text, engine::Color color, std::string material);
  engine::Routine ProcessOSMQueue();

  engine::RoutineHandle draining_;
  static inline engine::Resettable<std::vector<OSMInstance>> osmQueue_;
  static inline engine::Resettable<engine::Ref<engine::SceneObject>> messageTemplate_;
};

}  // namespace KORVEX
