/*
 * Binds each component to the scene object that is building it and forwards names, tags, messages
 * and look-ups to that object. The owner is not a constructor argument: it is read from a shared
 * slot, which must be set before any component is constructed or copied.
 */
#include "engine/core/component.h"

#include <stdexcept>

#include "engine/core/component_types.h"
#include "engine/core/message_dispatch.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Throwing here means a constructed component always has an owner, which is why the forwarding
// calls below use object_ without a null check.
SceneObject* OwnerUnderConstruction() {
  SceneObject* owner = detail::ObjectUnderConstruction();
  if (!owner) throw std::logic_error("Components are made by SceneObject::AddComponent");
  return owner;
}

}  // namespace

namespace detail {
// Returning a reference lets the same function both read and set the slot. There is one slot for
// the whole program, not one per thread.
SceneObject*& ObjectUnderConstruction() {
  static SceneObject* object = nullptr;
  return object;
}
}  // namespace detail

bool Component::IsOfType(std::string_view typeName) const {
  const ComponentType* type = ComponentTypes::Find(typeName);
  // An unknown name yields a null type, and the test stops before using it.
  return type && type->IsInstance(*this);
}

Ref<Component> Component::GetComponent(std::string_view typeName) const { return object_->GetComponent(typeName); }

Component::Component() : object_(OwnerUnderConstruction()) {}

// The owner comes from the slot and not from the original, so a copy never points back to the
// original's object. Only the enabled flag is carried over; the lifecycle flags are left to their
// initialisers, so a copy of a component that has already awoken starts with awoken_ false.
Component::Component(const Component& other)
    : Object(other), object_(OwnerUnderConstruction()), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }
// This renames the whole object, so its other components report the new name too.
void Component::SetName(std::string name) { object_->SetName(std::move(name)); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return object_->CompareTag(tag); }

// The change goes through the world instead of being written to enabled_ here, since enabling and
// disabling also involve lifecycle hooks.
void Component::SetEnabledFlag(bool enabled) { detail::CurrentWorld().SetEnabled(*this, enabled); }

void Component::SendMessage(std::string_view name, SendMessageOptions options) const {
  object_->SendMessage(name, options);
}
void Component::SendMessage(std::string_view name, const MessageArgument& argument, SendMessageOptions options) const {
  object_->SendMessage(name, argument, options);
}
void Component::BroadcastMessage(std::string_view name, SendMessageOptions options) const {
  object_->BroadcastMessage(name, options);
}
void Component::BroadcastMessage(std::string_view name, const MessageArgument& argument,
                                 SendMessageOptions options) const {
  object_->BroadcastMessage(name, argument, options);
}
void Component::SendMessageUpwards(std::string_view name, SendMessageOptions options) const {
  object_->SendMessageUpwards(name, options);
}
void Component::SendMessageUpwards(std::string_view name, const MessageArgument& argument,
                                   SendMessageOptions options) const {
  object_->SendMessageUpwards(name, argument, options);
}

}  // namespace engine
