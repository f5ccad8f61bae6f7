#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/input/input_feed.h"
#include "engine/input/input_script.h"

namespace engine {

// Plays a parsed input script into a feed, one call per frame before the input snapshot.
// Lines run in file order: each waits for its own time and for every line above it.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

  // Feeds every line that is due in this frame; `unscaledDeltaTime` is this frame's real step.
  void Feed(InputFeed& feed, float unscaledDeltaTime);

  bool finished() const { return next_ == script_.lines.size(); }

 private:
  bool IsDue(const InputScriptTime& when) const;

  InputScript script_;
  std::size_t next_ = 0;
  std::int64_t frame_ = -1;
  double seconds_ = 0.0;
};

}  // namespace engine
