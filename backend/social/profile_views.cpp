/*
 * Answers the profile questions that depend on the running client: friendship is judged against
 * the signed-in local user, and online state against the manager's time windows. Friend lists are
 * wrapped into engine views here too.
 */
#include "backend/social/profile_views.h"

#include "backend/drennic_manager.h"
#include "engine/core/wall_clock.h"

namespace Drennic {

template <class Interface>
bool ProfileView<Interface>::isFriend() const {
  if (!DrennicManager::isInitialized() || !DrennicManager::isAuthenticated()) return false;
  return profile_->IsFriendOf(*DrennicManager::localUser());
}

template <class Interface>
engine::UserState ProfileView<Interface>::state() const {
  const engine::Ref<DrennicManager> manager = DrennicManager::instance();
  static const DrennicSettings kDefaults;
  const DrennicSettings& settings = manager ? manager->settings : kDefaults;
  return profile_->StateAt(engine::WallClock::Now(), settings.onlineSeconds, settings.playingSeconds);
}

// The template bodies stand in this file, so another Interface needs its own instantiation here or
// it fails to link.
template class ProfileView<engine::IUserProfile>;
template class ProfileView<engine::ILocalUser>;

std::vector<std::shared_ptr<engine::IUserProfile>> LocalUserView::friends() const {
  return ProfileViews(user_->friends);
}

std::vector<std::shared_ptr<engine::IUserProfile>> ProfileViews(const std::vector<Profile>& profiles) {
  std::vector<std::shared_ptr<engine::IUserProfile>> views;
  // Each view holds a copy of its profile, so later changes to the list don't reach it.
  for (const Profile& profile : profiles)
    views.push_back(std::make_shared<UserProfileView>(std::make_shared<Profile>(profile)));
  return views;
}

}  // namespace Drennic
