#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/member_table.h"

namespace engine {

class Component;

namespace detail {

struct MemberAccess {
  template <class T>
  static MemberTable Build() {
    MemberTable table;
    if constexpr (requires { T::RegisterMembers(table); }) T::RegisterMembers(table);
    return table;
  }
};

template <class T>
const MemberTable& MembersOf() {
  static const MemberTable table = MemberAccess::Build<T>();
  return table;
}

// Copies a component for Instantiate; null for kinds that cannot be copied.
template <class T>
std::unique_ptr<Component> CloneOf(const T& original) {
  if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(original);
  } else {
    return nullptr;
  }
}

// The per-frame hooks a component kind overrides; the frame passes skip a kind that keeps the
// empty base hook. A hook that cannot be looked at from here (one made private) counts as overridden.
enum FrameHook : std::uint8_t {
  kFixedUpdateHook = 1,
  kUpdateHook = 2,
  kLateUpdateHook = 4,
  kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
};
// The phases of those hooks, in the order of the FrameHook bits.
enum class FramePhase : std::uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t kFramePhaseCount = 3;

template <class T>
constexpr std::uint8_t FrameHooksOf() {
  using Inherited = void (Component::*)();
  std::uint8_t hooks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; }) hooks |= kFixedUpdateHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Inherited>; }) hooks |= kUpdateHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; }) hooks |= kLateUpdateHook;
  return hooks;
}

}  // namespace detail
}  // namespace engine

// Declares a component type to the engine: its short kind name (used by the text form
// "name (Kind)" and by exact-kind checks), its named members (RegisterMembers, see MemberTable)
// and its copy for Instantiate (the type's copy constructor; a copy's Refs to objects inside the
// copied hierarchy point into the copy). Every component type that is added to an object needs
// it; place it first in the class body, it leaves the access private:
//   class GameScreen : public engine::Behaviour {
//     ENGINE_COMPONENT(GameScreen)
//    public:
//     ...
#define ENGINE_COMPONENT(Type)                                                                          \
 public:                                                                                                \
  using EngineComponentSelf = Type;                                                                     \
  static constexpr std::string_view kKindName = #Type;                                                  \
  std::string_view kindName() const override { return kKindName; }                                      \
  const ::engine::MemberTable& members() const override { return ::engine::detail::MembersOf<Type>(); } \
                                                                                                        \
 private:                                                                                               \
  friend struct ::engine::detail::MemberAccess;                                                         \
  std::unique_ptr<::engine::Component> CloneComponent() const override {                                \
    return ::engine::detail::CloneOf<Type>(*this);                                                      \
  }                                                                                                     \
  std::uint8_t frameHooks() const override { return ::engine::detail::FrameHooksOf<Type>(); }
