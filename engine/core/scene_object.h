#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {
class RootList;
}

// An object in a scene (or in a template): name, tag, layer, own active flag, a Transform and
// components in the order they were added. Created by CreateObject, Scene::CreateObject or
// Instantiate; destroyed by Destroy.
class SceneObject final : public Object {
 public:
  static constexpr std::string_view kKindName = "SceneObject";
  ~SceneObject() override;

  const std::string& name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  std::string_view kindName() const override { return kKindName; }

  const std::string& tag() const { return tag_; }
  // The tag must be defined (see Tags); an undefined one is an error logged and ignored.
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // 0..31; others are an error logged and ignored.
  void SetLayer(int layer);
  // Counts layer changes of every object, as Transform::placementChanges counts moves.
  static std::uint64_t layerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself, all its parents active, and in a loaded scene (a template object never is).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs the enable (and first the creation) steps, or the disable steps, of the whole hierarchy
  // below at once. Deactivation stops the routines of its components.
  void SetActive(bool active);

  // Whether an editor's hierarchy view would leave it out. Stored only (nothing shows a hierarchy
  // headless); copies keep it.
  bool hiddenInHierarchy() const { return hiddenInHierarchy_; }
  void SetHiddenInHierarchy(bool hidden) { hiddenInHierarchy_ = hidden; }

  // The scene it lives in; invalid for a template object.
  Scene scene() const;
  Transform& transform() const { return *transform_; }

  // Adds a component. On an active object its Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // The same for a type named as text (a full dotted name or a short kind name, see
  // ComponentTypes::Find). A name no type has, or a type that cannot be made without arguments,
  // is an error logged with the object as its context; the answer is then absent.
  Ref<Component> AddComponent(std::string_view typeName);

  // The first component of type T (absent when none); several of one type are allowed.
  template <class T>
  Ref<T> GetComponent() const;
  // The first component of the named type or one derived from it; absent for an unknown name.
  Ref<Component> GetComponent(std::string_view typeName) const;
  template <class T>
  bool TryGetComponent(Ref<T>& found) const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // This object and its descendants, depth first, parents before children, siblings in order;
  // objects that are not active in the hierarchy are skipped unless asked for.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parents up to the root.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

  // Calls the named message on every component of this object that registered it. With
  // RequireReceiver and none found, an error naming the message and the object is logged.
  void SendMessage(std::string_view name, SendMessageOptions options) const;
  void SendMessage(std::string_view name, const MessageArgument& argument = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  // The same for this object and all its descendants.
  void BroadcastMessage(std::string_view name, SendMessageOptions options) const;
  void BroadcastMessage(std::string_view name, const MessageArgument& argument = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  // The same for this object and all its parents.
  void SendMessageUpwards(std::string_view name, SendMessageOptions options) const;
  void SendMessageUpwards(std::string_view name, const MessageArgument& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  // All components in order, the Transform first. Valid until the object's components change.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class detail::World;
  friend class detail::RootList;
  friend class Transform;
  SceneObject(std::string name, detail::SceneData* scene);

  Component& Attach(std::unique_ptr<Component> component);
  // Visits until `visit` answers false; answers whether the walk went to its end.
  template <class T, class Visit>
  static bool ForEachIn(const SceneObject& object, bool includeInactive, Visit&& visit);
  template <class T, class Visit>
  void ForEachInParents(bool includeInactive, Visit&& visit) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline std::uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  bool hiddenInHierarchy_ = false;
  detail::SceneData* scene_;
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t storeIndex_ = 0;
  // Its place among its scene's roots while it is one (see RootList).
  std::size_t rootIndex_ = 0;
};

namespace detail {
// Components being constructed by AddComponent or a copy belong to this object.
SceneObject*& ObjectUnderConstruction();

// Components constructed while it lives belong to `owner`; the previous owner returns after, on
// every path.
class ConstructionScope {
 public:
  explicit ConstructionScope(SceneObject& owner) : previous_(std::exchange(ObjectUnderConstruction(), &owner)) {}
  ~ConstructionScope() { ObjectUnderConstruction() = previous_; }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  SceneObject* previous_;
};
}  // namespace detail

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
  static_assert(!std::is_same_v<T, Transform>, "every scene object already has its Transform");
  static_assert(std::is_same_v<typename T::EngineComponentSelf, T>,
                "the component type needs ENGINE_COMPONENT(Type) in its body");
  std::unique_ptr<T> component;
  {
    detail::ConstructionScope constructing(*this);
    component = std::make_unique<T>(std::forward<Args>(args)...);
  }  // restored before Attach runs the hooks
  return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) return Ref<T>(typed);
  }
  return {};
}

template <class T>
bool SceneObject::TryGetComponent(Ref<T>& found) const {
  found = GetComponent<T>();
  return static_cast<bool>(found);
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.emplace_back(typed);
  }
  return found;
}

template <class T, class Visit>
bool SceneObject::ForEachIn(const SceneObject& object, bool includeInactive, Visit&& visit) {
  if (!includeInactive && !object.activeInHierarchy_) return true;
  for (const auto& component : object.components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) {
      if (!visit(*typed)) return false;
    }
  }
  for (const Transform* child : object.transform_->children_) {
    if (!ForEachIn<T>(child->sceneObject(), includeInactive, visit)) return false;
  }
  return true;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  ForEachIn<T>(*this, includeInactive, [&](T& component) {
    found = Ref<T>(component);
    return false;
  });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  ForEachIn<T>(*this, includeInactive, [&](T& component) {
    found.emplace_back(component);
    return true;
  });
  return found;
}

template <class T, class Visit>
void SceneObject::ForEachInParents(bool includeInactive, Visit&& visit) const {
  for (const SceneObject* object = this; object;
       object = object->transform_->parent_ ? &object->transform_->parent_->sceneObject() : nullptr) {
    if (!includeInactive && !object->activeInHierarchy_) continue;
    for (const auto& component : object->components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) {
        if (!visit(*typed)) return;
      }
    }
  }
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
  Ref<T> found;
  ForEachInParents<T>(includeInactive, [&](T& component) {
    found = Ref<T>(component);
    return false;
  });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<Ref<T>> found;
  ForEachInParents<T>(includeInactive, [&](T& component) {
    found.emplace_back(component);
    return true;
  });
  return found;
}

// Component's look-ups forward to its object.
template <class T>
Ref<T> Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
bool Component::TryGetComponent(Ref<T>& found) const {
  return object_->TryGetComponent<T>(found);
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return object_->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return object_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInParent(bool includeInactive) const {
  return object_->GetComponentsInParent<T>(includeInactive);
}

}  // namespace engine
