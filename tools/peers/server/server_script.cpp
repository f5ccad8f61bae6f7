/*
 * Registers the "info" and "ping" operations of server.php, each wrapped by checks.Signed. The
 * setters and Info share one mutex, so a reply cannot read a value while it is being replaced.
 */
#include "tools/peers/server/server_script.h"

#include <ctime>

#include "tools/peers/server/backend_script.h"

namespace peers {
namespace {

// localtime_r fills the caller's struct, so concurrent requests do not share the static buffer of
// localtime. A four-digit year gives 19 characters, which fit in the 32.
std::string LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

ServerScript::ServerScript(PeerRoutes& routes, const BackendChecks& checks) {
  AddBackendScript(routes, "server.php",
                   {{"info", checks.Signed([this](const auto&) { return Info(); })},
                    {"ping", checks.Signed([](const auto&) { return OperationReply(true, ""); })}});
}

void ServerScript::SetVersion(std::string version) {
  const std::lock_guard lock(mutex_);
  version_ = std::move(version);
}

void ServerScript::SetSettings(nlohmann::json settings) {
  const std::lock_guard lock(mutex_);
  settings_ = std::move(settings);
}

void ServerScript::SetTime(std::string time) {
  const std::lock_guard lock(mutex_);
  time_ = std::move(time);
}

nlohmann::json ServerScript::Info() {
  // value_or evaluates its argument either way, so the clock is read even when SetTime has fixed
  // the time.
  const std::lock_guard lock(mutex_);
  // The settings travel as JSON text inside a string.
  return {{"Version", version_}, {"Time", time_.value_or(LocalTimeNow())}, {"Settings", settings_.dump()}};
}

}  // namespace peers
