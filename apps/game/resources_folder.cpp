/*
 * Builds the candidate list from the running binary's own path, read through Linux's
 * /proc/self/exe; a failed read throws.
 */
#include "apps/game/resources_folder.h"

std::vector<std::filesystem::path> DefaultResourcesFolders() {
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  return {executable.parent_path() / "resources", std::filesystem::path(GAME_RESOURCES_INSTALL_DIR)};
}
