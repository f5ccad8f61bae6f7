#include "game/accounts/social_manager_scene.h"

#include "backend/drennic_manager.h"

bool SocialManagerScene::userAuthenticated() { return Drennic::DrennicManager::isAuthenticated(); }
