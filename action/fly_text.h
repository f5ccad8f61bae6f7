#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/fx/camera.h"
#include "engine/math/gradient.h"
#include "engine/ui/text.h"

// A floating text: from its start it rises, faces away from the camera and takes its colour
// along the gradient for `duration` seconds of game time, then removes itself.
class FlyText : public engine::Behaviour {
  ENGINE_COMPONENT(FlyText)

 public:
  float duration = 1.0f;
  // Units per second upward.
  float speed = 0.5f;
  engine::Ref<engine::RichTextLabel> textMesh;
  engine::Gradient colorOverTime;

  // An emphasized text is set in size 12.
  void SetText(const std::string& text, bool emphasize);
  // The label's colour, and the gradient's first and last colour keys (its alpha stays).
  void SetColor(engine::Color color);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Float();

  engine::Ref<engine::Camera> camera_;
};
