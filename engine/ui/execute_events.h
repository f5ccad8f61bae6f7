#pragma once

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/call_game_code.h"
#include "engine/core/scene_object.h"

namespace engine {

// Delivery of UI events to the handler interfaces of components. Only components that are
// active and enabled receive events; each handler call is a game-code boundary (an exception is
// logged and the next handler runs).
class ExecuteEvents {
 public:
  // Calls the handler on every receiving component of `target`; answers whether there was one.
  template <class Handler, class Data>
  static bool Execute(SceneObject& target, void (Handler::*method)(Data&), Data& eventData, std::string_view what);

  // The first object from `target` up its parents with a receiving component, or none.
  template <class Handler>
  static SceneObject* GetEventHandler(SceneObject* target);

  // Executes on the first object up the parent chain that handles the event; answers it.
  template <class Handler, class Data>
  static SceneObject* ExecuteHierarchy(SceneObject* target, void (Handler::*method)(Data&), Data& eventData,
                                       std::string_view what);

 private:
  template <class Handler>
  static bool Receives(const Component& component);
  static SceneObject* ParentOf(const SceneObject& object);
};

template <class Handler>
bool ExecuteEvents::Receives(const Component& component) {
  if (!dynamic_cast<const Handler*>(&component)) return false;
  if (auto* behaviour = dynamic_cast<const Behaviour*>(&component)) {
    return behaviour->isActiveAndEnabled();
  }
  return component.sceneObject().activeInHierarchy();
}

template <class Handler, class Data>
bool ExecuteEvents::Execute(SceneObject& target, void (Handler::*method)(Data&), Data& eventData,
                            std::string_view what) {
  // Handlers may add or remove components, so the receivers are collected first.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : target.components()) {
    if (Receives<Handler>(*component)) receivers.emplace_back(*component);
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.get();
    if (!component) continue;
    auto* handler = dynamic_cast<Handler*>(component);
    CallGameCode(what, component, [&] { (handler->*method)(eventData); });
  }
  return !receivers.empty();
}

template <class Handler>
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* target) {
  for (SceneObject* at = target; at; at = ParentOf(*at)) {
    for (const auto& component : at->components()) {
      if (Receives<Handler>(*component)) return at;
    }
  }
  return nullptr;
}

template <class Handler, class Data>
SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* target, void (Handler::*method)(Data&), Data& eventData,
                                             std::string_view what) {
  SceneObject* handler = GetEventHandler<Handler>(target);
  if (handler) Execute(*handler, method, eventData, what);
  return handler;
}

inline SceneObject* ExecuteEvents::ParentOf(const SceneObject& object) {
  Ref<Transform> parent = object.transform().parent();
  return parent ? &parent->sceneObject() : nullptr;
}

}  // namespace engine
