/*
 * Gives the backend tests their common ground: settings shared by client and peer, a started
 * manager, a signed-in user, and the requests the peer recorded. StartManager hands `settings` to
 * both sides, so a test changes them before calling it, and SignIn needs a started manager.
 * Replies are awaited by running frames, not by blocking.
 */
#include "tests/backend/client/backend_test.h"

#include <gtest/gtest.h>

#include "backend/social/drennic_platform.h"
#include "engine/core/scene_manager.h"

namespace Drennic {

BackendTest::BackendTest() {
  // One root is given without a trailing slash and one with it, so that both forms get tried.
  settings.urlRootProduction = peers.Url("/backend");
  settings.urlRootStage = peers.Url("/stage/");
  settings.guestUsername = kGuestName;
  settings.guestPassword = kGuestPassword;
}

DrennicManager& BackendTest::StartManager() {
  // The peer comes first: the new manager asks it for the server information at once.
  peers.backend().Configure(settings);
  DrennicManager& manager =
      engine::SceneManager::GetActiveScene().CreateObject("Drennic").AddComponent<DrennicManager>(settings);
  // Failed server information also initialises the client, so this does not prove that the server
  // answered well.
  EXPECT_TRUE(Await([] { return DrennicManager::isInitialized(); }));
  return manager;
}

std::shared_ptr<User> BackendTest::SignIn(const std::string& username, const std::string& password) {
  auto account = std::make_shared<User>();
  account->userName = username;
  account->password = password;
  // The callback keeps a pointer to its outcome, so the outcome has to stay in place until the
  // reply has come.
  Outcome created;
  account->Update(created.Callback());
  EXPECT_TRUE(Awaited(created).success) << created.error;
  Outcome signedIn;
  DrennicManager::platform()->Authenticate(username, password, signedIn.Callback());
  EXPECT_TRUE(Awaited(signedIn).success) << signedIn.error;
  // Authenticate was given only a name and a password, so the session is on the local user and not
  // on `account`.
  return DrennicManager::localUser();
}

std::vector<peers::RecordedRequest> BackendTest::Requests(const std::string& script) {
  return peers.server().Requests("/backend/" + script);
}

FormFields BackendTest::LastFields(const std::string& script) {
  const std::vector<peers::RecordedRequest> requests = Requests(script);
  // With no request recorded there is no last one to take, and the answer is an empty list.
  return requests.empty() ? FormFields{} : requests.back().fields;
}

std::vector<std::string> BackendTest::LastFieldNames(const std::string& script) {
  std::vector<std::string> names;
  for (const auto& [name, value] : LastFields(script)) names.push_back(name);
  return names;
}

const BackendTest::Outcome& BackendTest::Awaited(Outcome& outcome) {
  // If nothing arrives in time this fails, and the outcome is returned unfilled: no success and no
  // error text.
  EXPECT_TRUE(Await([&] { return outcome.arrived; }));
  return outcome;
}

}  // namespace Drennic
