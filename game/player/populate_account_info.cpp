#include "game/player/populate_account_info.h"

#include "engine/core/find.h"
#include "game/managers/user_manager.h"

void PopulateAccountInfo::Awake() {
  instance_ = engine::Ref<PopulateAccountInfo>(this);
  userManager = engine::FindObjectOfType<UserManager>();
}
