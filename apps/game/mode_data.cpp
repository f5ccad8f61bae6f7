/*
 * Checks the data files of the requested modes before play, through a table that pairs a mode with
 * its check. Each check returns a message or nothing, and ModeDataProblems gathers the messages.
 */
#include "apps/game/mode_data.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "casino/videopoker/pay_table.h"
#include "engine/core/data_asset.h"
#include "engine/core/resource_files.h"
#include "engine/core/resources.h"
#include "engine/data/data_error.h"

namespace {

using Game::Scripts::XML::XMLManager;

// Without its pay table the poker table would pay nothing and offer no bets.
std::optional<std::string> PayTableProblem() {
  // Looked up before loading so that a missing file and an unreadable one get different messages.
  const std::filesystem::path file = engine::ResourceFile(XMLManager::kResource);
  if (file.empty()) {
    return "no pay table \"" + std::string(XMLManager::kResource) + "\" in " + engine::ResourcesFolder().string();
  }
  const auto table = engine::Resources::Load<engine::TextAsset>(XMLManager::kResource);
  if (!table) return "the pay table " + file.string() + " cannot be read";
  try {
    // A table that parses but has no rows counts as damaged, just like one that makes the reader
    // throw DataError.
    if (Game::Scripts::Poker::ReadPayTable(table->text()).empty()) {
      return "the pay table " + file.string() + " is damaged: it has no rows";
    }
  } catch (const engine::DataError& error) {
    return "the pay table " + file.string() + " is damaged: " + error.what();
  }
  return std::nullopt;
}

struct ModeData {
  const char* mode;
  std::optional<std::string> (*problem)();
};

// A mode without an entry here passes unchecked.
const ModeData kModeData[] = {{"poker", PayTableProblem}};

}  // namespace

std::vector<std::string> ModeDataProblems(const std::vector<std::string>& modes) {
  std::vector<std::string> problems;
  for (const ModeData& data : kModeData) {
    // Walking the table rather than the request runs a check once even if its mode is named twice.
    if (std::find(modes.begin(), modes.end(), data.mode) == modes.end()) continue;
    if (std::optional<std::string> problem = data.problem()) problems.push_back(std::move(*problem));
  }
  return problems;
}
