#pragma once

#include <string>
#include <string_view>

#include "backend/json/json_value.h"
#include "engine/text/date_time.h"

namespace Drennic {

// The client's protocol version, compared with the server's in the server-information log line.
inline constexpr std::string_view DRENNIC_VERSION = "2.1.8";

// What "server.php" answers to "info".
struct DrennicServerInfo {
  DrennicServerInfo() = default;
  // "Version", "Time" in the date form, and "Settings": the JSON text of an object inside a string.
  explicit DrennicServerInfo(const JsonTable& table);

  std::string version;
  engine::DateTime time;  // the minimum date until a reply sets it
  JsonTable settings;

  // "[Drennic Server Info] Version: 2.1.8 (match) | Time: <short date> <short time>", in the
  // current culture; the versions are compared as texts, not as numbers.
  std::string ToString() const;
};

}  // namespace Drennic
