#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

// Small builders of the controls the scenes and templates are made of.
namespace content::ui {

engine::SceneObject& Child(engine::SceneObject& parent, std::string name, bool active = true);
engine::RichTextLabel& Label(engine::SceneObject& parent, std::string name, std::string text = {});
engine::RichTextInputField& Field(
    engine::SceneObject& parent, std::string name,
    engine::InputFieldControl::ContentType type = engine::InputFieldControl::ContentType::Standard);
// A button whose click calls `method` on `target`.
template <class Target, class Method>
engine::Button& Button(engine::SceneObject& parent, std::string name, Target& target, Method method) {
  auto& button = Child(parent, std::move(name)).AddComponent<engine::Button>();
  button.onClick.Bind(target, method);
  return button;
}

}  // namespace content::ui
