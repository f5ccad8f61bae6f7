#pragma once

namespace engine {

class Component;
class SceneObject;
class Scene;

// An engine module (physics, input, HTTP, animation, cameras, UI events) plugs into the frame
// through these hooks without the core knowing it. Runtime::Module<T>() creates one lazily per
// Runtime; modules are destroyed with the Runtime, after every object, in reverse creation order.
// Hooks run for each module in creation order. One frame:
//   1. fixed steps; each: FixedUpdate, OnFixedStep (physics step, contacts), fixed-step waits
//   2. OnInputSnapshot
//   3. OnBeforeUpdate (completions of web requests)
//   4. Update
//   5. named delayed calls, then routine resumption
//   6. OnNavigation (agents take this frame's destinations and step)
//   7. OnAnimation
//   8. LateUpdate
//   9. OnRender (each enabled camera in depth order calls OnPreRender/OnPostRender)
//  10. OnUiEvents (one UI event pass)
//  11. end-of-frame waits, then OnEndOfFrame
//  12. deferred destroys
//  13. scene activation (loads and unloads)
// Game code that a module calls goes through CallGameCode, so its exceptions are logged.
class RuntimeModule {
 public:
  virtual ~RuntimeModule() = default;

  virtual void OnFixedStep() {}
  virtual void OnInputSnapshot() {}
  virtual void OnBeforeUpdate() {}
  virtual void OnNavigation() {}
  virtual void OnAnimation() {}
  virtual void OnRender() {}
  virtual void OnUiEvents() {}
  virtual void OnEndOfFrame() {}

  // Each time a component's OnEnable or OnDisable runs (also through activation changes and
  // before a destroy).
  virtual void OnComponentEnabled(Component& /*component*/) {}
  virtual void OnComponentDisabled(Component& /*component*/) {}
  // When the destroy takes effect, after OnDestroy, while the component still answers.
  virtual void OnComponentDestroyed(Component& /*component*/) {}
  virtual void OnSceneUnloaded(const Scene& /*scene*/) {}
};

}  // namespace engine
