/*
 * Takes groups, matches, tournaments, files and inventory items through their life on the test
 * backend: saved, changed, listed, and left or deleted. A save fills the same object from the
 * reply, and later steps rely on the ids and addresses it received. Most calls act for the local
 * user, who is the last one signed in. Refusals decided before a request are read straight after
 * the call, while everything that reaches the backend is awaited first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/json/backend_json_extensions.h"
#include "backend/records/inventory.h"
#include "backend/records/match.h"
#include "backend/records/tournament.h"
#include "backend/records/user_file.h"
#include "backend/records/user_group.h"
#include "backend/social/drennic_platform.h"
#include "tests/backend/client/backend_test.h"
#include "tests/backend/services/list_page.h"

namespace Drennic {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class RecordServicesTest : public BackendTest {
 protected:
  RecordServicesTest() { StartManager(); }

  // Gives the value of the first field with this name in the last request to the script.
  // "<absent>" keeps a field that was not sent apart from one sent empty; the tests below rely on
  // both outcomes.
  std::string Field(const std::string& script, const std::string& name) {
    for (const auto& [key, value] : LastFields(script)) {
      if (key == name) return value;
    }
    return "<absent>";
  }
};

TEST_F(RecordServicesTest, GroupsSaveJoinLeaveAndList) {
  // Bob only has to exist on the backend. The owner signs in last and is therefore the one who
  // saves the group.
  const std::shared_ptr<User> bob = SignIn("bob", "pw");
  const std::shared_ptr<User> owner = SignIn("owner", "pw");
  auto group = std::make_shared<UserGroup>();
  group->name = "crew";
  group->customData = {{"color", "red"}};
  // One member is given by id and the other by name alone, to see which of the two the save sends.
  group->users.emplace_back().id = bob->id;
  group->users.emplace_back().userName = "nobody-named";
  Outcome saved;
  group->Save(saved.Callback());
  EXPECT_TRUE(Awaited(saved).success) << saved.error;
  EXPECT_EQ(Field("groups.php", "IdUser"), bob->IdText());
  // As one member has an id, only ids go out, and the member known by name alone is left out of
  // the request.
  EXPECT_EQ(Field("groups.php", "Username"), "<absent>");
  // The test set neither id nor owner; both come from the reply to the save.
  EXPECT_GT(group->id, 0);
  ASSERT_TRUE(group->owner);
  EXPECT_EQ(group->owner->userName, "owner");

  Outcome joined;
  // The 0 is no account id and is dropped, so IdUser holds the owner's id alone.
  group->Join(std::vector<std::int64_t>{0, owner->id}, {"x", ""}, joined.Callback());
  EXPECT_TRUE(Awaited(joined).success) << joined.error;
  EXPECT_EQ(Field("groups.php", "IdUser"), owner->IdText());
  Outcome left;
  group->Leave(left.Callback());
  EXPECT_TRUE(Awaited(left).success) << left.error;

  std::optional<std::vector<std::shared_ptr<UserGroup>>> groups;
  UserGroup::LoadMembership(bob->id, [&](const auto& list, const std::string& error) {
    EXPECT_EQ(error, "");
    groups = list;
  });
  ASSERT_TRUE(Await([&] { return groups.has_value(); }));
  ASSERT_EQ(groups->size(), 1u);
  // The owner joined and left again, so bob is the only member.
  EXPECT_EQ((*groups)[0]->users.size(), 1u);
  EXPECT_EQ(TextOf((*groups)[0]->customData.at("color")), "red");
  EXPECT_THAT(LastFields("groups.php"),
              ElementsAre(Pair("UID", owner->IdText()), Pair("UGUID", owner->sessionToken), Pair("action", "list"),
                          Pair("UsernameOwner", ""), Pair("IdMember", bob->IdText())));
}

TEST_F(RecordServicesTest, AGroupWithoutASignedInUserIsNotJoined) {
  auto group = std::make_shared<UserGroup>();
  group->id = 4;
  // The count taken before the call proves that the refusal sends nothing. The outcome is read
  // without a wait because the callback runs inside Join.
  const std::size_t before = Requests("groups.php").size();
  Outcome outcome;
  group->Join(outcome.Callback());
  EXPECT_EQ(outcome.error, "User is not authenticated");
  EXPECT_EQ(Requests("groups.php").size(), before);
}

TEST_F(RecordServicesTest, AMatchIsSavedScoredAndReadBackWithItsRounds) {
  const std::shared_ptr<User> rival = SignIn("rival", "pw");
  const std::shared_ptr<User> me = SignIn("me", "pw");
  auto match = std::make_shared<Match>();
  match->title = "duel";
  match->roundsCount = 2;
  Outcome tooFew;
  // One user is below the minimum of two, so the first save fails at once and the same match can
  // be completed and saved afterwards.
  match->AddUser(*me);
  match->Save(tooFew.Callback());
  EXPECT_EQ(tooFew.error, "A match requires at least 2 users");
  match->AddUser(*rival);
  Outcome saved;
  match->Save(saved.Callback());
  EXPECT_TRUE(Awaited(saved).success) << saved.error;
  // The ids go out as one bracketed text in the order of the AddUser calls. On a first save
  // nothing stored can be removed, so DeleteUsers is an empty list.
  EXPECT_EQ(Field("match.php", "Users"), "[" + me->IdText() + ", " + rival->IdText() + "]");
  EXPECT_EQ(Field("match.php", "DeleteUsers"), "[]");
  // roundsCount is 2, so two rounds exist after the save, the first with an entry for each of the
  // two players.
  ASSERT_EQ(match->rounds.size(), 2u);
  ASSERT_EQ(match->rounds[0].users.size(), 2u);

  Outcome scored;
  // Score fills the first round in which the local user has none: 12.5 goes to round 0 and 3.0 to
  // round 1. The third call finds no open round and fails inside the call. The local user was
  // added first and so has index 0 in each round.
  match->Score(12.5f, scored.Callback());
  EXPECT_TRUE(Awaited(scored).success) << scored.error;
  EXPECT_EQ(Field("match.php", "score"), "12.5");
  EXPECT_TRUE(match->rounds[0].scores[0].hasScore());
  EXPECT_FLOAT_EQ(match->rounds[0].scores[0].score, 12.5f);
  EXPECT_FALSE(match->rounds[1].scores[0].hasScore());

  Outcome second;
  match->Score(3.0f, second.Callback());
  Awaited(second);
  Outcome third;
  match->Score(1.0f, third.Callback());
  EXPECT_EQ(third.error, "Cannot send score to this Match or it has been already sent");

  std::shared_ptr<Match> loaded;
  // Kept apart from the result so that a callback with a null match ends the wait and fails on the
  // next check, not by timeout.
  bool arrived = false;
  Match::Load(match->id, [&](const std::shared_ptr<Match>& found) {
    loaded = found;
    arrived = true;
  });
  ASSERT_TRUE(Await([&] { return arrived; }));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->title, "duel");
  ASSERT_EQ(loaded->users.size(), 2u);

  // Removing a stored participant sends its participation id with the next save.
  const std::int64_t participation = loaded->users[1].id;
  // The id saved above names the participation, not the account, and has to be read before the
  // entry is removed. Adding the rival again makes a new participation, so the save carries one
  // deletion and one account. The other player is already stored and appears in neither list.
  loaded->RemoveUser(std::string("rival"));
  loaded->AddUser(*rival);
  Outcome resaved;
  loaded->Save(resaved.Callback());
  EXPECT_TRUE(Awaited(resaved).success) << resaved.error;
  EXPECT_EQ(Field("match.php", "DeleteUsers"), "[" + std::to_string(participation) + "]");
  EXPECT_EQ(Field("match.php", "Users"), "[" + rival->IdText() + "]");
}

TEST_F(RecordServicesTest, FillRoundsPadsMissingRecordsWithTheParticipation) {
  Match match(
      R"({"Id":7,"Rounds":3,"Users":[{"Id":11,"Rounds":[{"Id":1,"score":"4"}]},{"Id":12,"Rounds":[{"Id":2}]}]})");
  // Three rounds are announced but each participation brings one record. The missing ones are
  // filled with id 0 and the participation's own id, so the second player's entry in the last
  // round has id 0 and idMatchAccount 12.
  ASSERT_EQ(match.rounds.size(), 3u);
  for (const MatchRoundData& round : match.rounds) EXPECT_EQ(round.users.size(), 2u);
  EXPECT_EQ(match.rounds[0].scores[0].id, 1);
  EXPECT_EQ(match.rounds[2].scores[1].id, 0);
  EXPECT_EQ(match.rounds[2].scores[1].idMatchAccount, 12);
  Match bare(R"({"Id":7})");
  EXPECT_TRUE(bare.rounds.empty());
}

TEST_F(RecordServicesTest, QuickTournamentsPairThePlayersByRounds) {
  const std::shared_ptr<User> me = SignIn("L", "pw");
  auto account = [](std::int64_t id, std::string name) {
    auto user = std::make_shared<User>();
    user->id = id;
    user->userName = std::move(name);
    return user;
  };
  // Writes each match as its first player's name followed by the second's, so "LA" is L against A,
  // and the order within a pair shows who comes first.
  const auto names = [](const Tournament& tournament) {
    std::vector<std::string> pairs;
    for (const Match& match : tournament.matches) {
      pairs.push_back(match.users[0].user->userName + match.users[1].user->userName);
    }
    return pairs;
  };
  // A single opponent gives three matches with the sides changing each time. Three players give
  // two matches for each of the three pairs, once in either order, so six in all.
  EXPECT_THAT(names(*Tournament::QuickTournament({account(901, "A")})), ElementsAre("LA", "AL", "LA"));
  EXPECT_THAT(names(*Tournament::QuickTournament({account(901, "A"), account(902, "B")})),
              ElementsAre("LA", "AL", "BL", "LB", "AB", "BA"));
  // Without opponents a tournament is still returned, only with no matches in it.
  EXPECT_TRUE(Tournament::QuickTournament({})->matches.empty());
  // A repeated id (here the local user's own) is skipped.
  EXPECT_THAT(names(*Tournament::QuickTournament({account(me->id, "again"), account(901, "A")})),
              ElementsAre("LA", "AL", "LA"));
}

TEST_F(RecordServicesTest, ATournamentIsSavedLoadedAndLeftInBothForms) {
  const std::shared_ptr<User> other = SignIn("other", "pw");
  const std::shared_ptr<User> me = SignIn("host", "pw");
  const std::shared_ptr<Tournament> tournament = Tournament::QuickTournament({other});
  tournament->title = "cup";
  Outcome saved;
  tournament->Save(saved.Callback());
  EXPECT_TRUE(Awaited(saved).success) << saved.error;
  EXPECT_GT(tournament->id, 0);
  // Two players have three matches, and the save must neither drop nor repeat them.
  EXPECT_EQ(tournament->matches.size(), 3u);
  ASSERT_TRUE(tournament->owner);
  EXPECT_EQ(tournament->owner->id, me->id);

  std::optional<std::vector<std::shared_ptr<Tournament>>> listed;
  Tournament::Load(false, {}, [&](const auto& list) { listed = list; });
  ASSERT_TRUE(Await([&] { return listed.has_value(); }));
  ASSERT_EQ(listed->size(), 1u);
  // The empty custom data is sent as an empty field, not left out, which Field would report as
  // "<absent>".
  EXPECT_EQ(Field("match.php", "CustomData"), "");

  Outcome left;
  tournament->Leave(left.Callback());
  EXPECT_TRUE(Awaited(left).success) << left.error;
  // The first two fields, UID and UGUID, are skipped; the rest must match in order.
  const FormFields leave = LastFields("match.php");
  EXPECT_THAT(std::vector(leave.begin() + 2, leave.end()),
              ElementsAre(Pair("action", "tournament_leave"), Pair("Id", std::to_string(tournament->id)),
                          Pair("User", me->IdText())));
  // Leaving also takes the local user out of the matches held in this object, without a reload.
  EXPECT_EQ(tournament->matches[0].users.size(), 1u);

  Outcome byIds;
  // The form with two ids needs no tournament object and can name an account other than the local
  // user. Leaving twice reaches the backend both times, and the second error is its answer.
  Tournament::Leave(tournament->id, other->id, byIds.Callback());
  EXPECT_TRUE(Awaited(byIds).success) << byIds.error;
  EXPECT_EQ(Field("match.php", "User"), other->IdText());
  Outcome again;
  Tournament::Leave(tournament->id, other->id, again.Callback());
  EXPECT_EQ(Awaited(again).error, "Not in this tournament");

  // An empty account stands for being signed out. The refusal then comes before any request, as
  // the unchanged count shows.
  DrennicManager::platform()->SetLocalUser(std::make_shared<User>());
  const std::size_t before = Requests("match.php").size();
  Outcome signedOut;
  tournament->Leave(signedOut.Callback());
  EXPECT_EQ(signedOut.error, "User is not authenticated");
  EXPECT_EQ(Requests("match.php").size(), before);
}

TEST_F(RecordServicesTest, AFileIsUploadedAsMultipartAndDownloadedBack) {
  const std::shared_ptr<User> me = SignIn("uploader", "pw");
  auto file = std::make_shared<UserFile>();
  file->name = "shot.png";
  file->sharing = eShareType::Nobody;
  // The zero in the middle and the bytes above 127 would show content being cut or converted as
  // text on its way.
  const std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', 0, 1, 2, 255};
  Outcome saved;
  file->Update(bytes, saved.Callback());
  EXPECT_TRUE(Awaited(saved).success) << saved.error;
  const peers::RecordedRequest upload = Requests("user_files.php").back();
  ASSERT_FALSE(upload.parts.empty());
  // Looks the part up by name, so the check does not depend on the order of the parts.
  const auto part =
      std::find_if(upload.parts.begin(), upload.parts.end(), [](const auto& p) { return p.name == "File"; });
  ASSERT_NE(part, upload.parts.end());
  EXPECT_EQ(part->content, std::string(bytes.begin(), bytes.end()));
  // The reply fills in the id, the account and the address, and the download below needs that
  // address.
  EXPECT_GT(file->id(), 0);
  EXPECT_EQ(file->idAccount(), me->id);
  EXPECT_FALSE(file->url.empty());

  Outcome viewed;
  file->View(viewed.Callback());
  Awaited(viewed);
  EXPECT_EQ(file->views(), 1);

  std::optional<std::vector<std::uint8_t>> downloaded;
  file->Download([&](const std::vector<std::uint8_t>& body) { downloaded = body; });
  file.reset();  // the download holds its record
  ASSERT_TRUE(Await([&] { return downloaded.has_value(); }));
  EXPECT_EQ(*downloaded, bytes);

  Page<UserFile> own;
  // Shared is sent only when the account asked for is the local user. For "999" it is left out,
  // although the argument is true again.
  UserFile::Load(me->IdText(), true, 1, 10, own.Callback());
  ASSERT_TRUE(Await([&] { return own.arrived; }));
  EXPECT_EQ(own.items.size(), 1u);
  EXPECT_EQ(Field("user_files.php", "Shared"), "1");
  Page<UserFile> others;
  UserFile::Load("999", true, 1, 10, others.Callback());
  ASSERT_TRUE(Await([&] { return others.arrived; }));
  EXPECT_EQ(Field("user_files.php", "Shared"), "<absent>");
}

TEST_F(RecordServicesTest, ADownloadWithoutAddressOrOfAMissingFileGivesNoBytes) {
  SignIn("fetcher", "pw");
  auto file = std::make_shared<UserFile>();
  std::optional<std::vector<std::uint8_t>> empty;
  file->Download([&](const std::vector<std::uint8_t>& body) { empty = body; });
  // Without an address the callback runs inside the call, so there is nothing to wait for.
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  file->url = peers.Url("/backend/user_files/download?Id=404");
  std::optional<std::vector<std::uint8_t>> missing;
  file->Download([&](const std::vector<std::uint8_t>& body) { missing = body; });
  ASSERT_TRUE(Await([&] { return missing.has_value(); }));
  // A missing file ends like a missing address, with no bytes, and the callback has no error text
  // to tell them apart.
  EXPECT_TRUE(missing->empty());
}

TEST_F(RecordServicesTest, InventoryItemsAreSavedListedAndDeleted) {
  const std::shared_ptr<User> me = SignIn("keeper", "pw");
  auto sword = std::make_shared<Inventory>();
  sword->name = "sword";
  sword->quantity = 2;
  sword->customData = {{"edge", 3}};
  Outcome saved;
  // Update also creates: the new item gets its id from the reply.
  sword->Update(saved.Callback());
  EXPECT_TRUE(Awaited(saved).success) << saved.error;
  EXPECT_GT(sword->id(), 0);
  std::optional<std::vector<std::shared_ptr<Inventory>>> items;
  Inventory::Load(me->IdText(), [&](const auto& list, const std::string& error) {
    EXPECT_EQ(error, "");
    items = list;
  });
  ASSERT_TRUE(Await([&] { return items.has_value(); }));
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ((*items)[0]->quantity, 2);
  Outcome deleted;
  sword->Delete(deleted.Callback());
  EXPECT_TRUE(Awaited(deleted).success);
  Outcome again;
  // The backend no longer has the item, so deleting it a second time by id is a failure and not a
  // silent success.
  Inventory::Delete(sword->id(), again.Callback());
  EXPECT_EQ(Awaited(again).error, "No such item");
  // Inventory requests go to this script, so the fault has to be set there to reach the load.
  peers.server().SetFault("/backend/myWeaponSelector.php", peers::PeerFault::Body(R"({"results":3})"));
  std::optional<std::string> error;
  Inventory::Load(me->IdText(), [&](const auto&, const std::string& text) { error = text; });
  ASSERT_TRUE(Await([&] { return error.has_value(); }));
  EXPECT_EQ(*error, "Invalid list reply");
}

}  // namespace
}  // namespace Drennic
