/*
 * Loads the scripts up front, then runs them one after another, with next_ as the index of the
 * current one and playing_ set while it runs.
 */
#include "apps/game/mode_pilot.h"

#include <fstream>
#include <sstream>

#include "content/build_list.h"
#include "engine/core/scene_manager.h"

namespace {

bool AtMenu() { return engine::SceneManager::GetActiveScene().buildIndex() == content::kMainMenuScene; }

}  // namespace

std::optional<ModePilot> ModePilot::Load(const std::vector<std::string>& modes, const std::filesystem::path& resources,
                                         std::vector<std::string>& errors) {
  std::vector<std::vector<PlayStep>> scripts;
  for (const std::string& mode : modes) {
    const std::filesystem::path path = resources / "plays" / (mode + ".play");
    std::ifstream file(path);
    if (!file) {
      errors.push_back("the mode " + mode + " has no script at " + path.string());
      // Goes on to the next mode so that one run reports the faults of all the scripts.
      continue;
    }
    std::ostringstream text;
    text << file.rdbuf();
    PlayScript script = ParsePlayScript(text.str());
    for (const std::string& error : script.errors) errors.push_back(path.string() + ", " + error);
    scripts.push_back(std::move(script.steps));
  }
  if (!errors.empty()) return std::nullopt;
  return ModePilot(std::move(scripts));
}

ModePilot::Outcome ModePilot::Act(float frameTime) {
  if (playing_) {
    // A finished script still holds its place until the menu is back.
    if (!playing_->Act(frameTime) || !AtMenu()) return Outcome::Playing;
    playing_.reset();
    ++next_;
  }
  if (next_ == scripts_.size()) return Outcome::Done;
  // Only created here; its first step runs on the next call. An empty list has already returned
  // Done above.
  if (AtMenu()) playing_.emplace(scripts_[next_]);
  return Outcome::Playing;
}
