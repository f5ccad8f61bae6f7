#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class IUiPassHandler;
class PhysicsRaycaster;
class Selectable;

// The UI of one Runtime. It keeps the enabled canvases, graphics, selectables, event systems,
// physics raycasters and UI pass handlers (in the order they were enabled) and runs the frame's UI event pass:
// cross-fades move on, selectables show state changes, the pass handlers run, an event system is
// created when a canvas needs one, and the current event system handles the pointer, submit,
// cancel and navigation.
class UiModule : public RuntimeModule {
 public:
  static UiModule& Current();

  const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
  const std::vector<Ref<Graphic>>& graphics() const { return graphics_; }
  const std::vector<Ref<Selectable>>& selectables() const { return selectables_; }
  const std::vector<Ref<EventSystem>>& eventSystems() const { return eventSystems_; }
  const std::vector<Ref<PhysicsRaycaster>>& physicsRaycasters() const { return physicsRaycasters_; }

  // A graphic whose cross-fade started; it is moved on each pass until the fade ends.
  void TrackFade(Graphic& graphic);

  void OnUiEvents() override;
  void OnComponentEnabled(Component& component) override;
  void OnComponentDisabled(Component& component) override;

 private:
  void AdvanceFades();
  void RunPassHandlers();

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Graphic>> graphics_;
  std::vector<Ref<Selectable>> selectables_;
  std::vector<Ref<EventSystem>> eventSystems_;
  std::vector<Ref<PhysicsRaycaster>> physicsRaycasters_;
  std::vector<Ref<Graphic>> fading_;
  std::vector<Ref<Component>> passHandlers_;
};

namespace detail {
// A member of UI components: creating or copying one makes sure the UI module exists before
// the component can be enabled, so the module sees every enable.
struct UiModuleLink {
  UiModuleLink();
  UiModuleLink(const UiModuleLink&);
  UiModuleLink& operator=(const UiModuleLink&) = default;
};
}  // namespace detail

// A component that implements this hears the frame's UI event pass: OnUiPass runs once per pass
// while the component is enabled and its object active, in the order they were enabled, after the
// selectables show their state and before the pointer and navigation events are handled.
class IUiPassHandler {
 public:
  virtual void OnUiPass() = 0;

 protected:
  ~IUiPassHandler() = default;

 private:
  detail::UiModuleLink uiModuleLink_;
};

}  // namespace engine
