#include "engine/core/startup_hook.h"

#include <algorithm>
#include <vector>

#include "engine/core/call_game_code.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"

namespace engine {

struct StartupHooks {
  // In registration order. Built on first use, so hooks registered while statics are initialised
  // find it, and it outlives them.
  static std::vector<StartupHook*>& All() {
    static std::vector<StartupHook*> hooks;
    return hooks;
  }
  static inline std::uint64_t lastOrder = 0;

  static void Run(StartupHook& hook, detail::World& world) {
    world.startupHooksRunUpTo = hook.order_;
    CallGameCode("Start-up hook " + hook.name_, nullptr, [&] { hook.run_(); });
  }

  static void RunPending(detail::World& world) {
    // Looked up afresh after each hook: a hook may register or drop others.
    for (;;) {
      const std::vector<StartupHook*>& hooks = All();
      auto next = std::find_if(hooks.begin(), hooks.end(),
                               [&](const StartupHook* hook) { return hook->order_ > world.startupHooksRunUpTo; });
      if (next == hooks.end()) return;
      Run(**next, world);
    }
  }
};

StartupHook::StartupHook(std::string name, std::function<void()> run)
    : name_(std::move(name)), run_(std::move(run)), order_(++StartupHooks::lastOrder) {
  StartupHooks::All().push_back(this);
  if (!Runtime::Exists()) return;
  detail::World& world = detail::CurrentWorld();
  if (!world.startupHooksDone) return;
  Log::Warning("Start-up hook {} was registered after the first scene load began; it runs now", name_);
  StartupHooks::Run(*this, world);
}

StartupHook::~StartupHook() { std::erase(StartupHooks::All(), this); }

namespace detail {

void RunStartupHooks() {
  World& world = CurrentWorld();
  if (world.startupHooksDone) return;
  StartupHooks::RunPending(world);
  world.startupHooksDone = true;
}

}  // namespace detail
}  // namespace engine
