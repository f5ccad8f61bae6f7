#include "apps/game/play_script.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// The step a line asks for, or why it cannot be one.
std::string ParseStep(std::string_view line, PlayStep& step) {
  const std::size_t space = line.find_first_of(" \t");
  const std::string_view command = line.substr(0, space);
  const std::string_view argument = space == std::string_view::npos ? "" : Trimmed(line.substr(space));
  if (argument.empty()) return "\"" + std::string(command) + "\" needs an argument";
  if (command == "press" || command == "scene") {
    step.kind = command == "press" ? PlayStep::Kind::Press : PlayStep::Kind::Scene;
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
    if (error != std::errc() || end != argument.data() + argument.size() || !std::isfinite(seconds) || seconds < 0.0F) {
      return "wait takes a number of seconds of 0 or more, not \"" + std::string(argument) + "\"";
    }
    step.kind = PlayStep::Kind::Wait;
    step.seconds = seconds;
    return {};
  }
  return "unknown command \"" + std::string(command) + "\"";
}

}  // namespace

PlayScript ParsePlayScript(std::string_view text) {
  PlayScript script;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    PlayStep step;
    if (std::string error = ParseStep(line, step); !error.empty()) {
      script.errors.push_back("line " + std::to_string(number) + ": " + error);
      continue;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

bool PlayScriptPlayer::Act(float frameTime) {
  if (held_) engine::Input::Feed().ReleaseKey(*std::exchange(held_, std::nullopt));
  while (next_ < steps_.size() && Done(steps_[next_], frameTime)) {
    const bool pressed = steps_[next_].kind == PlayStep::Kind::Press || steps_[next_].kind == PlayStep::Kind::Key;
    ++next_;
    waited_ = 0.0F;
    frameTime = 0.0F;
    // One press or key per frame, as a player's clicks come.
    if (pressed) break;
  }
  return next_ == steps_.size();
}

bool PlayScriptPlayer::Done(const PlayStep& step, float frameTime) {
  switch (step.kind) {
    case PlayStep::Kind::Wait:
      waited_ += frameTime;
      return waited_ >= step.seconds;
    case PlayStep::Kind::Scene:
      return engine::SceneManager::GetActiveScene().name() == step.target;
    case PlayStep::Kind::Key:
      engine::Input::Feed().PressKey(step.key);
      held_ = step.key;
      return true;
    case PlayStep::Kind::Press: {
      const engine::Ref<engine::SceneObject> object = engine::Find(step.target);
      if (!object || !object->activeInHierarchy()) return false;
      if (const engine::Ref<engine::Toggle> toggle = object->GetComponent<engine::Toggle>()) {
        if (!toggle->IsInteractable()) return false;
        toggle->SetIsOn(true);
        return true;
      }
      const engine::Ref<engine::Button> button = object->GetComponent<engine::Button>();
      if (!button || !button->IsInteractable()) return false;
      button->onClick.Invoke();
      return true;
    }
  }
  return false;
}
