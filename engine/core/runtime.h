#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/runtime_module.h"
#include "engine/text/date_time.h"

namespace engine {

namespace detail {
class World;
}

// The engine instance: objects, scenes, routines, time and modules. One exists at a time and the
// engine's free functions and statics talk to it. Constructing one resets every registered static
// state (StaticReset) first. Destroying it frees every object without calling game code.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Throws std::logic_error when there is none.
  static Runtime& Current();
  static bool Exists();

  // The module of type T, created on first use (T must be default-constructible).
  template <class T>
  T& Module() {
    static_assert(std::is_base_of_v<RuntimeModule, T>);
    if (RuntimeModule* found = FindModule(typeid(T))) return static_cast<T&>(*found);
    return static_cast<T&>(AddModule(typeid(T), std::make_unique<T>()));
  }
  // The module of type T if one was created, else nullptr.
  template <class T>
  T* FindModule() const {
    return static_cast<T*>(FindModule(typeid(T)));
  }

  // Test and application control of the frame clock. Each frame advances real time by the frame
  // step (default 1/60 s) and game time by that times the time scale.
  void Step();
  void StepFrames(int frames);
  // As many whole frame steps as fit, then one shorter frame for the rest.
  void AdvanceSeconds(double seconds);
  void SetFrameStep(double seconds);
  double frameStep() const;

  // OnApplicationFocus / OnApplicationPause reach the components of active objects at once.
  void SetApplicationFocus(bool focused);
  void SetApplicationPause(bool paused);

  // The wall clock then reads `now` plus the real time that passes from here on.
  void SetWallClock(DateTime now);

  // True once a quit (Application::Quit) has been carried out; Step then does nothing.
  bool hasQuit() const;

  detail::World& world() { return *world_; }

 private:
  RuntimeModule* FindModule(std::type_index type) const;
  RuntimeModule& AddModule(std::type_index type, std::unique_ptr<RuntimeModule> module);

  std::unique_ptr<detail::World> world_;
};

}  // namespace engine
