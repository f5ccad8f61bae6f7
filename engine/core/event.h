#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/listener_list.h"
#include "engine/core/static_reset.h"

namespace engine {

// A typed channel, as a static or as an instance member:
//   static inline engine::Event<int> scoreChanged;
//   scoreChanged.Add(*this, &Hud::OnScoreChanged);   ...   scoreChanged.Remove(*this,
//   &Hud::OnScoreChanged);
// Raises are synchronous, in subscription order, over a snapshot (see ListenerList). The same
// handler added twice is called twice and one Remove takes both away. A listener whose owning
// engine object has been destroyed is skipped. A listener's exception reaches the raiser.
// Every Event drops its listeners when a Runtime is constructed; a copy starts without listeners.
// A named channel class derives it and adds nothing: class EventScoreChanged : public Event<int> {};
template <class... Args>
class Event : public ResetHook {
 public:
  Event() = default;
  Event(const Event&) : ResetHook() {}
  Event& operator=(const Event&) { return *this; }

  // A member function of the owner; identity is owner + method.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner& owner, Method method) { listeners_.AddMember(owner, method); }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(Owner& owner, Method method) { listeners_.Remove(detail::ListenerKey::Of(&owner, method)); }

  // A callable held for an owner (skipped once an engine-object owner is destroyed); only
  // RemoveAll(owner) takes it away. A lambda that captures an object is added this way, with
  // that object as owner.
  template <class Owner, class F>
  requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
           std::is_invocable_v<F&, Args...>) void Add(Owner& owner, F&& handler) {
    listeners_.AddOwned(owner, std::forward<F>(handler));
  }
  // Every registration of the owner.
  template <class Owner>
  void RemoveAll(const Owner& owner) {
    listeners_.RemoveOwner(&owner);
  }

  // A free function; identity is the function.
  void Add(void (*function)(Args...)) { listeners_.AddFunction(function); }
  void Remove(void (*function)(Args...)) { listeners_.Remove(detail::ListenerKey::Of(nullptr, function)); }
  // An ownerless callable, never skipped; only Clear takes it away. For callables that capture
  // nothing that can go away.
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>>) void Add(F&& handler) {
    listeners_.AddFree(std::forward<F>(handler));
  }

  // The listeners present get the arguments as they were at the raise; a raise to none copies
  // nothing.
  void Raise(const Args&... args) {
    if (!listeners_.none()) listeners_.Raise(args...);
  }
  void operator()(const Args&... args) { Raise(args...); }

  void Clear() { listeners_.Clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  bool empty() const { return listenerCount() == 0; }

  void Reset() override { listeners_.Clear(); }

 private:
  detail::ListenerList<Args...> listeners_;
};

}  // namespace engine
