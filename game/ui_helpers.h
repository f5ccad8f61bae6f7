#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/localization/localization_manager.h"

// For controls that a scene may leave unwired: an absent one is skipped.
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetLabel(const engine::Ref<engine::RichTextLabel>& label, std::string text) {
  if (label) label->text = std::move(text);
}
inline void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}
// The field's text; empty for an absent field.
inline std::string TextOf(const engine::Ref<engine::RichTextInputField>& field) {
  return field ? field->text() : std::string();
}

// Row lists: the active rows go, an inactive one (a template kept among them) stays.
inline void DestroyActiveChildren(const engine::Transform& parent) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::SceneObject& child = parent.GetChild(i).sceneObject();
    if (child.activeSelf()) engine::Destroy(child);
  }
}

// The term's text in the current language; empty when the term has none.
inline std::string Localized(std::string_view termKey) {
  return LocalizationManager::GetLocalizedText(termKey).value_or(std::string());
}
