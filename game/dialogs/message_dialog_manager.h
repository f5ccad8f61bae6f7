#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/static_reset.h"
#include "game/dialogs/message_dialog.h"

// Makes modal dialogs from the dialog template. The manager created last serves every caller.
class MessageDialogManager : public engine::Behaviour {
  ENGINE_COMPONENT(MessageDialogManager)

 public:
  // A canvas whose root carries a MessageDialog.
  engine::Ref<engine::SceneObject> messageDialogCanvasPrefab;

  static engine::Ref<MessageDialogManager> instance() { return instance_.get(); }

  // A new dialog named "_DialogMessageCanvas", visible from its first frame. None, and nothing
  // made, for an empty title or message; none with an error logged when there is no live manager
  // or its template has no dialog.
  static engine::Ref<MessageDialog> NewMessageDialog(std::string_view title, std::string_view message,
                                                     MessageDialog::DialogTypes type, std::string_view key);

  void Awake() override { instance_ = engine::Ref<MessageDialogManager>(this); }

 private:
  static inline engine::Resettable<engine::Ref<MessageDialogManager>> instance_;
};
