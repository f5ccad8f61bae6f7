#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/message_argument.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;   // defined by the physics module
class Collision;  // defined by the physics module

namespace detail {
class World;
}

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// The base of everything attached to a scene object. The engine calls the hooks below; within one
// phase components run in creation order, which no game code may rely on. Every exception that
// leaves a hook is caught, logged as an error and the frame goes on with the next component.
//
// Lifecycle: Awake once, when the object is first active (deferred while it is inactive; it runs
// for disabled components too); OnEnable each time the component becomes enabled and its object
// active; Start once, before the component's first Update (or FixedUpdate), only once it has been
// enabled; OnDisable on disable, deactivation or destroy; OnDestroy when the destroy takes effect,
// only when Awake ran. sceneObject() and transform() are usable from the constructor on.
class Component : public Object {
 public:
  ~Component() override;

  SceneObject& sceneObject() const { return *object_; }
  Transform& transform() const;
  // A component carries its object's name and tag.
  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  virtual const MemberTable& members() const = 0;
  // Its type as ENGINE_COMPONENT declared it, and that type's full dotted name ("engine.Light").
  virtual const ComponentType& componentType() const = 0;
  const std::string& dottedName() const { return componentType().dottedName(); }
  // True when this component is of the named type or one derived from it (a short kind name or a
  // full dotted name, see ComponentTypes::Find); false for an unknown name.
  bool IsOfType(std::string_view typeName) const;

  // Look-ups on this component's object (see SceneObject).
  template <class T>
  Ref<T> GetComponent() const;
  Ref<Component> GetComponent(std::string_view typeName) const;
  template <class T>
  bool TryGetComponent(Ref<T>& found) const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

  // Named messages through this component reach every component of its object.
  void SendMessage(std::string_view name, SendMessageOptions options) const;
  void SendMessage(std::string_view name, const MessageArgument& argument = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void BroadcastMessage(std::string_view name, SendMessageOptions options) const;
  void BroadcastMessage(std::string_view name, const MessageArgument& argument = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void SendMessageUpwards(std::string_view name, SendMessageOptions options) const;
  void SendMessageUpwards(std::string_view name, const MessageArgument& argument = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  // Hooks. Contact hooks reach disabled components too; physics calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnParticleCollision(SceneObject& /*other*/) {}
  // The pointer over the object's collider, heard before Update (see PointerOver in the input
  // module): entering, every frame while over, leaving; the primary button down and up while over.
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  // Animation: each time the animator applies root motion, and its inverse-kinematics pass.
  virtual void OnAnimatorMove() {}
  virtual void OnAnimatorIK(int /*layerIndex*/) {}
  // Before and after a camera on this component's object renders.
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
  // To components of active objects.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Before the destroy hooks at quit.
  virtual void OnApplicationQuit() {}

 protected:
  Component();
  // A copy belongs to the object being copied into and starts its lifecycle afresh.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;

  // Behaviour keeps the flag; other components are always enabled.
  bool enabledFlag() const { return enabled_; }
  void SetEnabledFlag(bool enabled);

 private:
  friend class detail::World;
  friend class SceneObject;
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // Which of FixedUpdate, Update and LateUpdate the kind overrides (see detail::FrameHook).
  virtual std::uint8_t frameHooks() const { return detail::kAllFrameHooks; }

  SceneObject* object_;
  bool enabled_ = true;
  // Lifecycle bookkeeping, owned by the engine.
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool startPending_ = false;
  bool destroyRequested_ = false;
  // Its place in the world's pending starts while startPending_.
  std::uint32_t pendingStartIndex_ = 0;
  // The frame hooks of the kind, and the place in each phase list of those it has.
  std::uint8_t frameHooks_ = 0;
  std::array<std::uint32_t, detail::kFramePhaseCount> phaseIndex_{};
};

}  // namespace engine
