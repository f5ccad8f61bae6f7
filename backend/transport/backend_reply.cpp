/*
 * Turns raw reply text into typed results, in four shapes that differ in how strict they are. Each
 * reader looks at the transport error first and parses the body only when there is none. Failures
 * come back as values: a false flag, an error text or an empty optional.
 */
#include "backend/transport/backend_reply.h"

#include "backend/json/backend_json_extensions.h"
#include "engine/text/number_parse.h"

namespace Drennic {
namespace {

// Elements that are not objects are dropped, so the result can be shorter than the list. The
// objects are copied and outlive the parsed body.
std::vector<JsonTable> ObjectsOf(const JsonList& list) {
  std::vector<JsonTable> objects;
  for (const JsonValue& element : list) {
    if (const JsonTable* object = element.AsTable()) objects.push_back(*object);
  }
  return objects;
}

}  // namespace

OperationReply ReadOperationReply(std::string_view text, std::string_view transportError) {
  OperationReply reply;
  if (!transportError.empty()) {
    reply.error = transportError;
    return reply;
  }
  const std::optional<JsonTable> object = hashtableFromJson(text);
  if (!object) return reply;
  if (const JsonValue* success = FindValue(*object, "success")) {
    reply.success = engine::TryParseBool(TextOf(*success)).value_or(false);
  }
  if (const JsonValue* message = FindValue(*object, "message")) reply.message = TextOf(*message);
  // A failure without a "message" leaves the error empty, so callers must test success and not the
  // error text.
  if (!reply.success) reply.error = reply.message.value_or("");
  return reply;
}

std::optional<JsonTable> AccountIn(const OperationReply& reply) {
  if (!reply.success || !reply.message) return std::nullopt;
  std::optional<JsonTable> account = hashtableFromJson(*reply.message);
  if (!account) return std::nullopt;
  const JsonValue* id = FindValue(*account, "Id");
  // An "Id" that does not read as an integer becomes 0 here and is refused by the same test as 0
  // or a negative one.
  if (!id || Int64Of(*id).value_or(0) <= 0) return std::nullopt;
  return account;
}

ListReply ReadListReply(std::string_view text, std::string_view transportError) {
  if (!transportError.empty()) return {};
  const std::optional<JsonTable> object = hashtableFromJson(text);
  return object ? ListReplyOf(*object) : ListReply{};
}

ListReply ListReplyOf(const JsonTable& object) {
  const JsonValue* total = FindValue(object, "total");
  const JsonValue* pages = FindValue(object, "pages");
  const std::optional<std::int32_t> totalCount = total ? Int32Of(*total) : std::nullopt;
  // A missing "pages" counts as 0, but one that is present and unreadable gives no value and
  // rejects the reply. "total" has no such default.
  const std::optional<std::int32_t> pageCount = pages ? Int32Of(*pages) : std::optional<std::int32_t>(0);
  if (!totalCount || !pageCount) return {};
  ListReply reply{true, *totalCount, *pageCount, {}};
  // Missing or non-array "results" still give a readable reply with its counts, unlike in
  // ReadResultList, where they are an error.
  if (const JsonValue* results = FindValue(object, "results")) {
    if (const JsonList* list = results->AsList()) reply.results = ObjectsOf(*list);
  }
  return reply;
}

ResultList ReadResultList(std::string_view text, std::string_view transportError) {
  ResultList invalid;
  invalid.error = transportError.empty() ? std::string(kInvalidListReply) : std::string(transportError);
  if (!transportError.empty()) return invalid;
  const std::optional<JsonTable> object = hashtableFromJson(text);
  if (!object) return invalid;
  const JsonValue* results = FindValue(*object, "results");
  const JsonList* list = results ? results->AsList() : nullptr;
  if (!list) return invalid;
  ResultList reply;
  for (const auto& [key, count] : {std::pair{"total", &reply.total}, std::pair{"pages", &reply.pages}}) {
    const JsonValue* value = FindValue(*object, key);
    if (!value) continue;
    const std::optional<std::int32_t> number = Int32Of(*value);
    // Returning the separate invalid reply discards a count already stored: with "total" 5 and an
    // unreadable "pages", the caller sees 0 for both.
    if (!number) return invalid;
    *count = *number;
  }
  reply.results = ObjectsOf(*list);
  return reply;
}

std::optional<std::vector<JsonTable>> ResultsIn(std::string_view text, std::string_view transportError) {
  if (!transportError.empty()) return std::nullopt;
  const std::optional<JsonTable> object = hashtableFromJson(text);
  if (!object) return std::nullopt;
  const JsonValue* results = FindValue(*object, "results");
  const JsonList* list = results ? results->AsList() : nullptr;
  if (!list) return std::nullopt;
  return ObjectsOf(*list);
}

}  // namespace Drennic
