#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/events/scene_bindings.h"

// Small builders of the controls the scenes and templates are made of.
namespace content::ui {

engine::SceneObject& Child(engine::SceneObject& parent, std::string name, bool active = true);
engine::RichTextLabel& Label(engine::SceneObject& parent, std::string name, std::string text = {});
engine::RichTextInputField& Field(
    engine::SceneObject& parent, std::string name,
    engine::InputFieldControl::ContentType type = engine::InputFieldControl::ContentType::Standard);
// A check box with its text label, in the given state.
engine::Toggle& CheckBox(engine::SceneObject& parent, std::string name, bool on);
// A slider between the limits with a value label.
engine::Slider& Slider(engine::SceneObject& parent, std::string name, float min, float max);
// A button with its label that loads the scene of that build index through the scene-load channel.
engine::Button& SceneLoadButton(engine::SceneObject& parent, std::string name, std::string label, int sceneIndex);
// A rectangle of the given size, for layouts that size their rows by it.
engine::SceneObject& Area(engine::SceneObject& parent, std::string name, float width, float height);

// Binds an operation without parameters to a control's change.
template <class Arg, class Target, class Owner>
void OnChange(engine::SceneEvent<Arg>& event, Target& target, void (Owner::*operation)()) {
  SolvaneGames::Events::BindIgnoringValue(event, target, operation);
}

// A button whose click calls `method` on `target`.
template <class Target, class Method>
engine::Button& Button(engine::SceneObject& parent, std::string name, Target& target, Method method) {
  auto& button = Child(parent, std::move(name)).AddComponent<engine::Button>();
  button.onClick.Bind(target, method);
  return button;
}

}  // namespace content::ui
