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

// Listeners in subscription order. A raise walks the listeners present when it began: those added
// during it are not called, those removed during it are skipped, and so are those whose owning
// engine object has been destroyed. Exceptions from listeners reach the raiser.
template <class... Args>
class ListenerList {
 public:
  ListenerList() = default;
  // A copy holds the same registrations; owners inside an object hierarchy being copied are those
  // of the copy.
  ListenerList(const ListenerList& other) {
    for (const auto& listener : other.listeners_) {
      if (!listener->removed) listeners_.push_back(std::make_unique<Listener>(*listener));
    }
  }
  ListenerList& operator=(const ListenerList&) = delete;

  template <class Owner, class Method>
  void AddMember(Owner& owner, Method method) {
    static_assert(std::is_invocable_v<Method, Owner&, Args...>, "the method must take the event's arguments");
    auto key = ListenerKey::Of(&owner, method);
    if constexpr (std::is_base_of_v<Object, Owner>) {
      Append(key, Ref<Object>(owner), true,
             [method](Object* target, Args... args) { (static_cast<Owner*>(target)->*method)(args...); });
    } else {
      Owner* raw = &owner;
      Append(key, {}, false, [raw, method](Object*, Args... args) { (raw->*method)(args...); });
    }
  }
  template <class Owner, class F>
  void AddOwned(Owner& owner, F&& handler) {
    ListenerKey key{&owner, nullptr, {}};
    Ref<Object> target;
    if constexpr (std::is_base_of_v<Object, Owner>) target = Ref<Object>(owner);
    Append(key, std::move(target), std::is_base_of_v<Object, Owner>,
           [handler = std::forward<F>(handler)](Object*, Args... args) mutable { handler(args...); });
  }
  void AddFunction(void (*function)(Args...)) {
    Append(ListenerKey::Of(nullptr, function), {}, false, [function](Object*, Args... args) { function(args...); });
  }
  template <class F>
  void AddFree(F&& handler) {
    Append(ListenerKey{}, {}, false,
           [handler = std::forward<F>(handler)](Object*, Args... args) mutable { handler(args...); });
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
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      Listener& listener = *listeners_[i];
      if (listener.removed) continue;
      Object* target = nullptr;
      if (listener.checksTarget) {
        target = listener.target.get();
        if (!target) {
          listener.removed = true;
          hasRemoved_ = true;
          continue;
        }
      }
      listener.call(target, args...);
    }
  }

  std::size_t size() const {
    std::size_t live = 0;
    for (const auto& listener : listeners_) live += listener->removed ? 0 : 1;
    return live;
  }

 private:
  struct Listener {
    ListenerKey key;
    Ref<Object> target;
    bool checksTarget = false;
    bool removed = false;
    std::function<void(Object*, Args...)> call;
  };

  void Append(ListenerKey key, Ref<Object> target, bool checksTarget, std::function<void(Object*, Args...)> call) {
    listeners_.push_back(
        std::make_unique<Listener>(Listener{key, std::move(target), checksTarget, false, std::move(call)}));
  }
  template <class Predicate>
  void RemoveWhere(Predicate matches) {
    for (auto& listener : listeners_) {
      if (matches(*listener)) {
        listener->removed = true;
        hasRemoved_ = true;
      }
    }
    if (raising_ == 0) Compact();
  }
  void Compact() {
    if (!std::exchange(hasRemoved_, false)) return;
    std::erase_if(listeners_, [](const auto& listener) { return listener->removed; });
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  int raising_ = 0;
  bool hasRemoved_ = false;
};

}  // namespace engine::detail
