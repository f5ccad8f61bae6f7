#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/runtime_module.h"

// The components of the kinds the transcript views watch, kept as the engine enables and destroys
// them, so that a view reads what it watches without scanning the hierarchy every frame. What it
// answers is what a find by kind over the active objects answers, save for a behaviour that has
// never been enabled (the views watch none that starts disabled).
class WatchedComponents final : public engine::RuntimeModule {
 public:
  // Those of the kind that exist already join at once.
  template <class T>
  void Watch();

  // The first active one of the kind in hierarchy order, as FindObjectOfType<T>() finds it.
  template <class T>
  engine::Ref<T> First() const;
  // Every active one of the kind in hierarchy order, as FindObjectsOfType<T>() finds them.
  template <class T>
  std::vector<engine::Ref<T>> All() const;

  void OnComponentEnabled(engine::Component& component) override;
  void OnComponentDestroyed(engine::Component& component) override;

 private:
  struct Kind {
    std::type_index type;
    bool (*matches)(const engine::Component&);
    std::vector<engine::Ref<engine::Component>> members;
  };
  Kind* KindOf(std::type_index type);
  const Kind* KindOf(std::type_index type) const;
  void Join(Kind& kind, engine::Component& component);
  // The members of the kind on active objects, in hierarchy order (none for a kind not watched).
  std::vector<engine::Component*> Active(std::type_index type) const;

  std::vector<Kind> kinds_;
};

// The current runtime's watch list, watching the kinds named.
template <class... Kinds>
WatchedComponents& WatchKinds() {
  auto& watched = engine::Runtime::Current().Module<WatchedComponents>();
  (watched.Watch<Kinds>(), ...);
  return watched;
}

template <class T>
void WatchedComponents::Watch() {
  if (KindOf(typeid(T))) return;
  kinds_.push_back({typeid(T), [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, {}});
  for (const engine::Ref<T>& found : engine::FindObjectsOfType<T>(true)) Join(kinds_.back(), *found);
}

template <class T>
engine::Ref<T> WatchedComponents::First() const {
  const std::vector<engine::Component*> active = Active(typeid(T));
  return active.empty() ? engine::Ref<T>() : engine::Ref<T>(dynamic_cast<T*>(active.front()));
}

template <class T>
std::vector<engine::Ref<T>> WatchedComponents::All() const {
  std::vector<engine::Ref<T>> all;
  for (engine::Component* component : Active(typeid(T))) all.emplace_back(dynamic_cast<T*>(component));
  return all;
}
