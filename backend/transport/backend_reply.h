#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/json/json_value.h"

namespace Drennic {

// An operation reply read by the standard test: a transport error fails with its text; a body
// that is not a JSON object fails with empty text; "success" must read as the boolean true.
struct OperationReply {
  bool success = false;
  // The transport's error, else the text of a present, non-null "message" on failure.
  std::string error;
  // The text of a present, non-null "message", whatever the success: the payload on success.
  std::optional<std::string> message;
};

OperationReply ReadOperationReply(std::string_view text, std::string_view transportError);

// The account carried as JSON text in a successful reply's "message": an object whose "Id"
// reads as an integer above 0. Sign-ins accept no other.
std::optional<JsonTable> AccountIn(const OperationReply& reply);
// The failure of a sign-in whose reply reads as success without such an account.
inline constexpr std::string_view kInvalidAccountInReply = "Invalid account in reply";

// A list reply: "total", "pages" and "results". `readable` only when the transport reported no
// error and the body is an object whose "total" (and "pages", when present) read as integers;
// otherwise both counts are 0 and there are no results.
struct ListReply {
  bool readable = false;
  std::int32_t total = 0;
  std::int32_t pages = 0;
  // The elements of "results" that are objects.
  std::vector<JsonTable> results;
};

ListReply ReadListReply(std::string_view text, std::string_view transportError);
// The same for a body already read as an object.
ListReply ListReplyOf(const JsonTable& object);

// A list as the mail, news, group, match, tournament, user-file and inventory requests read it:
// the objects of "results", with "total" and "pages" read as integers when present (0 when
// absent). The error is the transport's; without one, a body that is not an object whose
// "results" is an array, or whose counts are not integers, is "Invalid list reply". On any error
// the list is empty and both counts are 0.
struct ResultList {
  std::vector<JsonTable> results;
  std::int32_t total = 0;
  std::int32_t pages = 0;
  std::string error;
};

inline constexpr std::string_view kInvalidListReply = "Invalid list reply";

ResultList ReadResultList(std::string_view text, std::string_view transportError);

// The objects of "results" when the transport reported no error and the body is an object whose
// "results" is an array; none otherwise.
std::optional<std::vector<JsonTable>> ResultsIn(std::string_view text, std::string_view transportError);

}  // namespace Drennic
