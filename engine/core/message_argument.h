#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Component;

// In the order of MessageArgument's alternatives.
enum class MessageArgumentKind { None, Integer, Float, Text, SceneObject, Component, Record, Bool };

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
  MessageArgument(bool flag) : value_(flag) {}

  // A plain record (not an engine object) lent to the receivers while the message is delivered;
  // handlers take it as `R&` and see the sender's own object. Named routines never take one.
  template <class R>
  static MessageArgument Lend(R& record) {
    MessageArgument argument;
    argument.value_ = LentRecord{&typeid(R), &record};
    return argument;
  }

  MessageArgumentKind kind() const { return static_cast<MessageArgumentKind>(value_.index()); }

  // Each read expects the matching kind (see kind()).
  int integer() const { return std::get<int>(value_); }
  bool flag() const { return std::get<bool>(value_); }
  float number() const { return std::get<float>(value_); }
  const std::string& text() const { return std::get<std::string>(value_); }
  const Ref<SceneObject>& sceneObject() const { return std::get<ObjectRef>(value_).ref; }
  const Ref<Component>& component() const { return std::get<ComponentRef>(value_).ref; }
  // The lent record when it is an R; nullptr otherwise.
  template <class R>
  R* record() const {
    const LentRecord* lent = std::get_if<LentRecord>(&value_);
    return lent && *lent->type == typeid(R) ? static_cast<R*>(lent->record) : nullptr;
  }
  // The plain value (int, float, bool or std::string) when the argument holds one of that type.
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
  struct LentRecord {
    const std::type_info* type;
    void* record;
  };
  std::variant<std::monostate, int, float, std::string, ObjectRef, ComponentRef, LentRecord, bool> value_;
};

}  // namespace engine
