#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/message_argument.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class SceneObject;

namespace detail {

// How a handler parameter type reads a message argument; nullopt when the kinds differ.
template <class P>
struct MessageParameter;

// Plain values: read when the argument holds that kind.
template <class V, MessageArgumentKind Kind>
struct ValueParameter {
  static constexpr MessageArgumentKind kKind = Kind;
  static std::optional<V> Read(const MessageArgument& arg) {
    const V* value = arg.template Get<V>();
    return value ? std::optional<V>(*value) : std::nullopt;
  }
};

template <>
struct MessageParameter<int> : ValueParameter<int, MessageArgumentKind::Integer> {};
template <>
struct MessageParameter<float> : ValueParameter<float, MessageArgumentKind::Float> {};
template <>
struct MessageParameter<bool> : ValueParameter<bool, MessageArgumentKind::Bool> {};
template <>
struct MessageParameter<std::string> : ValueParameter<std::string, MessageArgumentKind::Text> {};
template <>
struct MessageParameter<std::string_view> : MessageParameter<std::string> {};
template <>
struct MessageParameter<Ref<SceneObject>> {
  static constexpr MessageArgumentKind kKind = MessageArgumentKind::SceneObject;
  static std::optional<Ref<SceneObject>> Read(const MessageArgument& arg) {
    return arg.kind() == kKind ? std::optional(arg.sceneObject()) : std::nullopt;
  }
};
template <class C>
requires std::derived_from<C, Component>
struct MessageParameter<Ref<C>> {
  static constexpr MessageArgumentKind kKind = MessageArgumentKind::Component;
  static std::optional<Ref<C>> Read(const MessageArgument& arg) {
    if (arg.kind() != kKind) return std::nullopt;
    Ref<C> typed = arg.component().template As<C>();
    if (arg.component() && !typed) return std::nullopt;
    return typed;
  }
};

template <class P>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// Any other record type: read when the argument lends one of exactly that type.
template <class R>
requires(std::is_class_v<R> && !kIsRef<R>) struct MessageParameter<R> {
  static constexpr MessageArgumentKind kKind = MessageArgumentKind::Record;
  static std::optional<std::reference_wrapper<R>> Read(const MessageArgument& arg) {
    R* record = arg.template record<R>();
    return record ? std::optional(std::ref(*record)) : std::nullopt;
  }
};

template <class P>
using MessageParameterOf = MessageParameter<std::remove_cvref_t<P>>;

}  // namespace detail

// The named operations of one component type: messages (SendMessage, BroadcastMessage, Invoke)
// and routines started by name. A type declares them in a static member:
//   static void RegisterMembers(engine::MemberTable& table) {
//     Base::RegisterMembers(table);  // when the base has its own
//     table.RegisterMessage("OnDealPressed", &GameScreen::OnDealPressed);
//     table.RegisterRoutine("DoFade", &GameScreen::DoFade);
//   }
// A type that declares none inherits its base's. Handlers take no argument or one of: int,
// float, bool, std::string (by value or const&), Ref<SceneObject>, Ref<SomeComponent>, or a record
// type by reference (see MessageArgument::Lend). A handler without a parameter accepts any
// argument and ignores it. What a handler returns is dropped, so an operation that answers whether
// it did something can be sent as a message too.
class MemberTable {
 public:
  using Message = std::function<bool(Component&, const MessageArgument&)>;
  using RoutineStarter = std::function<std::optional<Routine>(Component&, const MessageArgument&)>;

  struct Entry {
    MessageArgumentKind parameter;  // None for handlers without a parameter
    Message call;                   // false when the argument's kind does not fit
  };
  struct RoutineEntry {
    MessageArgumentKind parameter;
    RoutineStarter start;  // nullopt when the argument's kind does not fit
  };

  // A handler's result, if it has one, is dropped: a message has no reply.
  template <class C, class R>
  void RegisterMessage(std::string name, R (C::*method)()) {
    static_assert(!std::is_same_v<R, Routine>, "a routine is registered with RegisterRoutine");
    messages_[std::move(name)] = Entry{MessageArgumentKind::None, [method](Component& target, const MessageArgument&) {
                                         (Cast<C>(target).*method)();
                                         return true;
                                       }};
  }
  // C and P first, so a caller can name them to pick one overload.
  template <class C, class P, class R>
  void RegisterMessage(std::string name, R (C::*method)(P)) {
    static_assert(!std::is_same_v<R, Routine>, "a routine is registered with RegisterRoutine");
    using Parameter = detail::MessageParameterOf<P>;
    messages_[std::move(name)] = Entry{Parameter::kKind, [method](Component& target, const MessageArgument& arg) {
                                         auto value = Parameter::Read(arg);
                                         if (!value) return false;
                                         (Cast<C>(target).*method)(*value);
                                         return true;
                                       }};
  }
  template <class C>
  void RegisterRoutine(std::string name, Routine (C::*method)()) {
    routines_.insert_or_assign(
        std::move(name), RoutineEntry{MessageArgumentKind::None,
                                      [method](Component& target, const MessageArgument&) -> std::optional<Routine> {
                                        return (Cast<C>(target).*method)();
                                      }});
  }
  template <class C, class P>
  void RegisterRoutine(std::string name, Routine (C::*method)(P)) {
    using Parameter = detail::MessageParameterOf<P>;
    static_assert(Parameter::kKind != MessageArgumentKind::Record, "a lent record does not outlive its message");
    routines_.insert_or_assign(
        std::move(name),
        RoutineEntry{Parameter::kKind,
                     [method](Component& target, const MessageArgument& arg) -> std::optional<Routine> {
                       auto value = Parameter::Read(arg);
                       if (!value) return std::nullopt;
                       return (Cast<C>(target).*method)(*value);
                     }});
  }

  const Entry* FindMessage(std::string_view name) const;
  const RoutineEntry* FindRoutine(std::string_view name) const;

 private:
  // Members are registered for the type being described or a base of it.
  template <class C>
  static C& Cast(Component& target) {
    return dynamic_cast<C&>(target);
  }

  std::map<std::string, Entry, std::less<>> messages_;
  std::map<std::string, RoutineEntry, std::less<>> routines_;
};

}  // namespace engine
