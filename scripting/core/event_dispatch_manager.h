#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "scripting/core/i_action.h"
#include "scripting/core/singleton.h"

namespace Velmora::Core {

// Named events with the invoker as argument. Every name is first normalised (surrounding white
// space trimmed, each blank turned into "-", lower-cased), so "Door Opened " and "door-opened"
// are one event; any operation on a name not seen before adds an empty event under it.
class EventDispatchManager final : public Singleton<EventDispatchManager> {
  ENGINE_COMPONENT(EventDispatchManager)

 public:
  using Dispatcher = engine::Event<Target>;

  static std::string Normalize(std::string_view name);

  void Dispatch(std::string_view name, const Target& invoker) { DispatcherOf(name).Raise(invoker); }
  // A member of the owner, or a callable held for it (see engine::Event).
  template <class Owner, class Handler>
  void Subscribe(std::string_view name, Owner& owner, Handler handler) {
    DispatcherOf(name).Add(owner, handler);
  }
  template <class Owner, class Method>
  void Unsubscribe(std::string_view name, Owner& owner, Method method) {
    DispatcherOf(name).Remove(owner, method);
  }
  // The normalised names known so far.
  std::vector<std::string> GetSubscribedKeys() const;

 private:
  Dispatcher& DispatcherOf(std::string_view name) { return events_[Normalize(name)]; }

  std::map<std::string, Dispatcher> events_;
};

}  // namespace Velmora::Core
