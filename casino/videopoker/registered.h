#pragma once

#include <memory>

#include "engine/core/static_reset.h"

namespace Game::Scripts {

// The one registered instance of a video poker service. It lives for the Runtime: a later core
// finds the services of the first one and carries on with them.
template <class T>
class Registered {
 public:
  // Made on first use.
  static T& Instance() {
    auto& slot = slot_.get();
    if (!slot) slot = std::make_shared<T>();
    return *slot;
  }
  // A handle to the instance, made on first use; it expires with the Runtime that holds it.
  static std::weak_ptr<T> Handle() {
    Instance();
    return slot_.get();
  }
  // None when nothing is registered; makes nothing.
  static T* Find() { return slot_.get().get(); }
  static void Register(std::shared_ptr<T> instance) {
    if (!slot_.get()) slot_ = std::move(instance);
  }

 private:
  static inline engine::Resettable<std::shared_ptr<T>> slot_;
};

}  // namespace Game::Scripts
