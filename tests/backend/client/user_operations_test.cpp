/*
 * Runs the account, password, platform and contact operations of User and the platform's sign-in
 * against a peer backend. A test prepares accounts on the peer, calls one operation, waits for its
 * callback and then compares the form that was sent, the client's objects and what the peer has
 * stored. Which fields a form opens with is a recurring check: sign-in, create and platform forms
 * are bare, while operations on the signed-in account begin with its UID and UGUID. Register
 * stores an account and leaves the local user alone, whereas SignIn also makes the account the
 * local user, so the choice between them decides whether a session exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/records/drennic_demo_user.h"
#include "backend/social/drennic_platform.h"
#include "tests/backend/client/backend_test.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace Drennic {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class UserOperationsTest : public BackendTest {
 protected:
  UserOperationsTest() { StartManager(); }

  DrennicPlatform& platform() { return *DrennicManager::platform(); }
  // An account stored on the peer without signing in.
  std::int64_t Register(const std::string& name, const std::string& password, const std::string& email = "") {
    // The peer is given the digest, not the plain password. The five Coins are the starting
    // balance that later checks read back through coins() and that the search filter matches.
    return peers.backend().accounts().Create(name, peers::PasswordDigest(password), email, {{"Coins", 5}})->id;
  }
};

TEST_F(UserOperationsTest, LoginSignsTheGamesAccountInFromTheReply) {
  const std::int64_t id = Register("Ann", "pa55");
  Outcome outcome;
  platform().Authenticate<DrennicDemoUser>("Ann", "pa55", outcome.Callback());
  // Read before the reply is awaited: the new local user is already in place, in the class asked
  // for, but not yet authenticated. Code that looks at the local user during a login sees this
  // object.
  const auto pending = std::dynamic_pointer_cast<DrennicDemoUser>(DrennicManager::localUser());
  ASSERT_NE(pending, nullptr);
  EXPECT_FALSE(pending->authenticated);
  EXPECT_TRUE(Awaited(outcome).success) << outcome.error;

  const auto user = std::dynamic_pointer_cast<DrennicDemoUser>(DrennicManager::localUser());
  // The reply fills the object that was already there instead of replacing it, so pointers taken
  // while the login was pending stay good.
  EXPECT_EQ(user, pending);
  EXPECT_TRUE(user->authenticated);
  EXPECT_EQ(user->id, id);
  EXPECT_EQ(user->coins(), 5);
  EXPECT_EQ(user->sessionToken.size(), 32u);
  // The peers keep the digest masked; the sign-in shows that it matched.
  EXPECT_THAT(LastFields("users.php"),
              ElementsAre(Pair("action", "login"), Pair("Username", "Ann"), Pair("Password", "********")));
}

TEST_F(UserOperationsTest, ALoginFormIsBareEvenWhileAnotherUserIsSignedIn) {
  // A session is opened first so that the form could carry UID and UGUID; the check below shows
  // that a login leaves them out.
  SignIn("first", "one");
  Register("second", "two");
  Outcome outcome;
  platform().Authenticate("second", "two", outcome.Callback());
  Awaited(outcome);
  EXPECT_THAT(LastFieldNames("users.php"), ElementsAre("action", "Username", "Password"));
  EXPECT_EQ(DrennicManager::localUser()->userName, "second");
}

TEST_F(UserOperationsTest, TheSharedGuestAccountComesFromTheSettings) {
  Outcome outcome;
  // The test registers no account itself, so success means that the guest credentials are already
  // known to the backend after the fixture's set-up.
  platform().Authenticate(kGuestName, kGuestPassword, outcome.Callback());
  EXPECT_TRUE(Awaited(outcome).success) << outcome.error;
  EXPECT_TRUE(DrennicManager::isAuthenticated());
}

TEST_F(UserOperationsTest, AFailedLoginReportsTheMessageAndLeavesTheNewUserSignedOut) {
  Register("Ann", "right");
  Outcome outcome;
  platform().Authenticate("Ann", "wrong", outcome.Callback());
  EXPECT_EQ(Awaited(outcome).error, "Wrong user name or password");
  EXPECT_FALSE(outcome.success);
  // A refused login does not bring the former local user back. The object made for the attempt
  // stays, with the name that was tried, so isAuthenticated must be asked and not whether a local
  // user exists.
  EXPECT_EQ(DrennicManager::localUser()->userName, "Ann");
  EXPECT_FALSE(DrennicManager::isAuthenticated());
}

// A reply that reads as success without a stored account signs nobody in.
TEST_F(UserOperationsTest, ASuccessWithoutAnAccountIsAnInvalidAccount) {
  // The account travels as JSON text inside the message string, hence the escaped quotes. The
  // cases are no message at all, an id of 0, an id that is no number, and an array where an object
  // belongs. All four give the same error.
  for (const std::string body :
       {R"({"success":true})", R"({"success":true,"message":"{\"Id\":\"0\"}"})",
        R"({"success":true,"message":"{\"Id\":\"abc\"}"})", R"({"success":true,"message":"[]"})"}) {
    peers.server().SetFault("/backend/users.php", peers::PeerFault::Body(body));
    Outcome outcome;
    platform().Authenticate("Ann", "pw", outcome.Callback());
    EXPECT_EQ(Awaited(outcome).error, "Invalid account in reply") << body;
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(DrennicManager::localUser()->authenticated);
  }
}

TEST_F(UserOperationsTest, CreateSendsABareFormAndTakesTheStoredAccount) {
  // Someone is signed in so that the missing UID and UGUID in the create form mean something.
  SignIn("someone", "pw");
  auto account = std::make_shared<User>();
  account->userName = "newbie";
  account->password = "fresh";
  account->email = "newbie@example.org";
  account->customData = {{"screenName", "New"}, {"Coins", 100}};
  Outcome outcome;
  // The account has no id yet, and Update then sends the create action. The tests below, where the
  // id is set, get update from the same call.
  account->Update(outcome.Callback());
  EXPECT_TRUE(Awaited(outcome).success) << outcome.error;
  EXPECT_GT(account->id, 0);
  // Creating an account gives it an id but no session; signing in remains a separate step.
  EXPECT_FALSE(account->authenticated);
  // Coins comes before screenName although it was listed second, so the text does not depend on
  // the order in which the custom data was set.
  EXPECT_THAT(LastFields("users.php"), ElementsAre(Pair("action", "create"), Pair("Password", "********"),
                                                   Pair("Username", "newbie"), Pair("Email", "newbie@example.org"),
                                                   Pair("CustomData", R"({"Coins":100, "screenName":"New"})")));
  EXPECT_EQ(peers.backend().accounts().FindByName("newbie")->passwordDigest, peers::PasswordDigest("fresh"));
}

TEST_F(UserOperationsTest, UpdateSavesTheSignedInAccountWithItsSessionFirst) {
  const std::shared_ptr<User> user = SignIn("saver", "pw");
  // The change exists only on the client until Update sends it; the last check reads the peer's
  // stored account to see that it arrived.
  user->customData["Coins"] = 250;
  Outcome outcome;
  user->Update(outcome.Callback());
  EXPECT_TRUE(Awaited(outcome).success) << outcome.error;
  // The form has no Password field: saving the signed-in account relies on its session pair
  // instead.
  EXPECT_THAT(LastFields("users.php"), ElementsAre(Pair("UID", user->IdText()), Pair("UGUID", user->sessionToken),
                                                   Pair("action", "update"), Pair("Id", user->IdText()),
                                                   Pair("Username", "saver"), Pair("CustomData", R"({"Coins":250})")));
  EXPECT_EQ(peers.backend().accounts().FindById(user->id)->customData["Coins"], 250);
}

TEST_F(UserOperationsTest, UpdateOfAnotherAccountIsRefusedByTheBackend) {
  SignIn("me", "pw");
  auto other = std::make_shared<User>();
  // The id makes this an update and not a create, while the session still belongs to "me".
  other->id = Register("other", "pw");
  other->userName = "other";
  Outcome outcome;
  other->Update(outcome.Callback());
  // The client does send this request, and the refusal comes back as an error text. Linking and
  // contact calls differ: they throw before anything is sent.
  EXPECT_EQ(Awaited(outcome).error, "Only the signed-in account can be saved");
}

TEST_F(UserOperationsTest, ExistsReadsTheMessageAsABoolean) {
  Register("taken", "pw", "taken@example.org");
  struct Case {
    std::string name;
    std::string email;
    bool exists;
  };
  // A name matches whatever its case, as "TAKEN" shows, and an e-mail address alone is enough to
  // find an account.
  for (const Case& check : {Case{"taken", "", true}, Case{"TAKEN", "", true}, Case{"", "taken@example.org", true},
                            Case{"free", "", false}}) {
    std::optional<bool> exists;
    User::Exists(check.name, check.email, [&](bool found, const std::string&) { exists = found; });
    ASSERT_TRUE(Await([&] { return exists.has_value(); }));
    EXPECT_EQ(*exists, check.exists) << check.name << check.email;
  }
  std::optional<std::string> error;
  // With neither name nor address the request still goes out, carrying nothing but the action;
  // empty values are left out of the form.
  User::Exists("", "", [&](bool, const std::string& text) { error = text; });
  ASSERT_TRUE(Await([&] { return error.has_value(); }));
  EXPECT_THAT(LastFieldNames("users.php"), ElementsAre("action"));
}

TEST_F(UserOperationsTest, AResetCodeChangesThePasswordOnce) {
  const std::int64_t id = Register("forgetful", "old");
  Outcome reset;
  User::ResetPassword("forgetful", reset.Callback());
  EXPECT_TRUE(Awaited(reset).success) << reset.error;
  EXPECT_THAT(LastFields("users.php"), ElementsAre(Pair("action", "reset_pwd"), Pair("Username", "forgetful")));
  // The test takes the code straight from the peer's table: row 0, column 0 of the query for this
  // id.
  const std::string code =
      peers.server().database().Query("SELECT reset_code FROM backend_accounts WHERE id = ?", {id})[0][0];

  Outcome changed;
  // The account can be named by id or by name. Here the name is empty, so the form has Id and no
  // Username.
  User::ChangePassword(id, "", code, "new", changed.Callback());
  EXPECT_TRUE(Awaited(changed).success) << changed.error;
  EXPECT_THAT(LastFieldNames("users.php"), ElementsAre("action", "Password", "Id", "Code"));
  Outcome again;
  // The code was used up by the first change, so the same code fails now. The login below proves
  // that "new" is in force and not "newer".
  User::ChangePassword(id, "", code, "newer", again.Callback());
  EXPECT_EQ(Awaited(again).error, "Invalid reset code");

  Outcome login;
  platform().Authenticate("forgetful", "new", login.Callback());
  EXPECT_TRUE(Awaited(login).success) << login.error;
}

TEST_F(UserOperationsTest, AnotherAccountsChangeSendsTheCodeEvenWhenEmpty) {
  SignIn("me", "pw");
  Outcome outcome;
  // An id of 0 means that the name picks the account, so Username is sent and Id is not. Code
  // stays in the form although it is empty, unlike the empty values in the Exists test.
  User::ChangePassword(0, "someone", "", "x", outcome.Callback());
  Awaited(outcome);
  EXPECT_THAT(LastFieldNames("users.php"), ElementsAre("UID", "UGUID", "action", "Password", "Username", "Code"));
}

TEST_F(UserOperationsTest, TheOwnChangeSendsOnlyTheNewPasswordAndRefillsTheAccount) {
  const std::shared_ptr<User> user = SignIn("changer", "old");
  // Spoils the local copy, so that finding "changer" again afterwards proves that the reply
  // refilled the account.
  user->userName = "stale";
  Outcome outcome;
  user->ChangePassword("new", outcome.Callback());
  EXPECT_TRUE(Awaited(outcome).success) << outcome.error;
  // The own change names no account and sends no code, because the session pair already says whose
  // password it is.
  EXPECT_THAT(LastFieldNames("users.php"), ElementsAre("UID", "UGUID", "action", "Password"));
  EXPECT_EQ(user->userName, "changer");
  EXPECT_EQ(peers.backend().accounts().FindById(user->id)->passwordDigest, peers::PasswordDigest("new"));
}

TEST_F(UserOperationsTest, DeleteNeedsTheAccountsOwnCredentials) {
  auto account = std::make_shared<User>();
  account->id = Register("leaving", "bye");
  account->userName = "leaving";
  // Nobody is signed in, so the name and password held by the object are all that can authorise
  // the deletion.
  account->password = "wrong";
  Outcome refused;
  account->Delete(refused.Callback());
  EXPECT_FALSE(Awaited(refused).success);
  // The same object is used again after the refusal, so a failed deletion must leave its id and
  // name usable.
  account->password = "bye";
  Outcome deleted;
  account->Delete(deleted.Callback());
  EXPECT_TRUE(Awaited(deleted).success) << deleted.error;
  EXPECT_FALSE(peers.backend().accounts().FindByName("leaving"));
}

TEST_F(UserOperationsTest, LoadsGiveTheAccountsThatCameBack) {
  const std::int64_t a = Register("alpha", "pw");
  const std::int64_t b = Register("beta", "pw");
  std::optional<std::vector<std::shared_ptr<User>>> byIds;
  // Id 999 belongs to no account made here. It is sent with the others but gives no entry, so
  // callers must expect a list shorter than the one they asked for.
  User::Load(std::vector<std::int64_t>{a, b, 999}, [&](const auto& users) { byIds = users; });
  ASSERT_TRUE(Await([&] { return byIds.has_value(); }));
  EXPECT_THAT(LastFields("users.php").back(), Pair("Ids", std::to_string(a) + "," + std::to_string(b) + ",999"));
  ASSERT_EQ(byIds->size(), 2u);
  EXPECT_EQ((*byIds)[1]->userName, "beta");

  std::optional<std::shared_ptr<User>> byName;
  // The explicit std::string selects the overload for a single name, whose callback receives one
  // account and not a list.
  User::Load(std::string("beta"), [&](const std::shared_ptr<User>& user) { byName = user; });
  ASSERT_TRUE(Await([&] { return byName.has_value(); }));
  EXPECT_EQ((*byName)->id, b);
  EXPECT_THAT(LastFields("users.php").back(), Pair("Usernames", "beta"));

  auto stale = std::make_shared<User>();
  // Only the id is set. This overload fills the caller's own objects from the reply, so the name
  // appears in stale itself.
  stale->id = a;
  std::optional<bool> refreshed;
  User::Load(std::vector<std::shared_ptr<User>>{stale}, [&](bool any) { refreshed = any; });
  ASSERT_TRUE(Await([&] { return refreshed.has_value(); }));
  EXPECT_TRUE(*refreshed);
  EXPECT_EQ(stale->userName, "alpha");

  std::optional<bool> none;
  // An empty list has nothing to wait for: the callback runs inside the call and reports true,
  // which is why no Await follows.
  User::Load(std::vector<std::shared_ptr<User>>{}, [&](bool any) { none = any; });
  EXPECT_EQ(none, true);
}

TEST_F(UserOperationsTest, SearchPagesThroughTheMatchingAccounts) {
  for (const char* name : {"slot1", "slot2", "slot3", "poker"}) Register(name, "pw");
  std::optional<std::int32_t> total;
  std::int32_t pages = 0;
  std::vector<std::shared_ptr<DrennicDemoUser>> found;
  // Three names contain "slot", and at two a page that makes two pages, with slot3 alone on the
  // second. The filter on Coins lets all three through because each has 5. The filter without a
  // key is dropped and does not reach the CustomData field.
  User::Load<DrennicDemoUser>("slot", "",
                              {{"Coins", eSearchOperator::GreaterOrEquals, "5"}, {"", eSearchOperator::Equals, "x"}},
                              false, 2, 2, [&](const auto& items, std::int32_t count, std::int32_t pageCount) {
                                found = items;
                                total = count;
                                pages = pageCount;
                              });
  ASSERT_TRUE(Await([&] { return total.has_value(); }));
  EXPECT_EQ(*total, 3);
  EXPECT_EQ(pages, 2);
  ASSERT_EQ(found.size(), 1u);
  // The total counts all matches, 3, while the list holds just the entries of the requested page.
  EXPECT_EQ(found[0]->userName, "slot3");
  EXPECT_EQ(found[0]->coins(), 5);
  EXPECT_THAT(LastFields("users.php"),
              ElementsAre(Pair("action", "search"), Pair("Limit", "2"), Pair("Page", "2"), Pair("Username", "slot"),
                          Pair("CustomData", R"([{"key":"Coins", "op":">=", "value":"5"}])")));
}

TEST_F(UserOperationsTest, RandomPicksAtMostTheCount) {
  for (const char* name : {"a1", "a2", "a3"}) Register(name, "pw");
  std::optional<std::size_t> picked;
  // The empty filter list adds no CustomData field, so the form consists of the action and the
  // count. Three accounts were registered, which makes the 2 a limit that takes effect.
  User::Random({}, 2, [&](const std::vector<std::shared_ptr<User>>& items) { picked = items.size(); });
  ASSERT_TRUE(Await([&] { return picked.has_value(); }));
  EXPECT_EQ(*picked, 2u);
  EXPECT_THAT(LastFields("users.php"), ElementsAre(Pair("action", "random"), Pair("Count", "2")));
}

TEST_F(UserOperationsTest, ALinkedPlatformSignsInAsANewLocalUser) {
  const std::shared_ptr<User> user = SignIn("linker", "pw");
  Outcome linked;
  user->LinkPlatform("social", "p-77", linked.Callback());
  EXPECT_TRUE(Awaited(linked).success) << linked.error;
  // A successful link is also recorded on the client's object, without a new load of the account.
  EXPECT_THAT(user->platforms, ElementsAre(ProfilePlatform{"social", "p-77"}));

  auto caller = std::make_shared<User>();
  Outcome outcome;
  // The caller is a blank account; the platform pair alone identifies the user. The form is bare
  // although "linker" is still signed in.
  caller->AuthenticatePlatform<DrennicDemoUser>("social", "p-77", outcome.Callback());
  EXPECT_TRUE(Awaited(outcome).success) << outcome.error;
  EXPECT_THAT(LastFieldNames("users.php"), ElementsAre("action", "PlatformKey", "PlatformId"));
  EXPECT_TRUE(caller->authenticated);
  const auto local = std::dynamic_pointer_cast<DrennicDemoUser>(DrennicManager::localUser());
  ASSERT_NE(local, nullptr);
  // Two objects are authenticated in the end: the caller and a separate local user in the
  // requested class. The local user carries the id of the linked account.
  EXPECT_NE(local, caller);
  EXPECT_TRUE(local->authenticated);
  EXPECT_EQ(local->id, user->id);
}

TEST_F(UserOperationsTest, AnUnlinkedPlatformFails) {
  auto caller = std::make_shared<User>();
  Outcome outcome;
  caller->AuthenticatePlatform("social", "nobody", outcome.Callback());
  // The failure is an ordinary error answer, and the caller object must stay unauthenticated.
  EXPECT_EQ(Awaited(outcome).error, "No account is linked to this platform");
  EXPECT_FALSE(caller->authenticated);
}

TEST_F(UserOperationsTest, LinkingAnAccountSignsInAsThatAccount) {
  const std::shared_ptr<User> user = SignIn("current", "pw");
  const std::int64_t other = Register("older", "secret");
  Outcome outcome;
  // The credentials are those of the other account. On success the local user is "older" and no
  // longer "current", so code must read localUser again after linking.
  user->LinkAccount("older", "secret", outcome.Callback());
  EXPECT_TRUE(Awaited(outcome).success) << outcome.error;
  EXPECT_EQ(DrennicManager::localUser()->id, other);
  EXPECT_TRUE(DrennicManager::isAuthenticated());
}

TEST_F(UserOperationsTest, LocalUserOnlyOperationsRefuseOtherAccounts) {
  SignIn("me", "pw");
  auto stranger = std::make_shared<User>();
  stranger->id = Register("stranger", "pw");
  // The check comes before any callback or reply is involved, so a null callback is enough here.
  // It compares with the signed-in user, and having a valid id does not help the stranger.
  EXPECT_THROW(stranger->LinkAccount("x", "y", nullptr), NotLocalUserError);
  EXPECT_THROW(stranger->LinkPlatform("x", "y", nullptr), NotLocalUserError);
  EXPECT_THROW(stranger->AddContact("x", eContactType::Friend, nullptr), NotLocalUserError);
  EXPECT_THROW(stranger->RemoveContact("x", nullptr), NotLocalUserError);
}

TEST_F(UserOperationsTest, ContactsAreSavedListedAndRemoved) {
  const std::shared_ptr<User> user = SignIn("social", "pw");
  const std::int64_t pal = Register("pal", "pw");
  Register("pest", "pw");
  Outcome added;
  user->AddContact("pal", eContactType::Friend, added.Callback());
  EXPECT_TRUE(Awaited(added).success) << added.error;
  // Friend is sent as State "0", and the list request further down uses the same value to ask for
  // friends.
  EXPECT_THAT(LastFields("contacts.php"),
              ElementsAre(Pair("UID", user->IdText()), Pair("UGUID", user->sessionToken), Pair("action", "save"),
                          Pair("Username", "pal"), Pair("State", "0")));
  // A contact can also be given as a profile. This one has an id and no name, so Id takes the
  // place of Username, at index 3 after the session pair and the action.
  Profile pest;
  pest.id = peers.backend().accounts().FindByName("pest")->id;
  Outcome ignored;
  user->AddContact(pest, eContactType::Ignore, ignored.Callback());
  EXPECT_TRUE(Awaited(ignored).success);
  EXPECT_THAT(LastFields("contacts.php")[3], Pair("Id", pest.IdText()));

  std::optional<bool> loaded;
  // Without a type this asks for friends alone, State "0". The ignored account was stored too, but
  // the ignored list stays empty because it was not requested.
  user->LoadFriends([&](bool success) { loaded = success; });
  ASSERT_TRUE(Await([&] { return loaded.has_value(); }));
  EXPECT_TRUE(*loaded);
  ASSERT_EQ(user->friends.size(), 1u);
  EXPECT_EQ(user->friends[0].id, pal);
  EXPECT_TRUE(user->ignored.empty());
  EXPECT_THAT(LastFields("contacts.php"),
              ElementsAre(Pair("UID", user->IdText()), Pair("UGUID", user->sessionToken), Pair("action", "list"),
                          Pair("Id", user->IdText()), Pair("State", "0")));

  Outcome removed;
  user->RemoveContact("pal", removed.Callback());
  EXPECT_TRUE(Awaited(removed).success);
  std::optional<bool> reloaded;
  // The list is loaded again so that the check concerns what the backend still holds and not just
  // the client's copy.
  user->LoadFriends([&](bool success) { reloaded = success; });
  ASSERT_TRUE(Await([&] { return reloaded.has_value(); }));
  EXPECT_TRUE(user->friends.empty());
}

// The typed load hands the contacts over as the caller's account class.
TEST_F(UserOperationsTest, TypedFriendsComeAsTheCallersAccountClass) {
  const std::shared_ptr<User> user = SignIn("typed", "pw");
  const std::int64_t pal = Register("coins", "pw");
  Outcome added;
  user->AddContact("coins", eContactType::Friend, added.Callback());
  Awaited(added);
  std::optional<std::vector<std::shared_ptr<DrennicDemoUser>>> friends;
  // The answer arrives in two places: the callback gets accounts of the requested class, with
  // their Coins, and the user's own friends list is filled as well.
  user->LoadFriends<DrennicDemoUser>(eContactType::Friend,
                                     [&](bool success, const std::vector<std::shared_ptr<DrennicDemoUser>>& items) {
                                       EXPECT_TRUE(success);
                                       friends = items;
                                     });
  ASSERT_TRUE(Await([&] { return friends.has_value(); }));
  ASSERT_EQ(friends->size(), 1u);
  EXPECT_EQ((*friends)[0]->id, pal);
  EXPECT_EQ((*friends)[0]->coins(), 5);
  ASSERT_EQ(user->friends.size(), 1u);
  EXPECT_EQ(user->friends[0].userName, "coins");

  peers.server().SetFault("/backend/contacts.php", peers::PeerFault::Body("[]"));
  // The first call left a value here, so without the reset Await would return at once and the
  // check would look at the old list.
  friends.reset();
  user->LoadFriends<DrennicDemoUser>(eContactType::Friend,
                                     [&](bool success, const std::vector<std::shared_ptr<DrennicDemoUser>>& items) {
                                       EXPECT_FALSE(success);
                                       friends = items;
                                     });
  ASSERT_TRUE(Await([&] { return friends.has_value(); }));
  // On failure the callback still hands over a list, an empty one, so receivers can go through it
  // without a special case.
  EXPECT_TRUE(friends->empty());
}

TEST_F(UserOperationsTest, AContactWithoutIdOrNameIsNoUserWithoutARequest) {
  const std::shared_ptr<User> user = SignIn("alone", "pw");
  // Counting before and after shows that the refusal is made on the client, with no request to the
  // contacts page.
  const std::size_t before = Requests("contacts.php").size();
  Outcome outcome;
  user->AddContact("", eContactType::Friend, outcome.Callback());
  // No Await comes before this, so the callback must already have run inside AddContact.
  EXPECT_TRUE(outcome.arrived);
  EXPECT_EQ(outcome.error, "No user");
  EXPECT_EQ(Requests("contacts.php").size(), before);
}

TEST_F(UserOperationsTest, LoadingOneListEmptiesItAtOnceAndLeavesTheOthers) {
  const std::shared_ptr<User> user = SignIn("lists", "pw");
  // Both entries exist on the client alone. They make it visible which list a load for one type
  // touches.
  user->friends.emplace_back().userName = "kept";
  user->requests.emplace_back().userName = "dropped";
  std::optional<bool> loaded;
  user->LoadFriends(eContactType::Request, [&](bool success) { loaded = success; });
  // The list is emptied when the call is made, before the reply, so a reader sees no old entries
  // while the load is under way.
  EXPECT_TRUE(user->requests.empty());
  ASSERT_TRUE(Await([&] { return loaded.has_value(); }));
  EXPECT_EQ(user->friends.size(), 1u);
}

TEST_F(UserOperationsTest, FriendsFailUnlessTheReplyCarriesAResultsArray) {
  const std::shared_ptr<User> user = SignIn("picky", "pw");
  // The bodies are a results value that is no array, an object without results, an array at the
  // top level, and text that is not JSON. A success flag of true does not make up for missing
  // results.
  for (const std::string body : {R"({"results":"none"})", R"({"success":true})", "[]", "garbage"}) {
    peers.server().SetFault("/backend/contacts.php", peers::PeerFault::Body(body));
    std::optional<bool> loaded;
    user->LoadFriends([&](bool success) { loaded = success; });
    ASSERT_TRUE(Await([&] { return loaded.has_value(); }));
    EXPECT_FALSE(*loaded) << body;
  }
}

// The logout form carries the ending session and is signed with its token, so the backend
// can close it; the callback already sees a fresh, signed-out local user.
TEST_F(UserOperationsTest, LogoutEndsTheSessionOnTheBackend) {
  // Both sides need the same key: the peer through Configure and the client through its manager's
  // settings. It is set before SignIn, so the login already runs with it.
  settings.secretKey = "logout-key";
  peers.backend().Configure(settings);
  DrennicManager::instance()->settings.secretKey = "logout-key";
  const std::shared_ptr<User> user = SignIn("leaver", "pw");
  // Copied before the logout, because the later checks need the token of the session that is being
  // closed.
  const std::string token = user->sessionToken;
  std::shared_ptr<User> atCallback;
  bool done = false;
  DrennicManager::platform()->Logout([&] {
    atCallback = DrennicManager::localUser();
    done = true;
  });
  // The client counts as signed out as soon as Logout returns, without waiting for the backend.
  EXPECT_FALSE(DrennicManager::isAuthenticated());
  ASSERT_TRUE(Await([&] { return done; }));
  EXPECT_FALSE(atCallback->authenticated);
  EXPECT_NE(atCallback, user);
  const FormFields fields = LastFields("users.php");
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_THAT(fields[0], Pair("UID", user->IdText()));
  EXPECT_THAT(fields[1], Pair("UGUID", token));
  EXPECT_THAT(fields[2], Pair("action", "logout"));
  // The signature is the SHA-1 of the fourth field's value, the session token and the key, joined
  // in that order. The form therefore has to be built while the old token is still at hand.
  EXPECT_THAT(fields[4], Pair("sig_crc", peers::Sha1Hex(fields[3].second + token + "logout-key")));
  // An empty stored token shows that the backend accepted the form and closed the session.
  EXPECT_EQ(peers.backend().accounts().FindById(user->id)->sessionToken, "");
}

}  // namespace
}  // namespace Drennic
