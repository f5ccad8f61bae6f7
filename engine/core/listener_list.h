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
};

// Listeners in subscription order. A raise walks the listeners present when it began (the first
// `count` entries; additions go after them): those added during it are not called, those removed
// during it are skipped (they are only marked until no raise is under way), and so are those whose
// owning engine object has been destroyed. Exceptions from listeners reach the raiser.
//
// What a raise reads lives apart from what only adding and removing read: one array of 32-byte
// calls (as large as a std::function) beside one of identities. A member or free function
// listener is called through a thunk that reads the function from its call entry, so a raise makes
// one indirect call per listener and allocates nothing; other callables (and members of owners
// that are no engine objects) are held apart, where a listener added during a raise cannot move
// them.
template <class... Args>
class ListenerList {
 public:
  ListenerList() = default;
  // A copy holds the same registrations; owners inside an object hierarchy being copied are those
  // of the copy.
  ListenerList(const ListenerList& other) {
    for (std::size_t i = 0; i < other.calls_.size(); ++i) {
      if (!other.calls_[i].call) continue;
      Identity identity = other.identities_[i].Copy();
      CallEntry entry = other.calls_[i];
      if (identity.held) entry.bytes = HeldBytes(*identity.held);
      if (entry.owner.generation != 0 && CloneRemap::active()) entry.owner = CloneRemap::Map(entry.owner);
      Push(entry, std::move(identity));
    }
  }
  ListenerList& operator=(const ListenerList&) = delete;

  template <class Owner, class Method>
  void AddMember(Owner& owner, Method method) {
    static_assert(std::is_invocable_v<Method, Owner&, Args...>, "the method must take the event's arguments");
    const ListenerKey key = ListenerKey::Of(&owner, method);
    if constexpr (std::is_base_of_v<Object, Owner>) {
      Push(CallEntry{&CallMember<Owner, Method>, HandleOf(owner), key.bytes}, Identity{key, nullptr});
    } else {
      auto* target = &owner;
      AddHeld({}, Identity{key, nullptr}, [target, method](Args... args) { (target->*method)(args...); });
    }
  }
  template <class Owner, class F>
  void AddOwned(Owner& owner, F&& handler) {
    HandleTable::Handle handle{};
    if constexpr (std::is_base_of_v<Object, Owner>) handle = HandleOf(owner);
    AddHeld(handle, Identity{ListenerKey{&owner, nullptr, {}}, nullptr}, std::forward<F>(handler));
  }
  void AddFunction(void (*function)(Args...)) {
    const ListenerKey key = ListenerKey::Of(nullptr, function);
    Push(CallEntry{&CallFunction, {}, key.bytes}, Identity{key, nullptr});
  }
  template <class F>
  void AddFree(F&& handler) {
    AddHeld({}, Identity{}, std::forward<F>(handler));
  }

  // Removes every registration with that identity.
  void Remove(const ListenerKey& key) {
    RemoveWhere([&](const Identity& identity) {
      return identity.key.owner == key.owner && identity.key.type == key.type && identity.key.bytes == key.bytes;
    });
  }
  // Removes every registration of the owner, whatever its handler.
  void RemoveOwner(const void* owner) {
    if (!owner) return;
    RemoveWhere([&](const Identity& identity) { return identity.key.owner == owner; });
  }
  void Clear() {
    RemoveWhere([](const Identity&) { return true; });
  }

  void Raise(Args... args) {
    ++raising_;
    struct Done {
      ListenerList* list;
      ~Done() {
        if (--list->raising_ == 0) list->Compact();
      }
    } done{this};
    // Owners live apart from each other, so each is looked up (once) a few listeners ahead of its
    // call and asked for meanwhile. Objects are only freed between frames' passes, never while a
    // listener runs, so an owner found alive then is alive at its call. Listeners may add others
    // (which can move the array), so each entry is read afresh.
    constexpr std::size_t kAhead = 8;
    std::array<Object*, kAhead> owners{};
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count && i < kAhead; ++i) owners[i] = LookUpOwner(i);
    for (std::size_t i = 0; i < count; ++i) {
      Object* const owner = owners[i % kAhead];
      if (i + 2 * kAhead < count) HandleTable::Prefetch(calls_[i + 2 * kAhead].owner);
      if (i + kAhead < count) owners[i % kAhead] = LookUpOwner(i + kAhead);
      const CallEntry& entry = calls_[i];
      if (!entry.call) continue;
      if (entry.owner.generation != 0 && !owner) {
        calls_[i].call = nullptr;
        hasRemoved_ = true;
        continue;
      }
      entry.call(entry, owner, args...);
    }
  }

  // No registration at all, not even one removed during a raise under way.
  bool none() const { return calls_.empty(); }
  std::size_t size() const {
    std::size_t live = 0;
    for (const auto& entry : calls_) live += entry.call ? 1 : 0;
    return live;
  }

 private:
  struct CallEntry;
  using Held = std::function<void(Args...)>;
  using Bytes = std::array<unsigned char, 16>;
  // Reads what it needs from the entry before it calls game code, which may move the entry.
  using Call = void (*)(const CallEntry&, Object* owner, Args...);

  struct CallEntry {
    Call call;  // null once removed
    // The owning engine object, when there is one (generation 0 when none): the listener is
    // skipped once it is gone.
    HandleTable::Handle owner;
    // The member or free function, or the address of the held callable.
    Bytes bytes;
  };
  static_assert(sizeof(CallEntry) == 32, "a call entry is as large as a std::function");

  // What makes registrations "the same handler" and what they own; read by adding and removing.
  struct Identity {
    ListenerKey key;
    std::unique_ptr<Held> held;

    Identity Copy() const { return {key, held ? std::make_unique<Held>(*held) : nullptr}; }
  };

  Object* LookUpOwner(std::size_t index) const {
    Object* owner = HandleTable::Resolve(calls_[index].owner);
    if (owner) {
      // The owner's members begin past the engine's own fields, often on its second line.
      __builtin_prefetch(owner);
      __builtin_prefetch(reinterpret_cast<const char*>(owner) + 64);
    }
    return owner;
  }

  static Bytes HeldBytes(Held& held) {
    Bytes bytes{};
    Held* address = &held;
    std::memcpy(bytes.data(), &address, sizeof(address));
    return bytes;
  }

  template <class Owner, class Method>
  static void CallMember(const CallEntry& entry, Object* owner, Args... args) {
    Method method;
    std::memcpy(&method, entry.bytes.data(), sizeof(Method));
    (static_cast<Owner*>(owner)->*method)(args...);
  }
  static void CallFunction(const CallEntry& entry, Object*, Args... args) {
    void (*function)(Args...);
    std::memcpy(&function, entry.bytes.data(), sizeof(function));
    function(args...);
  }
  static void CallHeld(const CallEntry& entry, Object*, Args... args) {
    Held* held;
    std::memcpy(&held, entry.bytes.data(), sizeof(held));
    (*held)(args...);
  }

  template <class F>
  void AddHeld(HandleTable::Handle owner, Identity identity, F&& handler) {
    identity.held = std::make_unique<Held>(std::forward<F>(handler));
    const Bytes bytes = HeldBytes(*identity.held);
    Push(CallEntry{&CallHeld, owner, bytes}, std::move(identity));
  }

  void Push(const CallEntry& entry, Identity identity) {
    calls_.push_back(entry);
    identities_.push_back(std::move(identity));
  }

  template <class Predicate>
  void RemoveWhere(Predicate matches) {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      if (calls_[i].call && matches(identities_[i])) {
        calls_[i].call = nullptr;
        hasRemoved_ = true;
      }
    }
    if (raising_ == 0) Compact();
  }
  void Compact() {
    if (!std::exchange(hasRemoved_, false)) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      if (!calls_[i].call) continue;
      if (kept != i) {
        calls_[kept] = calls_[i];
        identities_[kept] = std::move(identities_[i]);
      }
      ++kept;
    }
    calls_.resize(kept);
    identities_.resize(kept);
  }

  std::vector<CallEntry> calls_;
  std::vector<Identity> identities_;
  int raising_ = 0;
  bool hasRemoved_ = false;
};

}  // namespace engine::detail
