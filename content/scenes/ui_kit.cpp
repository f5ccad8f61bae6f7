/*
 * Creates UI controls as named children of a given parent. The builders here all go through Child,
 * and the composite ones hang their labels under the control's own object, so a control and its
 * text form one subtree. They return the component or object just made, which lets the caller
 * finish its setup.
 */
#include "content/scenes/ui_kit.h"

#include "engine/core/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "game/events/scene_event_raiser.h"

namespace content::ui {

// The object is created first and its active flag set afterwards, so callers add components with
// the requested flag already in place.
engine::SceneObject& Child(engine::SceneObject& parent, std::string name, bool active) {
  engine::SceneObject& child = engine::CreateObject(std::move(name), parent.transform());
  child.SetActive(active);
  return child;
}

engine::RichTextLabel& Label(engine::SceneObject& parent, std::string name, std::string text) {
  auto& label = Child(parent, std::move(name)).AddComponent<engine::RichTextLabel>();
  label.text = std::move(text);
  return label;
}

engine::RichTextInputField& Field(engine::SceneObject& parent, std::string name,
                                  engine::InputFieldControl::ContentType type) {
  engine::SceneObject& object = Child(parent, std::move(name));
  auto& field = object.AddComponent<engine::RichTextInputField>();
  field.contentType = type;
  // The text label is a child of the field's object, and the field must be pointed at it.
  field.textComponent = Label(object, "Text");
  return field;
}

engine::Toggle& CheckBox(engine::SceneObject& parent, std::string name, bool on) {
  engine::SceneObject& object = Child(parent, std::move(name));
  auto& box = object.AddComponent<engine::Toggle>();
  // Sets the initial state without raising the change event, so building the box does not look
  // like a user's click.
  box.SetIsOnWithoutNotify(on);
  Label(object, "Label");
  return box;
}

engine::Slider& Slider(engine::SceneObject& parent, std::string name, float min, float max) {
  engine::SceneObject& object = Child(parent, std::move(name));
  auto& slider = object.AddComponent<engine::Slider>();
  slider.SetMinValue(min);
  slider.SetMaxValue(max);
  // The label starts empty, and nothing here ties it to the slider's value.
  Label(object, "Value");
  return slider;
}

engine::Button& SceneLoadButton(engine::SceneObject& parent, std::string name, std::string label, int sceneIndex) {
  engine::SceneObject& object = Child(parent, std::move(name));
  auto& button = object.AddComponent<engine::Button>();
  Label(object, "Label", std::move(label));
  auto& raiser = object.AddComponent<SolvaneGames::Events::SceneEventRaiser>();
  // The lambda holds an engine::Ref and tests it on each click, so a click with no raiser left
  // does nothing. The init-capture shadows the local reference of the same name, and the index is
  // copied.
  button.onClick.Bind([raiser = engine::Ref(raiser), sceneIndex] {
    if (raiser) raiser->LoadSceneByIndex(sceneIndex);
  });
  return button;
}

engine::SceneObject& Area(engine::SceneObject& parent, std::string name, float width, float height) {
  engine::SceneObject& object = Child(parent, std::move(name));
  object.AddComponent<engine::RectTransform>().sizeDelta = {width, height};
  return object;
}

}  // namespace content::ui
