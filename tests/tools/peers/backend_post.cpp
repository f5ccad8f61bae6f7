/*
 * Sends form posts to the backend scripts and turns the answers into replies that tests can
 * question. A post yields a Reply even when the connection fails or the body is not JSON;
 * readable() then tells whether it has the agreed form. The form builders send the password's
 * digest, not its text.
 */
#include "tests/tools/peers/backend_post.h"

#include "tools/peers/server/backend/backend_digest.h"

namespace peers {

BackendPostTest::Reply BackendPostTest::Post(const std::string& script, const httplib::Params& form) {
  httplib::Client client("127.0.0.1", peers.server().port());
  const auto reply = client.Post("/backend/" + script, form);
  if (!reply) return {};
  // With exceptions turned off, a malformed body parses to a discarded value, which readable()
  // rejects because it is not an object.
  return {reply->status, nlohmann::json::parse(reply->body, nullptr, false)};
}

bool BackendPostTest::Succeeds(const std::string& script, const httplib::Params& form) {
  const Reply reply = Post(script, form);
  EXPECT_TRUE(reply.readable()) << reply.status << " " << reply.json.dump();
  return reply.success();
}

httplib::Params BackendPostTest::Login(const std::string& name, const std::string& password) {
  return {{"action", "login"}, {"Username", name}, {"Password", PasswordDigest(password)}};
}

httplib::Params BackendPostTest::Create(const std::string& name, const std::string& password) {
  return {{"action", "create"}, {"Username", name}, {"Password", PasswordDigest(password)}};
}

httplib::Params BackendPostTest::Delete(const std::string& name, const std::string& password) {
  return {{"action", "delete"}, {"Username", name}, {"Password", PasswordDigest(password)}};
}

bool BackendPostTest::Reply::readable() const {
  // The order matters: contains() comes before the lookup, because reading a missing key of a
  // const object is undefined.
  return status == 200 && json.is_object() && json.contains("success") && json["success"].is_boolean() &&
         json.contains("message") && json["message"].is_string();
}

}  // namespace peers
