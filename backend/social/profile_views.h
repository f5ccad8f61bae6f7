#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/records/user.h"
#include "engine/services/social.h"

namespace Drennic {

// The engine's profile interface over a backend account; friendship and online state are
// judged against the client's current local user and settings.
template <class Interface>
class ProfileView : public Interface {
 public:
  explicit ProfileView(std::shared_ptr<const Profile> profile) : profile_(std::move(profile)) {}

  std::string userName() const override { return profile_->userName; }
  std::string id() const override { return profile_->IdText(); }
  bool isFriend() const override;
  engine::UserState state() const override;

 private:
  std::shared_ptr<const Profile> profile_;
};

using UserProfileView = ProfileView<engine::IUserProfile>;

// The engine's local-user interface over a backend account.
class LocalUserView final : public ProfileView<engine::ILocalUser> {
 public:
  explicit LocalUserView(std::shared_ptr<User> user) : ProfileView(user), user_(std::move(user)) {}

  const std::shared_ptr<User>& user() const { return user_; }

  // Signs in with the held password.
  void Authenticate(engine::SocialCallback callback) override { user_->Authenticate(std::move(callback)); }
  // Does nothing: a backend login needs the account's own password.
  void Authenticate(engine::SocialCallbackWithError) override {}
  void LoadFriends(engine::SocialCallback callback) override { user_->LoadFriends(std::move(callback)); }
  std::vector<std::shared_ptr<engine::IUserProfile>> friends() const override;
  bool authenticated() const override { return user_->authenticated; }
  bool underage() const override { return user_->underage(); }

 private:
  std::shared_ptr<User> user_;
};

// Views of accounts, as the engine's interface lists them.
std::vector<std::shared_ptr<engine::IUserProfile>> ProfileViews(const std::vector<Profile>& profiles);

}  // namespace Drennic
