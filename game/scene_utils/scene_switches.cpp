/*
 * Raises events or takes objects out of the scene in response to triggers, game over or creation.
 * TriggerEvent splits its tag list once in Awake, and each physics callback asks Recognizes before
 * raising its event, so later edits to tagList have no effect.
 */
#include "game/scene_utils/scene_switches.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "foundation/events/game_events.h"

void TriggerEvent::Awake() {
  collider_ = GetComponent<engine::Collider>();
  if (collider_) collider_->SetIsTrigger(true);
  recognizedTags_.clear();
  std::size_t from = 0;
  // For "Player,Enemy" the comma is at 6: the loop adds "Player" and moves `from` to 7, and the
  // push after the loop adds "Enemy", which no comma follows.
  for (std::size_t comma = tagList.find(','); comma != std::string::npos; comma = tagList.find(',', from)) {
    recognizedTags_.push_back(tagList.substr(from, comma - from));
    from = comma + 1;
  }
  recognizedTags_.push_back(tagList.substr(from));
}

bool TriggerEvent::Recognizes(const engine::Collider& other) const {
  return std::find(recognizedTags_.begin(), recognizedTags_.end(), other.tag()) != recognizedTags_.end();
}

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
  if (Recognizes(other)) onTriggerEnter.Invoke();
}
void TriggerEvent::OnTriggerStay(engine::Collider& other) {
  if (Recognizes(other)) onTriggerStay.Invoke();
}
void TriggerEvent::OnTriggerExit(engine::Collider& other) {
  if (Recognizes(other)) onTriggerExit.Invoke();
}

void DisableOnGameOver::Awake() {
  // Subscribed at creation, not on enable, so enabling the object again adds no second
  // subscription.
  SolvaneGames::Events::GameEvents::Gameplay::gameOver.Add(*this, &DisableOnGameOver::OnGameOver);
}

void StandaloneOnly::Awake() {
  if (destroyInsteadOfDeactivate) {
    engine::Destroy(sceneObject());
  } else {
    sceneObject().SetActive(false);
  }
}
