// With a signing key the backend scripts answer only requests signed with it, and recently.
#include <gtest/gtest.h>

#include "tests/tools/peers/backend_post.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace peers {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

class BackendSignatureTest : public BackendPostTest {
 protected:
  BackendSignatureTest() {
    Drennic::DrennicSettings keyed;
    keyed.secretKey = "peer-key";
    peers.backend().Configure(keyed);
  }

  // The form signed with `time` and `key`, as a request without a session is.
  static httplib::Params Signed(httplib::Params form, const std::string& time, const std::string& key = "peer-key") {
    form.emplace("sig_time", time);
    form.emplace("sig_crc", Sha1Hex(time + key));
    return form;
  }
  static httplib::Params Signed(httplib::Params form, std::int64_t ticks) {
    return Signed(std::move(form), std::to_string(ticks));
  }
};

TEST_F(BackendSignatureTest, ASignatureHoldsWithTheKeyNearThePeersClock) {
  const std::int64_t now = LocalTicksNow();
  const httplib::Params login = Login("nobody", "pw");
  // Ten seconds on either side of the edge, so that a slow run still lands on the same side.
  const struct {
    const char* name;
    httplib::Params form;
    bool accepted;
  } cases[] = {
      {"now", Signed(login, now), true},
      {"290 s ago", Signed(login, now - 290 * kTicksPerSecond), true},
      {"290 s ahead", Signed(login, now + 290 * kTicksPerSecond), true},
      {"310 s ago", Signed(login, now - 310 * kTicksPerSecond), false},
      {"310 s ahead", Signed(login, now + 310 * kTicksPerSecond), false},
      {"the largest time", Signed(login, std::numeric_limits<std::int64_t>::max()), false},
      {"a time that is no number", Signed(login, "soon"), false},
      {"another key", Signed(login, std::to_string(now), "other-key"), false},
      {"unsigned", login, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Post("users.php", c.form).message(), c.accepted ? "Wrong user name or password" : "Invalid signature")
        << c.name;
  }
}

TEST_F(BackendSignatureTest, TheServerScriptIsSignedToo) {
  for (const char* action : {"ping", "info"}) {
    EXPECT_EQ(Post("server.php", {{"action", action}}).message(), "Invalid signature") << action;
  }
  EXPECT_TRUE(Succeeds("server.php", Signed({{"action", "ping"}}, LocalTicksNow())));
  EXPECT_EQ(Post("server.php", Signed({{"action", "info"}}, LocalTicksNow())).json["Version"], "2.1.8");
}

}  // namespace
}  // namespace peers
