#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"

namespace KORVEX::Messages {

// One queued message. The material is carried along but never applied.
struct MessageInstance {
  std::string message;
  engine::Color color;
  std::string material;
};

// `color` with the alpha of the text colour of the template's text field; unchanged without a
// template or a text field.
engine::Color WithTemplateAlpha(engine::Color color, const engine::Ref<engine::SceneObject>& messageTemplate);

// Shows a floating text from the pool of `messageTemplate` under `container` (keeping its world
// placement): deactivated, its text (and colour, when given) set, then activated, which starts its
// animation. Answers false, placing nothing, when the pool hands out no object.
bool ShowPooledMessage(const engine::Ref<engine::SceneObject>& messageTemplate, engine::Transform& container,
                       const std::string& text, const engine::Color* color = nullptr);

// Shows the head of the queue and removes it. When the pool hands out no object the head is
// dropped all the same, so the queue keeps moving.
void ShowHeadOfQueue(std::vector<MessageInstance>& queue, const engine::Ref<engine::SceneObject>& messageTemplate,
                     engine::Transform& container);

}  // namespace KORVEX::Messages
