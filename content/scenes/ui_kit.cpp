#include "content/scenes/ui_kit.h"

#include "engine/core/instantiate.h"

namespace content::ui {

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
  field.textComponent = Label(object, "Text");
  return field;
}

}  // namespace content::ui
