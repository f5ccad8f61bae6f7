/*
 * Keeps the animation component disabled until the object is enabled, then polls it each frame and
 * releases the object once nothing is playing. An object without an animation is never released
 * from here.
 */
#include "game/dialogs/on_screen_message.h"

#include <string>

#include "foundation/pooling/pool_manager.h"
#include "game/ui_helpers.h"

void OnScreenMessage::SetMessage(std::string_view message) { SetLabel(messageTextField, std::string(message)); }

void OnScreenMessage::Awake() {
  messageTextField = GetComponent<engine::RichTextLabel>();
  anim = GetComponent<engine::Animation>();
  if (anim) anim->SetEnabled(false);
}

void OnScreenMessage::OnEnable() {
  if (anim) anim->SetEnabled(true);
}

void OnScreenMessage::Update() {
  if (anim && anim->enabled() && !anim->isPlaying()) {
    KORVEX::ObjectPooling::PoolManager::ReleaseGameObjectToPool(sceneObject());
  }
}
