// Session tokens and reset codes cannot be guessed, and a reset code not by trying either.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/peers/backend_post.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace peers {
namespace {

class AccountSecretsTest : public BackendPostTest {
 protected:
  AccountSecretsTest()
      : id(peers.backend().accounts().Create("forgetful", PasswordDigest("old"), "", nlohmann::json::object())->id) {}

  // True when the code changed the password; a refusal must say why.
  bool Changes(const std::string& code, const std::string& password) {
    const Reply reply = Post(
        "users.php",
        {{"action", "change_pwd"}, {"Password", PasswordDigest(password)}, {"Id", std::to_string(id)}, {"Code", code}});
    if (!reply.success()) {
      EXPECT_EQ(reply.message(), "Invalid reset code");
    }
    return reply.success();
  }

  const std::int64_t id;
};

// Random text of the form clients expect: a session token is 32 lower-case hexadecimal digits,
// a reset code six decimal ones. A run of equal values would come from a broken source.
TEST_F(AccountSecretsTest, TokensAndCodesAreFreshRandomText) {
  std::set<std::string> tokens;
  std::set<std::string> codes;
  for (int i = 0; i < 20; ++i) {
    const std::string token = peers.backend().accounts().OpenSession(id)->sessionToken;
    EXPECT_THAT(token, ::testing::MatchesRegex("[0-9a-f]{32}"));
    tokens.insert(token);
    const std::string code = peers.backend().accounts().IssueResetCode(id);
    EXPECT_THAT(code, ::testing::MatchesRegex("[0-9]{6}"));
    codes.insert(code);
  }
  EXPECT_EQ(tokens.size(), 20u);
  EXPECT_GT(codes.size(), 1u);
}

TEST_F(AccountSecretsTest, AResetCodeAllowsFiveTriesThenIsVoid) {
  for (const int wrongTries : {0, 4, 5}) {
    SCOPED_TRACE(wrongTries);
    const std::string code = peers.backend().accounts().IssueResetCode(id);
    const std::string wrong = code == "000000" ? "000001" : "000000";
    for (int i = 0; i < wrongTries; ++i) EXPECT_FALSE(Changes(wrong, "guess"));
    const bool stillValid = wrongTries < BackendAccounts::kResetAttempts;
    EXPECT_EQ(Changes(code, "new"), stillValid);
    EXPECT_EQ(peers.backend().accounts().FindById(id)->passwordDigest, PasswordDigest(stillValid ? "new" : "old"));
    peers.backend().accounts().SetPassword(id, PasswordDigest("old"));
  }
}

TEST_F(AccountSecretsTest, ANewResetCodeStartsItsOwnTries) {
  const std::string wrong = "abcdef";
  peers.backend().accounts().IssueResetCode(id);
  for (int i = 0; i < 4; ++i) Changes(wrong, "guess");
  const std::string code = peers.backend().accounts().IssueResetCode(id);
  for (int i = 0; i < 4; ++i) Changes(wrong, "guess");
  EXPECT_TRUE(Changes(code, "new"));
}

}  // namespace
}  // namespace peers
