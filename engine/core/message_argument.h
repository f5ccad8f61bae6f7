#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Component;

enum class MessageArgumentKind { None, Integer, Float, Text, SceneObject, Component };

std::string_view KindName(MessageArgumentKind kind);

// The one optional argument of a named message, delayed call or named routine.
class MessageArgument {
 public:
  MessageArgument() = default;
  MessageArgument(int value) : value_(value) {}
  MessageArgument(float value) : value_(value) {}
  MessageArgument(double value) : value_(static_cast<float>(value)) {}
  MessageArgument(const char* text) : value_(std::string(text)) {}
  MessageArgument(std::string text) : value_(std::move(text)) {}
  MessageArgument(std::string_view text) : value_(std::string(text)) {}
  MessageArgument(Ref<SceneObject> object) : value_(ObjectRef{std::move(object)}) {}
  MessageArgument(SceneObject& object);
  template <class C>
  requires std::derived_from<C, Component> MessageArgument(Ref<C> component)
      : value_(ComponentRef{Ref<Component>(component)}) {}
  template <class C>
  requires std::derived_from<C, Component> MessageArgument(C& component)
      : value_(ComponentRef{Ref<Component>(component)}) {}
  // A flag is not one of the kinds a message carries.
  MessageArgument(bool) = delete;

  MessageArgumentKind kind() const { return static_cast<MessageArgumentKind>(value_.index()); }

  // Each read expects the matching kind (see kind()).
  int integer() const { return std::get<int>(value_); }
  float number() const { return std::get<float>(value_); }
  const std::string& text() const { return std::get<std::string>(value_); }
  const Ref<SceneObject>& sceneObject() const { return std::get<ObjectRef>(value_).ref; }
  const Ref<Component>& component() const { return std::get<ComponentRef>(value_).ref; }
  // The plain value (int, float or std::string) when the argument holds one of that type.
  template <class V>
  const V* Get() const {
    return std::get_if<V>(&value_);
  }

 private:
  struct ObjectRef {
    Ref<SceneObject> ref;
  };
  struct ComponentRef {
    Ref<Component> ref;
  };
  std::variant<std::monostate, int, float, std::string, ObjectRef, ComponentRef> value_;
};

}  // namespace engine
