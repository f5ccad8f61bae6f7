#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};
  Vector2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// Current touches in the order their fingers went down. An ended touch is reported for one
// frame with the phase Ended, then removed.
class TouchStates {
 public:
  void BeginFrame();
  void Move(int fingerId, Vector2 position);
  void End(int fingerId);

  const std::vector<Touch>& touches() const { return touches_; }
  // The oldest touch still down, or none.
  const Touch* Primary() const;

 private:
  Touch* Find(int fingerId);

  std::vector<Touch> touches_;
};

}  // namespace engine
