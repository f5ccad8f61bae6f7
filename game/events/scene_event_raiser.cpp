/*
 * Forwards a scene index, unchecked, to one of two SceneEvents channels and registers both
 * forwarders by name so that they can be called as messages; the loading itself is left to the
 * channels' listeners.
 */
#include "game/events/scene_event_raiser.h"

#include "foundation/scenes/scene_events.h"

namespace SolvaneGames::Events {

void SceneEventRaiser::LoadSceneByIndex(std::int32_t index) { KORVEX::SceneEvents::loadSceneByIndex.Raise(index); }

void SceneEventRaiser::LoadSceneByIndexSilent(std::int32_t index) {
  KORVEX::SceneEvents::loadSceneByIndexSilent.Raise(index);
}

void SceneEventRaiser::RegisterMembers(engine::MemberTable& table) {
  table.RegisterMessage("LoadSceneByIndex", &SceneEventRaiser::LoadSceneByIndex);
  table.RegisterMessage("LoadSceneByIndexSilent", &SceneEventRaiser::LoadSceneByIndexSilent);
}

}  // namespace SolvaneGames::Events
