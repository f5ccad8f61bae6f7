// The loopback backend refuses what a real backend would, whatever client sends it.
#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "engine/net/http_client.h"
#include "tests/backend/client/backend_test.h"
#include "tools/peers/server/backend/backend_digest.h"

namespace Drennic {
namespace {

// Posts hand-made forms straight to the peer, with no client manager between, so a test decides
// exactly which fields arrive and how they are signed.
class BackendPeerTest : public BackendTest {
 protected:
  // The key must be the one Signed writes into its digest, or every signed post would be refused.
  BackendPeerTest() {
    settings.secretKey = "peer-key";
    peers.backend().Configure(settings);
  }

  // The reply text of a raw form post to the script.
  std::string Post(const std::string& script, const FormFields& fields) {
    // Runs frames until the reply callback has filled `reply`. Being optional, it tells an empty
    // reply from none at all; when none comes in time the expectation fails and the result is an
    // empty string.
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    std::optional<std::string> reply;
    engine::HttpClient::Current().Post(peers.Url("/backend/" + script), form,
                                       [&](const engine::HttpRequest& request) { reply = request.text(); });
    EXPECT_TRUE(Await([&] { return reply.has_value(); }));
    return reply.value_or("");
  }
  // Appends the time and then the digest, in that order, as the last two fields; the forged
  // signature below relies on those places.
  FormFields Signed(FormFields fields) {
    // The session token the form carries, or nothing without a "UGUID" field. With ticks 5 and
    // token "ab" the digest covers "5abpeer-key", without a token "5peer-key".
    const std::string token = [&] {
      for (const auto& [name, value] : fields) {
        if (name == "UGUID") return value;
      }
      return std::string();
    }();
    const std::string ticks = std::to_string(engine::WallClock::Now().Ticks());
    fields.emplace_back("sig_time", ticks);
    fields.emplace_back("sig_crc", peers::Sha1Hex(ticks + token + "peer-key"));
    return fields;
  }
};

TEST_F(BackendPeerTest, TheGuestAccountIsStoredWithItsPasswordDigest) {
  const auto guest = peers.backend().accounts().FindByName(kGuestName);
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->passwordDigest, peers::PasswordDigest(kGuestPassword));
  // Configuring again with the same settings must find the guest already there: a second account
  // would make the count 2.
  peers.backend().Configure(settings);
  EXPECT_EQ(peers.backend().accounts().All().size(), 1u);
}

TEST_F(BackendPeerTest, AClearPasswordIsRefused) {
  // The signature is valid, so the refusal can only come from the password being sent as plain
  // text.
  EXPECT_EQ(Post("users.php", Signed({{"action", "login"}, {"Username", kGuestName}, {"Password", kGuestPassword}})),
            R"({"message":"Password must be an MD5 digest","success":false})");
}

TEST_F(BackendPeerTest, AMissingOrWrongSignatureIsRefused) {
  const FormFields login{
      {"action", "login"}, {"Username", kGuestName}, {"Password", peers::PasswordDigest(kGuestPassword)}};
  EXPECT_EQ(Post("users.php", login), R"({"message":"Invalid signature","success":false})");
  FormFields forged = Signed(login);
  // Signs the form's own time with another key. The login carries no token, so the key is the only
  // difference from a valid digest.
  forged.back().second = peers::Sha1Hex(forged[forged.size() - 2].second + "other-key");
  EXPECT_EQ(Post("users.php", forged), R"({"message":"Invalid signature","success":false})");
  // The same fields pass once properly signed, which shows that the two refusals above were about
  // the signature alone. Only a part is searched for, as the reply holds more than the success
  // flag.
  EXPECT_NE(Post("users.php", Signed(login)).find(R"("success":true)"), std::string::npos);
}

TEST_F(BackendPeerTest, ASignedInActionNeedsTheSessionOfThatAccount) {
  const std::int64_t id = peers.backend().accounts().FindByName(kGuestName)->id;
  const std::string token = peers.backend().accounts().OpenSession(id)->sessionToken;
  const FormFields update{{"action", "update"}, {"Id", std::to_string(id)}, {"Username", kGuestName}};
  // Signed below with the very token it carries, so the signature holds and the session check is
  // what refuses it.
  FormFields wrong{{"UID", std::to_string(id)}, {"UGUID", "not-the-token"}};
  wrong.insert(wrong.end(), update.begin(), update.end());
  EXPECT_EQ(Post("users.php", Signed(wrong)), R"({"message":"Not signed in","success":false})");
  FormFields right{{"UID", std::to_string(id)}, {"UGUID", token}};
  right.insert(right.end(), update.begin(), update.end());
  EXPECT_NE(Post("users.php", Signed(right)).find(R"("success":true)"), std::string::npos);
}

TEST_F(BackendPeerTest, AnUnknownActionFails) {
  // Signed, so that the refusal is about the action and not the signature.
  EXPECT_EQ(Post("contacts.php", Signed({{"action", "poke"}})),
            R"({"message":"Unknown action: poke","success":false})");
}

}  // namespace
}  // namespace Drennic
