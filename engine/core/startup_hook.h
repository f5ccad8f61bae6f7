#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Code a library runs once in every Runtime before that Runtime's first scene load, to make what
// must exist before any scene object awakes (managers that survive loads, global state).
//
// When: at the start of the first scene load the Runtime carries out (in the scene-activation
// phase of the frame that loads a scene of the build list), before the scenes it replaces go and
// before the new scene is built, so the loaded scene's objects awake after every hook. Hooks run in
// registration order; one registered by a hook runs in the same pass. Objects a hook makes go to
// the active scene and are destroyed by a single load unless moved to the persistent one
// (DontDestroyOnLoad). A Runtime that never loads a scene runs none. A hook registered once its
// Runtime's first load has begun runs at once, with a warning. An exception from a hook is logged
// as an error and the next one runs.
//
// The hook is registered while this object lives and kept across Runtimes (no Runtime reset
// clears it). A library keeps one at namespace scope, in a file that the program links anyway
// (one whose other code is used), since a linker drops unused files of a static library:
//   const engine::StartupHook kMakeSaveManager("save manager", [] { SaveLoadManager::WakeUp(); });
class StartupHook {
 public:
  StartupHook(std::string name, std::function<void()> run);
  ~StartupHook();
  StartupHook(const StartupHook&) = delete;
  StartupHook& operator=(const StartupHook&) = delete;

  const std::string& name() const { return name_; }

 private:
  friend struct StartupHooks;
  std::string name_;
  std::function<void()> run_;
  // Registration order, from 1.
  std::uint64_t order_;
};

namespace detail {
// The first load of the current Runtime calls it: runs every hook this Runtime has not run yet.
void RunStartupHooks();
}  // namespace detail

}  // namespace engine
