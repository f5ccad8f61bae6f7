/*
 * Keeps a member list for each watched kind and answers queries from those lists. The enable hook
 * adds components and the destroy hook removes them, so one that is disabled or sits on an
 * inactive object stays listed. Active leaves out members on inactive objects when a query comes
 * in and sorts the rest by their current places, so moving an object needs no bookkeeping here.
 */
#include "apps/game/watched_components.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"

namespace {

// Where a component stands in hierarchy order: its scene's place among the loaded scenes (the
// persistent scene after them) and its object's sibling index at each level from the root down,
// then its own place on the object. A parent's path is a prefix of its children's, so it sorts
// first.
std::pair<std::vector<int>, int> PlaceOf(const engine::Component& component) {
  const engine::SceneObject& object = component.sceneObject();
  std::vector<int> place;
  // Walks from the object up to its root, adds the scene last and then reverses: the third child
  // of the second root in the first scene collects 2, 1, 0 and ends as {0, 1, 2}.
  for (const engine::Transform* at = &object.transform(); at; at = at->parent().get()) {
    place.push_back(at->GetSiblingIndex());
  }
  int scene = 0;
  while (scene < engine::SceneManager::sceneCount() && !(engine::SceneManager::GetSceneAt(scene) == object.scene())) {
    ++scene;
  }
  place.push_back(scene);
  std::reverse(place.begin(), place.end());
  const auto& components = object.components();
  const auto own =
      std::find_if(components.begin(), components.end(), [&](const auto& other) { return other.get() == &component; });
  return {std::move(place), static_cast<int>(own - components.begin())};
}

}  // namespace

WatchedComponents::Kind* WatchedComponents::KindOf(std::type_index type) {
  const auto found = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& kind) { return kind.type == type; });
  // The pointer goes into kinds_, so it holds only until Watch adds another kind.
  return found == kinds_.end() ? nullptr : &*found;
}

const WatchedComponents::Kind* WatchedComponents::KindOf(std::type_index type) const {
  return const_cast<WatchedComponents*>(this)->KindOf(type);
}

void WatchedComponents::Join(Kind& kind, engine::Component& component) {
  // A component can be enabled many times, so it is looked up first; a second entry would make
  // queries return it twice.
  const bool member =
      std::any_of(kind.members.begin(), kind.members.end(),
                  [&](const engine::Ref<engine::Component>& known) { return known.get() == &component; });
  if (!member) kind.members.emplace_back(component);
}

void WatchedComponents::OnComponentEnabled(engine::Component& component) {
  for (Kind& kind : kinds_) {
    if (kind.matches(component)) Join(kind, component);
  }
}

void WatchedComponents::OnComponentDestroyed(engine::Component& component) {
  for (Kind& kind : kinds_) {
    // References that have gone empty are swept out on the same pass.
    std::erase_if(kind.members,
                  [&](const engine::Ref<engine::Component>& known) { return !known || known.get() == &component; });
  }
}

std::vector<engine::Component*> WatchedComponents::Active(std::type_index type) const {
  std::vector<engine::Component*> active;
  const Kind* kind = KindOf(type);
  if (!kind) return active;
  for (const engine::Ref<engine::Component>& member : kind->members) {
    engine::Component* component = member.get();
    // This tests the object and not the component's own enabled flag, so a disabled component on
    // an active object is still returned.
    if (component && component->sceneObject().activeInHierarchy()) active.push_back(component);
  }
  if (active.size() > 1) {
    // Places are worked out once per member, before the sort, rather than at each comparison.
    // Pairs compare by place first.
    std::vector<std::pair<std::pair<std::vector<int>, int>, engine::Component*>> placed;
    for (engine::Component* component : active) placed.emplace_back(PlaceOf(*component), component);
    std::sort(placed.begin(), placed.end());
    for (std::size_t i = 0; i < placed.size(); ++i) active[i] = placed[i].second;
  }
  return active;
}
