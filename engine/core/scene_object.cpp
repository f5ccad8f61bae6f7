/*
 * Builds scene objects and does their non-template work: adding components by type name, checked
 * tag and layer changes, activation and messages. The object owns its components in one vector
 * with the Transform first, while attaching and activation go to the current World. Adding by name
 * takes two steps, construction inside a ConstructionScope and then Attach after that scope has
 * closed. The message calls end in one dispatcher and differ in the reach they pass.
 */
#include "engine/core/scene_object.h"

#include "engine/core/component_types.h"
#include "engine/core/log.h"
#include "engine/core/message_dispatch.h"
#include "engine/core/tags.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(std::string name, detail::SceneData* scene) : name_(std::move(name)), scene_(scene) {
  // The Transform is constructed under the same owner registration as added components, so this
  // must stand before the allocation.
  const detail::ConstructionScope constructing(*this);
  std::unique_ptr<Transform> transform(new Transform());
  // Taken before the move, which leaves the unique_ptr empty.
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
  // Later components may refer to earlier ones while they go, so they go last to first.
  while (!components_.empty()) components_.pop_back();
}

Ref<Component> SceneObject::AddComponent(std::string_view typeName) {
  const ComponentType* type = ComponentTypes::Find(typeName);
  if (!type) {
    Log::Error(*this, "AddComponent: no component type is named {}", typeName);
    return {};
  }
  if (!type->canBeAdded()) {
    Log::Error(*this, "AddComponent: the type {} cannot be made by name", type->dottedName());
    return {};
  }
  std::unique_ptr<Component> component;
  {
    detail::ConstructionScope constructing(*this);
    component = type->create_();
  }  // restored before Attach runs the hooks
  return Ref<Component>(Attach(std::move(component)));
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
  const ComponentType* type = ComponentTypes::Find(typeName);
  if (!type) return {};
  for (const auto& component : components_) {
    // The earliest match in order of addition wins, so a derived type added first is returned
    // ahead of an exact match added later.
    if (type->IsInstance(*component)) return Ref<Component>(*component);
  }
  return {};
}

void SceneObject::SetTag(std::string_view tag) {
  if (!Tags::IsDefined(tag)) {
    Log::Error("Tag: {} is not defined.", tag);
    return;
  }
  tag_ = std::string(tag);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("A layer must be in 0..31, not {} ({})", layer, *this);
    return;
  }
  layer_ = layer;
  // Rejected layers return before this, but setting the layer it already has still counts, so a
  // higher count does not prove that a layer differs.
  ++layerChanges_;
}

void SceneObject::SetActive(bool active) {
  // Repeating the current value stops here, so the World does not refresh the hierarchy again.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  detail::CurrentWorld().RefreshActivation(*this);
}

Scene SceneObject::scene() const { return scene_ ? scene_->handle() : Scene(); }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  return detail::CurrentWorld().Attach(*this, std::move(component));
}

void SceneObject::SendMessage(std::string_view name, SendMessageOptions options) const {
  // The empty argument lets callers give options alone; default arguments could not skip the one
  // in the middle.
  SendMessage(name, MessageArgument(), options);
}
void SceneObject::SendMessage(std::string_view name, const MessageArgument& argument,
                              SendMessageOptions options) const {
  detail::DispatchMessage(*this, detail::MessageReach::Object, name, argument, options);
}
void SceneObject::BroadcastMessage(std::string_view name, SendMessageOptions options) const {
  BroadcastMessage(name, MessageArgument(), options);
}
void SceneObject::BroadcastMessage(std::string_view name, const MessageArgument& argument,
                                   SendMessageOptions options) const {
  detail::DispatchMessage(*this, detail::MessageReach::ObjectAndDescendants, name, argument, options);
}
void SceneObject::SendMessageUpwards(std::string_view name, SendMessageOptions options) const {
  SendMessageUpwards(name, MessageArgument(), options);
}
void SceneObject::SendMessageUpwards(std::string_view name, const MessageArgument& argument,
                                     SendMessageOptions options) const {
  detail::DispatchMessage(*this, detail::MessageReach::ObjectAndParents, name, argument, options);
}

}  // namespace engine
