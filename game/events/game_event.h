#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/event.h"

namespace SolvaneGames::Events {

// The base of the hub's named channel classes. engine::Event is final, so each channel class
// holds one and forwards to it; a channel resets with every Runtime like any engine event.
template <class... Args>
class GameEvent {
 public:
  template <class... Listener>
  void Add(Listener&&... listener) {
    event_.Add(std::forward<Listener>(listener)...);
  }
  template <class... Listener>
  void Remove(Listener&&... listener) {
    event_.Remove(std::forward<Listener>(listener)...);
  }
  template <class Owner>
  void RemoveAll(const Owner& owner) {
    event_.RemoveAll(owner);
  }

  void Raise(Args... args) { event_.Raise(std::forward<Args>(args)...); }
  void operator()(Args... args) { event_.Raise(std::forward<Args>(args)...); }

  std::size_t listenerCount() const { return event_.listenerCount(); }

 private:
  engine::Event<Args...> event_;
};

}  // namespace SolvaneGames::Events
