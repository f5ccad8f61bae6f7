#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"
#include "foundation/kit/claim_instance.h"

namespace KORVEX {

// The base of scene components of which only one may live: the first one created while none is
// kept becomes `instance`; a later one removes itself (the component only: its object and the
// object's other components stay). The instance is not kept across scene loads; a subclass that
// wants that does it itself. Subclasses that override Awake or OnDestroy call these first.
template <class T>
class SimpleSingleton : public engine::Behaviour {
 public:
  static engine::Ref<T> instance() { return m_instance.get(); }

  bool _logDebugInfo = false;

  void Awake() override {
    if (ClaimInstance(m_instance, static_cast<T&>(*this), Refused::Component)) return;
    if (_logDebugInfo) {
      engine::Log::Error(
          "[Singleton] Trying to instantiate a second instance of singleton class {}. Destroying "
          "secondary component.",
          kindName());
    }
  }

  void OnDestroy() override {
    if (m_instance.get().get() == this) m_instance = engine::Ref<T>();
  }

 protected:
  SimpleSingleton() = default;
  SimpleSingleton(const SimpleSingleton&) = default;

 private:
  // One slot per closed type; a Ref, so a destroyed instance reads as none.
  static inline engine::Resettable<engine::Ref<T>> m_instance;
};

}  // namespace KORVEX
