#pragma once

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_reset.h"
#include "scripting/core/full_type_name.h"

namespace Velmora::Core {

// The base of the framework's managers: one instance per T (the concrete manager), found in the
// loaded scenes or made on the first Instance() read. A made one lives on an object named
// "<full dotted name of T>(singleton)" that survives scene loads unless ShouldNotDestroyOnLoad()
// says otherwise; one placed in a scene by hand is used as it is. Once the application quits,
// nothing is found or made any more. Every static of it returns to its start with each Runtime.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  // The instance, found or made when none is held; absent only once quitting has begun.
  static engine::Ref<T> Instance() {
    if (instance_.get() || isExiting()) return instance_;
    instance_ = engine::FindObjectOfType<T>();
    if (instance_.get()) return instance_;
    engine::SceneObject& object = engine::CreateObject(fmt::format("{0}(singleton)", FullTypeName<T>()));
    T& made = object.AddComponent<T>();
    instance_ = made;
    Singleton& base = made;
    base.OnCreate();
    if (base.ShouldNotDestroyOnLoad()) engine::DontDestroyOnLoad(object);
    return instance_;
  }
  // Only makes sure the instance exists.
  void WakeUp() {}
  static bool isExiting() { return IS_EXITING.get() || engine::Application::isQuitting(); }

  // A manager that hears the quit itself calls this one too.
  void OnApplicationQuit() override { IS_EXITING = true; }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = default;

  // Runs once on an instance this base made, after it was added to its object.
  virtual void OnCreate() {}
  virtual bool ShouldNotDestroyOnLoad() { return true; }

 private:
  static inline engine::Resettable<engine::Ref<T>> instance_;
  static inline engine::Resettable<bool> IS_EXITING{false};
};

}  // namespace Velmora::Core
