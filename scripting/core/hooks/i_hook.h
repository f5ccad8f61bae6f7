#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"

namespace Velmora::Core::Hooks {

// A marker of a well-known object (the player, the camera). T is the hook class itself. The hook
// created last is the Instance (it reads absent once that one is destroyed, even while an earlier
// one lives); its Get caches the components found on its object.
template <class T>
class IHook : public engine::Behaviour {
 public:
  static engine::Ref<T> Instance() { return instance_; }

  // The first component of type C on the hook's object, or none. A found one is remembered; a
  // remembered one that was destroyed since is looked up again.
  template <class C>
  engine::Ref<C> Get() {
    engine::Ref<engine::Component>& cached = components_[std::type_index(typeid(C))];
    if (engine::Ref<C> found = cached.As<C>()) return found;
    engine::Ref<C> found = GetComponent<C>();
    cached = found;
    return found;
  }

  void Awake() override {
    instance_ = static_cast<T&>(*this);
    components_.clear();
  }

 protected:
  IHook() = default;
  IHook(const IHook&) = default;

 private:
  static inline engine::Resettable<engine::Ref<T>> instance_;
  std::unordered_map<std::type_index, engine::Ref<engine::Component>> components_;
};

}  // namespace Velmora::Core::Hooks
