#pragma once

#include <functional>
#include <map>

namespace engine {

// Held, pressed-this-frame and released-this-frame state of a set of switches (named buttons,
// key codes). The frame flags last from one `BeginFrame` to the next, so exactly one frame.
template <typename Key>
class ButtonStates {
 public:
  void BeginFrame() {
    for (auto& [key, state] : states_) state.pressed = state.released = false;
  }

  void Press(const Key& key) {
    State& state = states_[key];
    if (state.held) return;
    state.held = true;
    state.pressed = true;
  }

  void Release(const Key& key) {
    auto found = states_.find(key);
    if (found == states_.end() || !found->second.held) return;
    found->second.held = false;
    found->second.released = true;
  }

  template <typename Query>
  bool Held(const Query& key) const {
    return Read(key, &State::held);
  }
  template <typename Query>
  bool Pressed(const Query& key) const {
    return Read(key, &State::pressed);
  }
  template <typename Query>
  bool Released(const Query& key) const {
    return Read(key, &State::released);
  }

  bool AnyHeld() const { return Any(&State::held); }
  bool AnyPressed() const { return Any(&State::pressed); }

 private:
  struct State {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  template <typename Query>
  bool Read(const Query& key, bool State::*flag) const {
    auto found = states_.find(key);
    return found != states_.end() && found->second.*flag;
  }

  bool Any(bool State::*flag) const {
    for (const auto& [key, state] : states_) {
      if (state.*flag) return true;
    }
    return false;
  }

  // Transparent comparison so names can be looked up by string_view without a copy.
  std::map<Key, State, std::less<>> states_;
};

}  // namespace engine
