#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/member_table.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class UserManager;

// Bound to the language selector: refreshes the login screen's hint texts after the player
// picked a language.
class LanguageSelectorActions : public engine::Behaviour {
  ENGINE_COMPONENT(LanguageSelectorActions)

 public:
  engine::Ref<UserManager> userManager;

  // On the next frame, once the selector has switched the language.
  void LocalizeHintText();
  // Each waits one frame and changes nothing: item names and store texts have no game texts yet.
  void LocalizeInventoryItemNameText();
  void LocalizeIAP();

  void Awake() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);
  engine::Routine RefreshHintTexts();
  engine::Routine WaitOneFrame();
};
