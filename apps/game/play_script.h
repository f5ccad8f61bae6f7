#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"

// A bundled mode's script: the presses a player makes, one line each, and the waits between
// them. `press PATH` clicks the button of that scene path once it is shown and interactable (a
// toggle there is turned on); `wait SECONDS` lets that much frame time pass; `scene NAME` waits
// for that scene to be the active one; `text PATH = TEXT` waits for the text at that scene path
// to be shown reading TEXT; `key NAME` taps a key of the input package (by its key code's name,
// "Space" or "LeftArrow"): down in the next frame, up in the one after; `button NAME` taps a
// button of the virtual controller ("Button0" to "Button9", "Submit", "Cancel") alike. The lines
// between `repeat` and `until scene NAME` play again and again until that scene is the active
// one, which ends them at once, wherever they are; after `repeat N` they play N times at most.
// `#` starts a comment; blank lines are skipped.
struct PlayStep {
  enum class Kind { Press, Wait, Scene, Text, Key, Button, Repeat };

  Kind kind = Kind::Wait;
  // The button's or the text's path, the scene's name or the controller button's name.
  std::string target;
  std::string text;  // what the text waited for reads
  engine::KeyCode key = engine::KeyCode::None;
  float seconds = 0.0F;
  // What a repeat plays, and how many passes at most (0: no bound); `target` names the scene that
  // ends it.
  std::vector<PlayStep> body;
  int passes = 0;
};

struct PlayScript {
  std::vector<PlayStep> steps;
  // "line 3: ...", one per bad line; a script with any is not played.
  std::vector<std::string> errors;
};

PlayScript ParsePlayScript(std::string_view text);

// Plays the steps in order, one check per frame.
class PlayScriptPlayer {
 public:
  explicit PlayScriptPlayer(std::vector<PlayStep> steps) : steps_(std::move(steps)) {}

  // After each frame; answers whether every step is done.
  bool Act(float frameTime);

 private:
  // Whether the current step is done in this frame.
  bool Done(const PlayStep& step, float frameTime);
  // Lets go of the key or button tapped in the frame before.
  void Release();
  bool finished() const { return next_ == steps_.size(); }

  std::vector<PlayStep> steps_;
  std::size_t next_ = 0;
  float waited_ = 0.0F;
  // The key or controller button tapped in the frame before, let go at the next check.
  std::optional<PlayStep> held_;
  // The current repeat's pass through its body, and the passes it has finished.
  std::unique_ptr<PlayScriptPlayer> pass_;
  int passes_ = 0;
};
