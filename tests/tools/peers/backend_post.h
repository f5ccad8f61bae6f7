#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/peers_test.h"

namespace peers {

// The loopback peers' backend scripts, posted to as any client would.
class BackendPostTest : public test_support::PeersTest {
 protected:
  // readable(): HTTP 200 and an operation reply with a boolean "success" and a text "message".
  struct Reply {
    int status = 0;  // 0: no reply at all
    nlohmann::json json;

    bool readable() const;
    // False and empty unless the reply is readable.
    bool success() const { return readable() && json["success"].get<bool>(); }
    std::string message() const { return readable() ? json["message"].get<std::string>() : std::string(); }
  };

  // One form post to the script on a client of its own (safe from any thread).
  Reply Post(const std::string& script, const httplib::Params& form);
  // The operation reply's success, after checking that the reply is one.
  bool Succeeds(const std::string& script, const httplib::Params& form);

  static httplib::Params Login(const std::string& name, const std::string& password);
  static httplib::Params Create(const std::string& name, const std::string& password);
  static httplib::Params Delete(const std::string& name, const std::string& password);
};

}  // namespace peers
