/*
 * Tracks enabled UI components by type and drives the per-frame UI pass over them. The enable and
 * disable callbacks maintain the lists, which other UI code such as selectable navigation reads.
 * Fades advance before the states are refreshed, so a fade begun by a refresh first moves on the
 * next pass. Input comes last, once the controls and pass handlers have run.
 */
#include "engine/ui/ui_module.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/call_game_code.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/physics_raycaster.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

// The cast decides membership, so a component that matches several tracked types enters several
// lists.
template <class T>
void Track(std::vector<Ref<T>>& list, Component& component) {
  auto* typed = dynamic_cast<T*>(&component);
  if (typed) list.emplace_back(*typed);
}

template <class T>
void Untrack(std::vector<Ref<T>>& list, Component& component) {
  auto* typed = dynamic_cast<T*>(&component);
  if (!typed) return;
  // Handles whose component is gone are dropped in the same sweep.
  std::erase_if(list, [&](const Ref<T>& entry) { return entry.get() == typed || !entry; });
}

}  // namespace

UiModule& UiModule::Current() { return Runtime::Current().Module<UiModule>(); }

void UiModule::TrackFade(Graphic& graphic) { fading_.emplace_back(graphic); }

void UiModule::OnUiEvents() {
  AdvanceFades();
  // By index with a copied handle: a selectable that enables or disables others while it shows
  // its state changes the list under the walk.
  for (std::size_t i = 0; i < selectables_.size(); ++i) {
    const Ref<Selectable> selectable = selectables_[i];
    if (selectable) {
      CallGameCode("RefreshState", selectable.get(), [&] { selectable->RefreshState(); });
    }
  }
  RunPassHandlers();
  // Comes before current() is asked, so that a newly created event system can take part in this
  // same pass.
  if (eventSystems_.empty() && !canvases_.empty()) EventSystem::EnsureCurrent();
  if (Ref<EventSystem> current = EventSystem::current()) current->Process();
}

void UiModule::RunPassHandlers() {
  // Over a copy: a handler may enable or disable others; one disabled by an earlier one is skipped.
  const std::vector<Ref<Component>> handlers = passHandlers_;
  for (const Ref<Component>& component : handlers) {
    if (!component || !component->sceneObject().activeInHierarchy()) continue;
    // A component that is not a Behaviour has no enabled flag to test here; only its object's
    // activity counts.
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->enabled()) {
      continue;
    }
    // Not null, because OnComponentEnabled lists only components that pass this same cast.
    auto* handler = dynamic_cast<IUiPassHandler*>(component.get());
    CallGameCode("OnUiPass", component.get(), [&] { handler->OnUiPass(); });
  }
}

void UiModule::AdvanceFades() {
  const float deltaTime = Time::deltaTime();
  const float unscaledDeltaTime = Time::unscaledDeltaTime();
  // The predicate does the work: it advances each live fade once and drops the graphic when
  // AdvanceFade returns false. Both clocks are passed because a fade may ignore the time scale.
  std::erase_if(fading_, [&](const Ref<Graphic>& graphic) {
    return !graphic || !graphic->AdvanceFade(deltaTime, unscaledDeltaTime);
  });
}

void UiModule::OnComponentEnabled(Component& component) {
  Track(canvases_, component);
  Track(graphics_, component);
  Track(selectables_, component);
  Track(eventSystems_, component);
  Track(physicsRaycasters_, component);
  if (dynamic_cast<IUiPassHandler*>(&component)) passHandlers_.emplace_back(component);
}

void UiModule::OnComponentDisabled(Component& component) {
  Untrack(canvases_, component);
  Untrack(graphics_, component);
  Untrack(selectables_, component);
  Untrack(eventSystems_, component);
  Untrack(physicsRaycasters_, component);
  std::erase_if(passHandlers_, [&](const Ref<Component>& entry) { return entry.get() == &component || !entry; });
}

namespace detail {
UiModuleLink::UiModuleLink() { UiModule::Current(); }
// Copying needs the call too, since a copied component does not run this member's default
// constructor.
UiModuleLink::UiModuleLink(const UiModuleLink&) { UiModule::Current(); }
}  // namespace detail

}  // namespace engine
