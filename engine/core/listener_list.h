#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine::detail {

// What makes two registrations "the same handler": owner address plus a comparable key
// (the member or free function pointer), of one type.
struct ListenerKey {
  const void* owner = nullptr;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 16> bytes{};

  template <class Key>
  static ListenerKey Of(const void* owner, Key key) {
    static_assert(sizeof(Key) <= 16 && std::is_trivially_copyable_v<Key>);
    ListenerKey result{owner, &typeid(Key), {}};
    std::memcpy(result.bytes.data(), &key, sizeof(Key));
    return result;
  }
  bool operator==(const ListenerKey& other) const {
    return owner == other.owner && type == other.type && bytes == other.bytes;
  }
};

// Listeners in subscription order, held by value in one array. A raise walks the listeners present
// when it began (the first `count` entries; additions go after them): those added during it are
// not called, those removed during it are skipped (they are only marked until no raise is under
// way), and so are those whose owning engine object has been destroyed. Exceptions from listeners
// reach the raiser.
//
// A member or free function listener is called through a thunk that reads the function from the
// listener's key, so a raise makes one indirect call per listener and allocates nothing; other
// callables are held apart, where a listener added during a raise cannot move them.
template <class... Args>
class ListenerList {
 public:
  ListenerList() = default;
  // A copy holds the same registrations; owners inside an object hierarchy being copied are those
  // of the copy.
  ListenerList(const ListenerList& other) {
    for (const auto& listener : other.listeners_) {
      if (!listener.removed) listeners_.push_back(listener.Copy());
    }
  }
  ListenerList& operator=(const ListenerList&) = delete;

  template <class Owner, class Method>
  void AddMember(Owner& owner, Method method) {
    static_assert(std::is_invocable_v<Method, Owner&, Args...>, "the method must take the event's arguments");
    Listener listener(ListenerKey::Of(&owner, method), &CallMember<Owner, Method>);
    if constexpr (std::is_base_of_v<Object, Owner>) listener.Target(owner);
    listeners_.push_back(std::move(listener));
  }
  template <class Owner, class F>
  void AddOwned(Owner& owner, F&& handler) {
    Listener listener(ListenerKey{&owner, nullptr, {}}, &CallHeld);
    listener.held = std::make_unique<Held>(std::forward<F>(handler));
    if constexpr (std::is_base_of_v<Object, Owner>) listener.Target(owner);
    listeners_.push_back(std::move(listener));
  }
  void AddFunction(void (*function)(Args...)) {
    listeners_.emplace_back(ListenerKey::Of(nullptr, function), &CallFunction);
  }
  template <class F>
  void AddFree(F&& handler) {
    Listener listener(ListenerKey{}, &CallHeld);
    listener.held = std::make_unique<Held>(std::forward<F>(handler));
    listeners_.push_back(std::move(listener));
  }

  // Removes every registration with that identity.
  void Remove(const ListenerKey& key) {
    RemoveWhere([&](const Listener& listener) { return listener.key == key; });
  }
  // Removes every registration of the owner, whatever its handler.
  void RemoveOwner(const void* owner) {
    if (!owner) return;
    RemoveWhere([&](const Listener& listener) { return listener.key.owner == owner; });
  }
  void Clear() {
    RemoveWhere([](const Listener&) { return true; });
  }

  void Raise(Args... args) {
    ++raising_;
    struct Done {
      ListenerList* list;
      ~Done() {
        if (--list->raising_ == 0) list->Compact();
      }
    } done{this};
    // Listeners may add others (which can move the array), so each one is looked up afresh. Owners
    // live apart from each other, so the raise asks for the one a few listeners ahead while it
    // calls this one.
    constexpr std::size_t kPrefetchAhead = 4;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      if (i + kPrefetchAhead < count) {
        if (Object* ahead = HandleTable::Resolve(listeners_[i + kPrefetchAhead].target)) __builtin_prefetch(ahead);
      }
      Listener& listener = listeners_[i];
      if (listener.removed) continue;
      Object* target = nullptr;
      if (listener.checksTarget) {
        target = HandleTable::Resolve(listener.target);
        if (!target) {
          listener.removed = true;
          hasRemoved_ = true;
          continue;
        }
      }
      listener.call(listener, target, args...);
    }
  }

  std::size_t size() const {
    std::size_t live = 0;
    for (const auto& listener : listeners_) live += listener.removed ? 0 : 1;
    return live;
  }

 private:
  struct Listener;
  using Held = std::function<void(Args...)>;
  // Reads what it needs from the listener before it calls game code, which may move the listener.
  using Call = void (*)(const Listener&, Object* target, Args...);

  struct Listener {
    Listener(const ListenerKey& key, Call call) : key(key), call(call) {}

    ListenerKey key;
    Call call;
    // The owning engine object, when there is one: the listener is skipped once it is gone.
    HandleTable::Handle target{};
    bool checksTarget = false;
    bool removed = false;
    std::unique_ptr<Held> held;

    void Target(const Object& owner) {
      target = HandleOf(owner);
      checksTarget = true;
    }
    Listener Copy() const {
      Listener copy(key, call);
      copy.target = CloneRemap::active() ? CloneRemap::Map(target) : target;
      copy.checksTarget = checksTarget;
      if (held) copy.held = std::make_unique<Held>(*held);
      return copy;
    }
  };

  template <class Owner, class Method>
  static void CallMember(const Listener& listener, Object* target, Args... args) {
    Method method;
    std::memcpy(&method, listener.key.bytes.data(), sizeof(Method));
    Owner* owner;
    if constexpr (std::is_base_of_v<Object, Owner>) {
      owner = static_cast<Owner*>(target);
    } else {
      owner = static_cast<Owner*>(const_cast<void*>(listener.key.owner));
    }
    (owner->*method)(args...);
  }
  static void CallFunction(const Listener& listener, Object*, Args... args) {
    void (*function)(Args...);
    std::memcpy(&function, listener.key.bytes.data(), sizeof(function));
    function(args...);
  }
  static void CallHeld(const Listener& listener, Object*, Args... args) {
    Held& held = *listener.held;
    held(args...);
  }

  template <class Predicate>
  void RemoveWhere(Predicate matches) {
    for (auto& listener : listeners_) {
      if (matches(listener)) {
        listener.removed = true;
        hasRemoved_ = true;
      }
    }
    if (raising_ == 0) Compact();
  }
  void Compact() {
    if (!std::exchange(hasRemoved_, false)) return;
    std::erase_if(listeners_, [](const Listener& listener) { return listener.removed; });
  }

  std::vector<Listener> listeners_;
  int raising_ = 0;
  bool hasRemoved_ = false;
};

}  // namespace engine::detail
