/*
 * Turns script text into a list of steps and plays them against the live scene. ParsePlayScript
 * reads line by line, collecting errors instead of stopping, and nests the steps of a repeat
 * inside it. PlayScriptPlayer then tries the current step each frame through Done, which either
 * acts or tests a condition, and moves on when it succeeds. A key or button fed in one Act stays
 * down until the next Act releases it.
 */
#include "apps/game/play_script.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace {

// The carriage return is stripped too, so files with Windows line ends parse the same.
std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// The virtual controller's buttons; any other name would never be pressed.
bool IsControllerButton(std::string_view name) {
  if (name == "Submit" || name == "Cancel") return true;
  // Exactly one digit: "Button0" to "Button9" pass, "Button10" has eight characters and is
  // refused.
  return name.size() == 7 && name.starts_with("Button") && name[6] >= '0' && name[6] <= '9';
}

// Both are views into the script's text and must not outlive it.
struct Line {
  std::string_view command;
  std::string_view argument;
};

Line Split(std::string_view line) {
  const std::size_t space = line.find_first_of(" \t");
  // A line of one word, such as "repeat", gives that word and an empty argument.
  return {line.substr(0, space), space == std::string_view::npos ? "" : Trimmed(line.substr(space))};
}

// The step a line asks for, or why it cannot be one.
std::string ParseStep(std::string_view text, PlayStep& step) {
  const auto [command, argument] = Split(text);
  if (argument.empty()) return "\"" + std::string(command) + "\" needs an argument";
  if (command == "press" || command == "scene") {
    step.kind = command == "press" ? PlayStep::Kind::Press : PlayStep::Kind::Scene;
    step.target = argument;
    return {};
  }
  if (command == "text") {
    // The first "=" divides the two, so "Panel/Sum = a=b" waits for the text "a=b" at "Panel/Sum".
    const std::size_t equals = argument.find('=');
    const std::string_view path = Trimmed(argument.substr(0, equals));
    const std::string_view text = equals == std::string_view::npos ? "" : Trimmed(argument.substr(equals + 1));
    if (path.empty() || text.empty()) return "text takes \"PATH = TEXT\", not \"" + std::string(argument) + "\"";
    step.kind = PlayStep::Kind::Text;
    step.target = path;
    step.text = text;
    return {};
  }
  if (command == "button") {
    if (!IsControllerButton(argument)) return "no controller button named \"" + std::string(argument) + "\"";
    step.kind = PlayStep::Kind::Button;
    step.target = argument;
    return {};
  }
  if (command == "key") {
    const std::optional<engine::KeyCode> key = engine::KeyCodeFromName(argument);
    if (!key) return "no key named \"" + std::string(argument) + "\"";
    step.kind = PlayStep::Kind::Key;
    step.key = *key;
    return {};
  }
  if (command == "wait") {
    float seconds = 0.0F;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), seconds);
    // The number must fill the whole argument, so "2s" is refused. from_chars also reads "inf" and
    // "nan", and a wait for either would never end.
    if (error != std::errc() || end != argument.data() + argument.size() || !std::isfinite(seconds) || seconds < 0.0F) {
      return "wait takes a number of seconds of 0 or more, not \"" + std::string(argument) + "\"";
    }
    step.kind = PlayStep::Kind::Wait;
    step.seconds = seconds;
    return {};
  }
  return "unknown command \"" + std::string(command) + "\"";
}

// A repeat whose `until` has not come yet, and the line it began on.
struct OpenRepeat {
  PlayStep step;
  int line = 0;
};

// Reads a `repeat` or `until` line into the open repeats; false when the line is neither.
bool ParseRepeatLine(std::string_view text, std::vector<OpenRepeat>& open, std::vector<PlayStep>& steps, int number,
                     std::string& error) {
  const auto [command, argument] = Split(text);
  if (command == "repeat") {
    int passes = 0;
    const auto [end, failure] = std::from_chars(argument.data(), argument.data() + argument.size(), passes);
    // A bare "repeat" is allowed and leaves passes at 0, which means no limit; a written 0 is
    // refused.
    if (!argument.empty() && (failure != std::errc() || end != argument.data() + argument.size() || passes <= 0)) {
      error = "repeat takes a whole number of passes above 0, not \"" + std::string(argument) + "\"";
    } else {
      PlayStep repeat;
      repeat.kind = PlayStep::Kind::Repeat;
      repeat.passes = passes;
      open.push_back({std::move(repeat), number});
    }
    return true;
  }
  if (command != "until") return false;
  const auto [condition, scene] = Split(argument);
  if (condition != "scene" || scene.empty()) {
    error = "until takes \"scene NAME\", not \"" + std::string(argument) + "\"";
  } else if (open.empty()) {
    error = "until without a repeat";
  } else if (open.back().step.body.empty()) {
    error = "the repeat from line " + std::to_string(open.back().line) + " has no steps";
    // Dropped here so that the end of the script does not report the same repeat again.
    open.pop_back();
  } else {
    // Taken off the stack first, so that the back of the stack is now the enclosing repeat, if
    // there is one, and the finished step lands in its body.
    PlayStep repeat = std::move(open.back().step);
    open.pop_back();
    repeat.target = scene;
    (open.empty() ? steps : open.back().step.body).push_back(std::move(repeat));
  }
  return true;
}

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace

PlayScript ParsePlayScript(std::string_view text) {
  PlayScript script;
  std::vector<OpenRepeat> open;
  int number = 0;
  while (!text.empty()) {
    // A last line without a newline ends at the end of the text; the clamp below keeps the prefix
    // within it.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Blank and comment lines are counted too, so that messages match the file.
    ++number;
    // "#" starts a comment anywhere in a line, so no target or text can contain one.
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    std::string error;
    if (!ParseRepeatLine(line, open, script.steps, number, error)) {
      PlayStep step;
      error = ParseStep(line, step);
      if (error.empty()) (open.empty() ? script.steps : open.back().step.body).push_back(std::move(step));
    }
    if (!error.empty()) script.errors.push_back("line " + std::to_string(number) + ": " + error);
  }
  // Repeats still open have no end; their messages come after all the others, whatever their line.
  for (const OpenRepeat& repeat : open) {
    script.errors.push_back("line " + std::to_string(repeat.line) + ": the repeat has no \"until scene NAME\"");
  }
  return script;
}

void PlayScriptPlayer::Release() {
  if (!held_) return;
  // Cleared as it is taken, so a second Release does nothing.
  const PlayStep tapped = *std::exchange(held_, std::nullopt);
  if (tapped.kind == PlayStep::Kind::Key) {
    engine::Input::Feed().ReleaseKey(tapped.key);
  } else {
    engine::Input::Feed().ReleaseButton(tapped.target);
  }
}

bool PlayScriptPlayer::Act(float frameTime) {
  // Last frame's tap goes up before any new step, so tapping the same key twice gives two separate
  // presses.
  Release();
  // Steps that are already satisfied pass together in one frame; the first that is not stays
  // current and is tried again next frame.
  while (next_ < steps_.size() && Done(steps_[next_], frameTime)) {
    const PlayStep::Kind kind = steps_[next_].kind;
    const bool pressed = kind == PlayStep::Kind::Press || kind == PlayStep::Kind::Key || kind == PlayStep::Kind::Button;
    ++next_;
    waited_ = 0.0F;
    passes_ = 0;
    // The frame's time belongs to the first step tried, so no later wait counts it again. Two
    // waits of 0.5 at 0.25 per frame take four frames, not three.
    frameTime = 0.0F;
    // One press or key per frame, as a player's clicks come.
    if (pressed) break;
  }
  return finished();
}

bool PlayScriptPlayer::Done(const PlayStep& step, float frameTime) {
  switch (step.kind) {
    case PlayStep::Kind::Wait:
      waited_ += frameTime;
      return waited_ >= step.seconds;
    case PlayStep::Kind::Scene:
      return ActiveScene() == step.target;
    case PlayStep::Kind::Text: {
      const engine::Ref<engine::SceneObject> object = engine::Find(step.target);
      // An absent or inactive object is no error, the step just keeps waiting for it.
      if (!object || !object->activeInHierarchy()) return false;
      const engine::Ref<engine::Text> text = object->GetComponent<engine::Text>();
      return text && text->text == step.text;
    }
    case PlayStep::Kind::Key:
      engine::Input::Feed().PressKey(step.key);
      // Remembered so that the next Release lets go of it.
      held_ = step;
      return true;
    case PlayStep::Kind::Button:
      engine::Input::Feed().PressButton(step.target);
      held_ = step;
      return true;
    case PlayStep::Kind::Repeat: {
      // A finished pass lets go of its last tap before the next pass begins.
      const bool passed = pass_ && pass_->finished();
      if (passed) ++passes_;
      // Tested before a pass starts and on each frame during it, so the repeat runs no pass if the
      // scene is already there and cuts one short when it arrives. With passes at 2, it ends on
      // the frame after the second pass finishes.
      const bool over = ActiveScene() == step.target || (step.passes > 0 && passes_ >= step.passes);
      if (pass_ && (passed || over)) {
        // A pass cut short may still hold a key, and the reset would drop the record of it.
        pass_->Release();
        pass_.reset();
      }
      if (over) return true;
      // Each pass gets a player of its own, so inner waits and nested repeats count separately
      // from this one.
      if (!pass_) pass_ = std::make_unique<PlayScriptPlayer>(step.body);
      pass_->Act(frameTime);
      // The end of a pass is noticed on the next frame, which gives its last tap a full frame.
      return false;
    }
    case PlayStep::Kind::Press: {
      const engine::Ref<engine::SceneObject> object = engine::Find(step.target);
      if (!object || !object->activeInHierarchy()) return false;
      if (const engine::Ref<engine::Toggle> toggle = object->GetComponent<engine::Toggle>()) {
        if (!toggle->IsInteractable()) return false;
        // Switches on rather than flips, so pressing a toggle that is already on leaves it on.
        toggle->SetIsOn(true);
        return true;
      }
      const engine::Ref<engine::Button> button = object->GetComponent<engine::Button>();
      // A button that is shut for now is waited for, as a player would have to.
      if (!button || !button->IsInteractable()) return false;
      button->onClick.Invoke();
      return true;
    }
  }
  return false;
}
