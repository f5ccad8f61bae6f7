#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/member_table.h"

namespace engine {

class Component;
class SceneObject;

// What the engine knows of a component type declared with ENGINE_COMPONENT, for code that names
// types as text (ComponentTypes::Find, SceneObject::AddComponent by name). Lives as long as the
// program.
class ComponentType {
 public:
  // The type of T (one declared with ENGINE_COMPONENT).
  template <class T>
  static const ComponentType& Of() {
    return T::StaticComponentType();
  }

  // The short kind name: the class name without its namespaces ("Light").
  std::string_view kindName() const { return kindName_; }
  // The full dotted name: the one the type declares, else its namespaces and class name joined
  // by dots ("engine.Light", "Velmora.Core.Actions"; an anonymous namespace is left out).
  const std::string& dottedName() const { return dottedName_; }
  // The C++ name, for messages ("engine::Light").
  std::string cppName() const;
  // Whether the registry knows it by name: every type but those in an anonymous namespace that
  // declare no dotted name of their own (two files may reuse such a name).
  bool programWide() const { return programWide_; }

  // True for a component of this type or of a type derived from it.
  bool IsInstance(const Component& component) const { return isInstance_(component); }
  // Whether AddComponent by name can make one: a concrete type constructible without arguments.
  bool canBeAdded() const { return create_ != nullptr; }

  using InstanceTest = bool (*)(const Component&);
  using Factory = std::unique_ptr<Component> (*)();
  ComponentType(std::string_view kindName, const std::type_info& type, std::string_view declaredDottedName,
                InstanceTest isInstance, Factory create);

 private:
  friend class SceneObject;
  std::string_view kindName_;
  const std::type_info* type_;
  std::string dottedName_;
  bool programWide_;
  InstanceTest isInstance_;
  Factory create_;
};

namespace detail {

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

template <class T>
ComponentType DescribeComponentType(std::string_view kindName, std::string_view declaredDottedName = {}) {
  ComponentType::Factory create = nullptr;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) create = &MakeComponent<T>;
  return ComponentType(
      kindName, typeid(T), declaredDottedName,
      [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }, create);
}

// Adds the type to the registry of names (see ComponentTypes); answers whether it was added.
bool RegisterComponentType(const ComponentType& type);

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
// "name (Kind)" and by exact-kind checks), its full dotted name (see ComponentType), its named
// members (RegisterMembers, see MemberTable) and its copy for Instantiate (the type's copy
// constructor; a copy's Refs to objects inside the copied hierarchy point into the copy). Every
// component type that is added to an object needs it; place it first in the class body, it leaves
// the access private:
//   class GameScreen : public engine::Behaviour {
//     ENGINE_COMPONENT(GameScreen)
//    public:
//     ...
// A second argument declares the dotted name instead of the one made from the namespaces:
//     ENGINE_COMPONENT(Actions, "Velmora.Core.Actions")
// The type is known by name (ComponentTypes::Find) from program start, in every program that
// links a file including its class definition.
#define ENGINE_COMPONENT(Type, ...)                                                                        \
 public:                                                                                                   \
  using EngineComponentSelf = Type;                                                                        \
  static constexpr std::string_view kKindName = #Type;                                                     \
  std::string_view kindName() const override { return kKindName; }                                         \
  const ::engine::MemberTable& members() const override { return ::engine::detail::MembersOf<Type>(); }    \
  static const ::engine::ComponentType& StaticComponentType() {                                            \
    static const ::engine::ComponentType type =                                                            \
        ::engine::detail::DescribeComponentType<Type>(kKindName __VA_OPT__(, __VA_ARGS__));                \
    return type;                                                                                           \
  }                                                                                                        \
  const ::engine::ComponentType& componentType() const override { return StaticComponentType(); }          \
                                                                                                           \
 private:                                                                                                  \
  static inline const bool kKnownByName_ = ::engine::detail::RegisterComponentType(StaticComponentType()); \
  friend struct ::engine::detail::MemberAccess;                                                            \
  std::unique_ptr<::engine::Component> CloneComponent() const override {                                   \
    return ::engine::detail::CloneOf<Type>(*this);                                                         \
  }                                                                                                        \
  std::uint8_t frameHooks() const override { return ::engine::detail::FrameHooksOf<Type>(); }
