#include "apps/game/game_options.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> ReadPasswordFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::string line;
  if (!file || !std::getline(file, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

ParsedOptions ParseGameOptions(int argc, char** argv) {
  GameOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--fast") {
      options.realTime = false;
      continue;
    }
    if (flag == "--register") {
      options.registerFirst = true;
      continue;
    }
    if (i + 1 >= argc) return {std::nullopt, "\"" + std::string(flag) + "\" needs a value"};
    const std::string_view value = argv[++i];
    if (flag == "--backend") {
      options.backendRoot = value;
    } else if (flag == "--guest-password-file" || flag == "--password-file") {
      const std::optional<std::string> password = ReadPasswordFile(value);
      if (!password || password->empty()) return {std::nullopt, "no password in " + std::string(value)};
      (flag == "--password-file" ? options.password : options.guestPassword) = *password;
    } else if (flag == "--remote-config") {
      options.remoteConfig = value;
    } else if (flag == "--user") {
      options.userName = value;
    } else if (flag == "--data") {
      options.dataFolder = value;
    } else if (flag == "--input") {
      options.inputScript = value;
    } else if (flag == "--frames") {
      const std::optional<int> frames = ParseNumber<int>(value);
      if (!frames || *frames < 0) return {std::nullopt, "--frames takes a whole number of 0 or more"};
      options.maxFrames = *frames;
    } else if (flag == "--frame-step") {
      const std::optional<double> step = ParseNumber<double>(value);
      if (!step || !(*step > 0.0)) return {std::nullopt, "--frame-step takes a number of seconds above 0"};
      options.frameStep = *step;
    } else {
      return {std::nullopt, "unknown flag \"" + std::string(flag) + "\""};
    }
  }
  if (options.userName.empty() != options.password.empty()) {
    return {std::nullopt, "--user and --password-file go together"};
  }
  if (options.registerFirst && options.userName.empty()) return {std::nullopt, "--register needs --user"};
  return {options, {}};
}
