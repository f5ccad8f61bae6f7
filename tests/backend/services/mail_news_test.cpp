/*
 * Runs the mail and news calls against the test backend in peers and checks both what the caller
 * gets back and which form fields went out. Replies arrive through callbacks, so a test hands in
 * an Outcome or a Page and waits for it before reading. Mail acts for the local user, which makes
 * the order of sign-ins part of each mail scenario. Faults set on the server replace a script's
 * reply to show how bad lists and failed statuses are reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/records/mail.h"
#include "backend/records/news.h"
#include "backend/social/drennic_platform.h"
#include "engine/core/log.h"
#include "tests/backend/client/backend_test.h"
#include "tests/backend/services/list_page.h"

namespace Drennic {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Starts the manager before each test body, since the mail and news calls throw without it.
class MailNewsTest : public BackendTest {
 protected:
  MailNewsTest() { StartManager(); }

  // Waits until the page's callback has run and returns the page, so one expression can wait and
  // read. A timeout is a non-fatal failure, and the page then still has its defaults, such as a
  // total of -1. The using declaration below keeps the base class's Awaited visible, which this
  // overload would otherwise hide.
  template <class T>
  Page<T>& Awaited(Page<T>& page) {
    EXPECT_TRUE(Await([&] { return page.arrived; }));
    return page;
  }
  using BackendTest::Awaited;
};

TEST_F(MailNewsTest, MailTravelsBetweenAccountsWithReadDatesAndCounts) {
  // The latest sign-in is the local user, so bob sends both mails and ann receives them.
  const std::shared_ptr<User> ann = SignIn("ann", "pw");
  SignIn("bob", "pw");
  Outcome sent;
  Mail::Send(std::vector<std::string>{"ann"}, "Hello", "First", false, sent.Callback());
  EXPECT_TRUE(Awaited(sent).success) << sent.error;
  EXPECT_THAT(LastFieldNames("mail.php"),
              ElementsAre("UID", "UGUID", "action", "Username", "Subject", "Message", "IsPublic"));
  Outcome second;
  Mail::Send(ann->id, "Again", "Second", true, second.Callback());
  EXPECT_TRUE(Awaited(second).success);
  // UID, UGUID and action fill the first three places, so index 3 is the recipient: Id for a send
  // by number, Username for a send by name.
  EXPECT_THAT(LastFields("mail.php")[3], Pair("Id", ann->IdText()));
  const std::int64_t bob = DrennicManager::localUser()->id;

  Outcome back;
  // Received mail is that of the local user, so ann has to be signed in again before the inbox is
  // loaded.
  DrennicManager::platform()->Authenticate("ann", "pw", back.Callback());
  Awaited(back);
  Page<Mail> inbox;
  Mail::Load(eMailList::Received, 1, 10, inbox.Callback());
  ASSERT_EQ(Awaited(inbox).items.size(), 2u) << inbox.error;
  EXPECT_EQ(inbox.total, 2);
  EXPECT_THAT(LastFields("mail.php"),
              ElementsAre(Pair("UID", ann->IdText()), Pair("UGUID", DrennicManager::localUser()->sessionToken),
                          Pair("action", "list"), Pair("Type", "0"), Pair("IdRecipient", "0"), Pair("IdSender", "0"),
                          Pair("IdGroup", "0"), Pair("Limit", "10"), Pair("Page", "1")));
  // "Again" was sent second and comes first, so the list runs from newest to oldest.
  const std::shared_ptr<Mail> newest = inbox.items[0];
  EXPECT_EQ(newest->subject, "Again");
  EXPECT_TRUE(newest->isPublic);
  ASSERT_TRUE(newest->fromUser);
  EXPECT_EQ(newest->fromUser->userName, "bob");
  EXPECT_FALSE(newest->isRead());

  Outcome read;
  // Read changes this object as well as the stored mail. The count and the reload below check the
  // stored side: of bob's two mails, one is now read and one is not.
  newest->Read(read.Callback());
  EXPECT_TRUE(Awaited(read).success) << read.error;
  EXPECT_TRUE(newest->isRead());
  // The optional keeps "not called yet" apart from "called with an empty list", which a plain
  // vector could not do.
  std::optional<std::vector<MailCount>> counts;
  Mail::Count({bob}, {}, [&](const std::vector<MailCount>& list, const std::string& error) {
    EXPECT_EQ(error, "");
    counts = list;
  });
  ASSERT_TRUE(Await([&] { return counts.has_value(); }));
  ASSERT_EQ(counts->size(), 1u);
  EXPECT_EQ((*counts)[0].idSender, bob);
  EXPECT_EQ((*counts)[0].read, 1);
  EXPECT_EQ((*counts)[0].unread, 1);

  Page<Mail> reloaded;
  Mail::Load(eMailList::Received, 1, 10, reloaded.Callback());
  ASSERT_EQ(Awaited(reloaded).items.size(), 2u);
  EXPECT_TRUE(reloaded.items[0]->isRead());
  EXPECT_FALSE(reloaded.items[1]->isRead());

  std::optional<std::vector<MailConversation>> conversations;
  Mail::LoadConversations(
      [&](const std::vector<MailConversation>& items, std::int32_t, const std::string&) { conversations = items; });
  ASSERT_TRUE(Await([&] { return conversations.has_value(); }));
  // Two mails from the same sender make one conversation, not two.
  ASSERT_EQ(conversations->size(), 1u);
  EXPECT_EQ(std::get<User>((*conversations)[0]).userName, "bob");
}

TEST_F(MailNewsTest, SendPicksOneRecipientFieldAndReadAllSendsTheIdLists) {
  SignIn("sender", "pw");
  struct Case {
    std::function<void(User::ResultCallback)> send;
    std::string field;
    std::string value;
  };
  // An empty id list adds no recipient field, so Subject moves up to index 3. An empty name is
  // kept in its place, which gives "a,,b".
  const std::vector<Case> cases = {
      {[](auto callback) { Mail::SendMailToGroup(9, "s", "m", false, std::move(callback)); }, "IdGroup", "9"},
      {[](auto callback) { Mail::Send(std::vector<std::int64_t>{}, "s", "m", false, std::move(callback)); }, "Subject",
       "s"},
      {[](auto callback) {
         Mail::Send(std::vector<std::string>{"a", "", "b"}, "s", "m", false, std::move(callback));
       },
       "Username", "a,,b"},
  };
  for (const Case& c : cases) {
    Outcome outcome;
    c.send(outcome.Callback());
    Awaited(outcome);
    EXPECT_THAT(LastFields("mail.php")[3], Pair(c.field, c.value));
  }
  Outcome all;
  Mail::Read({}, {}, all.Callback());
  EXPECT_TRUE(Awaited(all).success) << all.error;
  const FormFields fields = LastFields("mail.php");
  // Skips UID, UGUID and action. Without any ids, Id goes out as -1 and the two lists as empty
  // fields instead of being left out.
  EXPECT_THAT(std::vector(fields.begin() + 3, fields.end()),
              ElementsAre(Pair("Id", "-1"), Pair("IdSender", ""), Pair("IdGroup", "")));
}

TEST_F(MailNewsTest, ARecipientUnknownToTheBackendFailsTheSend) {
  SignIn("lonely", "pw");
  Outcome outcome;
  Mail::Send(std::string("nobody"), "s", "m", false, outcome.Callback());
  EXPECT_EQ(Awaited(outcome).error, "No such user");
  EXPECT_FALSE(outcome.success);
}

TEST_F(MailNewsTest, NewsComesNewestFirstInPages) {
  peers.backend().news().AddNews("Old", "first", "2024-01-02 10:00:00");
  peers.backend().news().AddNews("New", "second", "2024-03-04 10:00:00", "http://example.org/n");
  Page<News> page;
  News::Load(1, 1, page.Callback());
  // With one item a page, two news items make two pages, and the first holds the later date.
  ASSERT_EQ(Awaited(page).items.size(), 1u) << page.error;
  EXPECT_EQ(page.total, 2);
  EXPECT_EQ(page.pages, 2);
  EXPECT_EQ(page.items[0]->subject, "New");
  EXPECT_EQ(page.items[0]->url, "http://example.org/n");
  EXPECT_EQ(page.items[0]->date, engine::DateTime(2024, 3, 4, 10));
  // News is read without a sign-in, so the form has no UID or UGUID.
  EXPECT_THAT(LastFieldNames("news.php"), ElementsAre("action", "Limit", "Page"));
}

// A list that is not an object with a "results" array is a failure of its own, not an empty list.
TEST_F(MailNewsTest, MalformedListRepliesAreInvalidListReplies) {
  SignIn("reader", "pw");
  // Each body breaks one rule: no results, results that are no array, no object at all, and a
  // total that is no number.
  for (const std::string body : {R"({"total":1})", R"({"results":{}})", "[]", R"({"results":[],"total":"x"})"}) {
    peers.server().SetFault("/backend/news.php", peers::PeerFault::Body(body));
    Page<News> news;
    News::Load(1, 3, news.Callback());
    EXPECT_EQ(Awaited(news).error, "Invalid list reply") << body;
    EXPECT_TRUE(news.items.empty());
    // A Page starts with a total of -1, so 0 shows that the callback itself handed over the count.
    EXPECT_EQ(news.total, 0);
  }
  peers.server().SetFault("/backend/mail.php", peers::PeerFault::Body(R"({"IdSender":1})"));
  std::optional<std::string> error;
  Mail::Count({1}, {}, [&](const std::vector<MailCount>& counts, const std::string& text) {
    EXPECT_TRUE(counts.empty());
    error = text;
  });
  ASSERT_TRUE(Await([&] { return error.has_value(); }));
  EXPECT_EQ(*error, "Invalid list reply");
  // A failed status keeps its own text, so a caller can tell it from a malformed list.
  peers.server().SetFault("/backend/news.php", peers::PeerFault::Status(500));
  Page<News> failed;
  News::Load(1, 3, failed.Callback());
  EXPECT_EQ(Awaited(failed).error, "HTTP/1.1 500 Internal Server Error");
}

// These requests need the kept manager only, not the server information.
class MailWithoutManagerTest : public test_support::EngineTest {};

TEST_F(MailWithoutManagerTest, RaisesNotInitialized) {
  // The exception leaves the call itself and is not passed to the callback, so the empty callbacks
  // are never run.
  EXPECT_THROW(News::Load(1, 3, {}), NotInitializedError);
  EXPECT_THROW(Mail::Delete(1, {}), NotInitializedError);
}

}  // namespace
}  // namespace Drennic
