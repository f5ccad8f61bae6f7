/*
 * Forwards each social operation to the shared templates in SocialOperations, passing this object
 * as the panel whose labels and inputs they use. Adding and removing a friend run the same
 * template, told apart by its flag. The login state is asked from the backend on each call and not
 * stored here.
 */
#include "game/accounts/social_manager_scene.h"

#include "backend/drennic_manager.h"
#include "game/accounts/social_operations.h"

bool SocialManagerScene::userAuthenticated() { return Drennic::DrennicManager::isAuthenticated(); }

void SocialManagerScene::NewsLoad() { SocialOperations::NewsLoad(*this); }
void SocialManagerScene::CustomDataLoad() { SocialOperations::CustomDataLoad(*this); }
void SocialManagerScene::CustomDataPost() { SocialOperations::CustomDataPost(*this); }
void SocialManagerScene::UserFriends() { SocialOperations::UserFriends(*this); }
void SocialManagerScene::UserFriendsAdd() { SocialOperations::ChangeFriend(*this, true); }
void SocialManagerScene::UserFriendsRemove() { SocialOperations::ChangeFriend(*this, false); }
void SocialManagerScene::AchievementsLoad() { SocialOperations::AchievementsLoad(*this); }
void SocialManagerScene::AchievementsPost() { SocialOperations::AchievementsPost(*this); }
void SocialManagerScene::MessagesLoad() { SocialOperations::MessagesLoad(*this); }
void SocialManagerScene::MessagesPost() { SocialOperations::MessagesPost(*this); }
