/*
 * Posts forms to the server script and compares the parsed JSON replies. The shared Post helper
 * expects status 200 for each form, so an unknown or missing action has to show in the reply's
 * "success" and "message" and not in the HTTP status.
 */
#include "tools/peers/server/server_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/peers_test.h"

namespace peers {
namespace {

class ServerScriptTest : public test_support::PeersTest {
 protected:
  nlohmann::json Post(const httplib::Params& form) {
    const auto reply = client.Post(std::string(ServerScript::kPath), form);
    EXPECT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    return nlohmann::json::parse(reply->body);
  }

  httplib::Client client{"127.0.0.1", peers.server().port()};
};

TEST_F(ServerScriptTest, InfoAnswersTheServerInformationRecord) {
  peers.serverScript().SetTime("2026-03-04 05:06:07");
  peers.serverScript().SetSettings({{"motd", "hi"}});
  // Settings is expected as a string holding JSON text, not as a nested object, so a client has to
  // parse it a second time.
  EXPECT_EQ(Post({{"action", "info"}}),
            nlohmann::json({{"Version", "2.1.8"}, {"Time", "2026-03-04 05:06:07"}, {"Settings", R"({"motd":"hi"})"}}));
}

TEST_F(ServerScriptTest, InfoTimeIsTheLocalClockInTheDateForm) {
  const std::string time = Post({{"action", "info"}})["Time"];
  // No time is set here, so only the form can be checked. MatchesRegex has to match the whole
  // string, which also rules out fractions or a zone suffix.
  EXPECT_THAT(time, ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

TEST_F(ServerScriptTest, AnswersActionsWithTheOperationReply) {
  const struct {
    httplib::Params form;
    nlohmann::json reply;
  } cases[] = {
      {{{"action", "ping"}}, {{"success", true}, {"message", ""}}},
      {{{"UID", "1"}, {"UGUID", "t"}, {"action", "ping"}}, {{"success", true}, {"message", ""}}},
      {{{"action", "shutdown"}}, {{"success", false}, {"message", "Unknown action: shutdown"}}},
      {{}, {{"success", false}, {"message", "Missing action"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Post(c.form), c.reply) << c.reply.dump();
}

}  // namespace
}  // namespace peers
