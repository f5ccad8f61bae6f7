/*
 * Fills the server information from a reply table and renders it as one line that also rates the
 * server's version against the client's.
 */
#include "backend/records/drennic_server_info.h"

#include "backend/json/backend_json_extensions.h"
#include "backend/records/backend_date.h"
#include "engine/text/casing.h"

namespace Drennic {
namespace {

std::string VersionComparison(std::string_view version) {
  // Text order goes character by character: "2.1.10" counts as lower than "2.1.8", because '1'
  // sorts before '8'.
  const int order = engine::CompareText(version, DRENNIC_VERSION);
  if (order < 0) return "lower: " + std::string(DRENNIC_VERSION);
  if (order > 0) return "greater: " + std::string(DRENNIC_VERSION);
  return "match";
}

}  // namespace

DrennicServerInfo::DrennicServerInfo(const JsonTable& table) {
  if (const JsonValue* value = FindValue(table, "Version")) version = TextOf(*value);
  if (const JsonValue* value = FindValue(table, "Time")) {
    // Unreadable text keeps the earlier time, whereas unreadable "Settings" below become an empty
    // table.
    if (const std::optional<engine::DateTime> read = ReadBackendDate(TextOf(*value))) time = *read;
  }
  if (const JsonValue* value = FindValue(table, "Settings")) {
    settings = TableOf(*value).value_or(JsonTable{});
  }
}

std::string DrennicServerInfo::ToString() const {
  return "[Drennic Server Info] Version: " + version + " (" + VersionComparison(version) +
         ") | Time: " + time.ToText("d") + " " + time.ToText("t");
}

}  // namespace Drennic
