/*
 * Makes the two floating text templates from one shared recipe, in which only the name, the
 * duration and the colour differ.
 */
#include "content/templates/hud_templates.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/instantiate.h"
#include "engine/ui/text.h"
#include "game/dialogs/on_screen_message.h"

namespace content {
namespace {

// The clip takes its name from the template: "GainText" with 1.0f gives a one-second clip called
// "GainTextFloat".
engine::Ref<engine::SceneObject> FloatingText(std::string name, float seconds, engine::Color color) {
  return engine::CreateTemplate(name, [&](engine::SceneObject& root) {
    auto& text = root.AddComponent<engine::RichTextLabel>();
    text.color = color;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = 48;
    root.AddComponent<engine::Animation>().clip = std::make_shared<engine::AnimationClip>(name + "Float", seconds);
    root.AddComponent<OnScreenMessage>();
  });
}

}  // namespace

HudTemplates CreateHudTemplates() {
  // Filled by position, so the order must match HudTemplates: gainText, then systemMessage.
  return {FloatingText("GainText", 1.0f, engine::Color::Yellow()),
          FloatingText("SystemMessage", 1.5f, engine::Color::White())};
}

}  // namespace content
