#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/listener_list.h"

namespace engine {

// An event of scene content (0 or 1 argument): listeners that scene builders and templates bind
// (kept by copies of the object, pointing into the copy), then listeners that code adds at run
// time. Invoke calls the bound ones, then the run-time ones, each in the order added; the same
// listener may be added several times. A listener's exception reaches the invoker.
template <class... Args>
class SceneEvent {
  static_assert(sizeof...(Args) <= 1, "a scene event carries at most one argument");

 public:
  SceneEvent() = default;
  // A copy keeps the bound listeners, not the run-time ones.
  SceneEvent(const SceneEvent& other) : bound_(other.bound_) {}
  SceneEvent& operator=(const SceneEvent&) = delete;

  // For scene builders.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Bind(Owner& owner, Method method) { bound_.AddMember(owner, method); }
  template <class F>
  requires std::is_invocable_v<F&, Args...>
  void Bind(F&& handler) { bound_.AddFree(std::forward<F>(handler)); }

  // Run-time listeners.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void AddListener(Owner& owner, Method method) { runtime_.AddMember(owner, method); }
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void RemoveListener(Owner& owner, Method method) { runtime_.Remove(detail::ListenerKey::Of(&owner, method)); }
  template <class Owner, class F>
  requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
           std::is_invocable_v<F&, Args...>) void AddListener(Owner& owner, F&& handler) {
    runtime_.AddOwned(owner, std::forward<F>(handler));
  }
  template <class Owner>
  void RemoveListeners(const Owner& owner) {
    runtime_.RemoveOwner(&owner);
  }
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>>) void AddListener(F&& handler) {
    runtime_.AddFree(std::forward<F>(handler));
  }
  void AddListener(void (*function)(Args...)) { runtime_.AddFunction(function); }
  void RemoveListener(void (*function)(Args...)) { runtime_.Remove(detail::ListenerKey::Of(nullptr, function)); }
  // Every run-time listener, whoever added it; bound ones stay.
  void RemoveAllListeners() { runtime_.Clear(); }

  void Invoke(Args... args) {
    bound_.Raise(args...);
    runtime_.Raise(args...);
  }

  std::size_t boundListenerCount() const { return bound_.size(); }
  std::size_t runtimeListenerCount() const { return runtime_.size(); }

 private:
  detail::ListenerList<Args...> bound_;
  detail::ListenerList<Args...> runtime_;
};

}  // namespace engine
