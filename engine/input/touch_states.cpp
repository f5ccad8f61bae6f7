/*
 * Keeps the touches and their phases from one frame to the next. BeginFrame drops the ended ones
 * and settles the rest; after it, Move and End change the touch that Find gives for a finger, and
 * Move adds one for a new finger.
 */
#include "engine/input/touch_states.h"

#include <algorithm>

namespace engine {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

void TouchStates::BeginFrame() {
  // Ended touches go first, since the loop below would overwrite the phase that marks them.
  std::erase_if(touches_, IsOver);
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vector2(0.0f);
  }
}

void TouchStates::Move(int fingerId, Vector2 position) {
  Touch* touch = Find(fingerId);
  if (!touch) {
    touches_.push_back(Touch{fingerId, position, Vector2(0.0f), TouchPhase::Began});
    return;
  }
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  // A new touch stays Began for its whole first frame even if it moves, and a report of an
  // unchanged position leaves a resting touch Stationary.
  if (touch->phase != TouchPhase::Began && touch->deltaPosition != Vector2(0.0f)) {
    touch->phase = TouchPhase::Moved;
  }
}

void TouchStates::End(int fingerId) {
  if (Touch* touch = Find(fingerId)) touch->phase = TouchPhase::Ended;
}

const Touch* TouchStates::Primary() const {
  auto found = std::find_if(touches_.begin(), touches_.end(), [](const Touch& touch) { return !IsOver(touch); });
  return found == touches_.end() ? nullptr : &*found;
}

Touch* TouchStates::Find(int fingerId) {
  // A finger that ends and touches again within one frame shows as an ended and a new touch.
  auto found = std::find_if(touches_.begin(), touches_.end(),
                            [&](const Touch& touch) { return touch.fingerId == fingerId && !IsOver(touch); });
  return found == touches_.end() ? nullptr : &*found;
}

}  // namespace engine
