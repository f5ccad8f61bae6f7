/*
 * Runs one layer of a controller as two cursors, the current state and the one being blended in,
 * over a table built from the layer's definition. The constructor turns state and parameter names
 * into hashes and indices, so stepping compares no strings. Advance moves the cursors, then ends a
 * blend that is due or, outside a blend, looks for a transition to start; Play, CrossFade and
 * fired transitions all meet in Enter. The table points into the layer definition, which must
 * outlive this object and stay in place.
 */
#include "engine/anim/animator_layer_playback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/string_to_hash.h"
#include "engine/core/assert.h"
#include "engine/math/numeric_conversion.h"

namespace engine {

AnimatorLayerPlayback::AnimatorLayerPlayback(const AnimatorControllerLayer& layer, std::vector<std::string>& problems)
    : weight(layer.defaultWeight), name_(layer.name) {
  for (const AnimatorState& state : layer.states) {
    State compiled{&state,
                   StringToHash(state.name),
                   StringToHash(layer.name + "." + state.name),
                   StringToHash(state.tag),
                   1.0f,
                   false,
                   {}};
    if (state.motion) {
      compiled.length = state.motion->length;
      compiled.loop = state.motion->loop;
    }
    states_.push_back(std::move(compiled));
  }
  // A second pass, because a transition may name a state further down the list and FindState sees
  // only those already in states_.
  for (State& state : states_) {
    state.transitions = Compile(state.definition->transitions, state.definition->name, problems);
  }
  anyStateTransitions_ = Compile(layer.anyStateTransitions, "Any State", problems);
  // A layer without states keeps its cursor at -1, which Advance, Info, CollectClips and
  // rootVelocity take as nothing to play.
  if (states_.empty()) return;
  int initial = layer.defaultState.empty() ? 0 : FindState(StringToHash(layer.defaultState));
  if (initial < 0) {
    problems.push_back("Layer \"" + layer.name + "\" has no default state \"" + layer.defaultState +
                       "\"; it starts in its first state");
    initial = 0;
  }
  current_ = Cursor{initial, {}, true};
}

std::vector<AnimatorLayerPlayback::Transition> AnimatorLayerPlayback::Compile(
    const std::vector<AnimatorTransition>& transitions, const std::string& from,
    std::vector<std::string>& problems) const {
  std::vector<Transition> compiled;
  for (const AnimatorTransition& transition : transitions) {
    int destination = FindState(StringToHash(transition.destination));
    if (destination < 0) {
      problems.push_back("Layer \"" + name_ + "\" drops the transition from \"" + from + "\" to the unknown state \"" +
                         transition.destination + "\"");
      continue;
    }
    Transition entry{&transition, destination, {}};
    // Ids keep the order of the conditions, since Fires reads both lists with one index.
    for (const AnimatorCondition& condition : transition.conditions) {
      entry.parameterIds.push_back(StringToHash(condition.parameter));
    }
    compiled.push_back(std::move(entry));
  }
  return compiled;
}

// With duplicate names the earliest state wins. A state Run in a layer Base answers to the hashes
// of both Run and Base.Run.
int AnimatorLayerPlayback::FindState(int hash) const {
  auto found = std::ranges::find_if(
      states_, [hash](const State& state) { return state.shortNameHash == hash || state.fullPathHash == hash; });
  return found == states_.end() ? -1 : static_cast<int>(found - states_.begin());
}

AnimatorStateInfo AnimatorLayerPlayback::Info(const Cursor& cursor) const {
  if (cursor.state < 0) return {};
  ENGINE_ASSERT(cursor.state < static_cast<int>(states_.size()), "a cursor points at a state of its layer");
  const State& state = states_[cursor.state];
  return AnimatorStateInfo{
      state.shortNameHash, state.fullPathHash,      state.tagHash, NormalizedTime(cursor.time, state.length),
      state.length,        state.definition->speed, state.loop};
}

AnimatorTransitionInfo AnimatorLayerPlayback::transitionInfo() const {
  if (!isInTransition()) return {};
  // Enter sets next_ only for a blend longer than zero, so this never divides by zero.
  return AnimatorTransitionInfo{states_[next_.state].shortNameHash, blendElapsed_ / blendSeconds_, blendSeconds_};
}

Vector3 AnimatorLayerPlayback::rootVelocity() const {
  auto velocity = [this](const Cursor& cursor) {
    const AnimatorState& state = *states_[cursor.state].definition;
    return state.rootVelocity * state.speed;
  };
  if (current_.state < 0) return Vector3{0.0f};
  if (!isInTransition()) return velocity(current_);
  return glm::mix(velocity(current_), velocity(next_), BlendFraction());
}

float AnimatorLayerPlayback::BlendFraction() const {
  // Clamped because Advance asks after adding the step, when 0.3 s may have elapsed of a 0.25 s
  // blend.
  return isInTransition() ? std::min(blendElapsed_ / blendSeconds_, 1.0f) : 0.0f;
}

void AnimatorLayerPlayback::CollectClips(float weight, std::vector<WeightedClip>& clips) const {
  auto collect = [&](const Cursor& cursor, float share) {
    if (cursor.state < 0) return;
    if (const AnimationClip* motion = states_[cursor.state].definition->motion.get())
      clips.push_back({motion, motion->PlayedSeconds(cursor.time), weight * this->weight * share});
  };
  // With an outer weight of 0.5, a layer weight of 0.8 and a blend a quarter done, the current
  // clip gets 0.5 × 0.8 × 0.75 = 0.3.
  collect(current_, 1.0f - BlendFraction());
  collect(next_, BlendFraction());
}

void AnimatorLayerPlayback::Advance(float seconds, AnimatorParameters& parameters,
                                    std::vector<FiredAnimationEvent>& firedEvents) {
  if (current_.state < 0) return;
  const std::size_t first = firedEvents.size();
  std::size_t firstOfNext = first;
  float fraction = 0.0f;
  if (isInTransition()) {
    Move(current_, seconds, firedEvents);
    firstOfNext = firedEvents.size();
    Move(next_, seconds, firedEvents);
    blendElapsed_ += seconds;
    // Read before next_ is cleared, after which it would be 0 and the incoming state's events
    // would lose their weight. At 0.15 s of a 0.25 s blend it is 0.6, so in a layer of weight 0.5
    // outgoing events get 0.2 and incoming ones 0.3.
    fraction = BlendFraction();
    if (blendElapsed_ >= blendSeconds_) {
      current_ = next_;
      next_ = Cursor{};
    }
  } else {
    const Cursor before = current_;
    Move(current_, seconds, firedEvents);
    firstOfNext = firedEvents.size();
    // Transitions are tested only outside a blend, so one in progress is cut short only by Play or
    // CrossFade. The state started here first moves on the next step.
    if (const Transition* transition = FirstFiring(parameters, before)) Start(*transition, parameters);
  }
  for (std::size_t i = first; i < firedEvents.size(); ++i)
    firedEvents[i].weight = weight * (i < firstOfNext ? 1.0f - fraction : fraction);
}

void AnimatorLayerPlayback::Move(Cursor& cursor, float seconds, std::vector<FiredAnimationEvent>& firedEvents) const {
  const State& state = states_[cursor.state];
  // A fresh cursor starts a hair early so that an event exactly at its start time counts as
  // passed.
  const ClipTime from = cursor.fresh ? JustBefore(cursor.time) : cursor.time;
  cursor.time = Advanced(cursor.time, seconds * state.definition->speed, state.length);
  cursor.fresh = false;
  if (state.definition->motion) state.definition->motion->CollectEvents(from, cursor.time, firedEvents);
}

const AnimatorLayerPlayback::Transition* AnimatorLayerPlayback::FirstFiring(const AnimatorParameters& parameters,
                                                                            const Cursor& before) const {
  for (const Transition& transition : anyStateTransitions_) {
    bool toSelf = transition.destination == current_.state;
    if (toSelf && !transition.definition->canTransitionToSelf) continue;
    if (Fires(transition, parameters, before)) return &transition;
  }
  for (const Transition& transition : states_[current_.state].transitions) {
    if (Fires(transition, parameters, before)) return &transition;
  }
  return nullptr;
}

bool AnimatorLayerPlayback::Fires(const Transition& transition, const AnimatorParameters& parameters,
                                  const Cursor& before) const {
  const AnimatorTransition& definition = *transition.definition;
  if (!definition.hasExitTime && definition.conditions.empty()) return false;
  for (std::size_t i = 0; i < definition.conditions.size(); ++i) {
    if (!parameters.Holds(definition.conditions[i], transition.parameterIds[i])) return false;
  }
  if (!definition.hasExitTime) return true;
  // Below 1 the exit point comes round in each loop; otherwise total normalized time is compared,
  // so 2.5 means halfway through the third loop.
  if (states_[current_.state].loop && definition.exitTime < 1.0f) return PassedExitTime(before, definition.exitTime);
  return Info(current_).normalizedTime >= definition.exitTime;
}

// Whether the step from `before` passed the point `exitTime` of the way through one of the
// loops, counted in whole loops and fractions so that it holds at any play time.
bool AnimatorLayerPlayback::PassedExitTime(const Cursor& before, float exitTime) const {
  const float length = states_[current_.state].length;
  auto fraction = [length](ClipTime time) { return length > 0.0f ? time.seconds / length : 0.0f; };
  const float from = before.fresh ? JustBefore(fraction(before.time)) : fraction(before.time);
  const double loops = static_cast<double>(SaturatingSubtract(current_.time.loops, before.time.loops));
  // Counts the exit points crossed. For exit 0.75, going from 0.7 to 0.1 of the next loop gives 1
  // + (-1) - (-1) = 1 and fires; from 0.8 it gives 1 + (-1) - 0 = 0. Landing exactly on the point
  // counts once, and moving backwards never does.
  return loops + std::floor(fraction(current_.time) - exitTime) - std::floor(from - exitTime) > 0.0;
}

void AnimatorLayerPlayback::Start(const Transition& transition, AnimatorParameters& parameters) {
  // Triggers are cleared here rather than in Fires, so a transition that was tested but did not
  // fire leaves them set.
  for (int id : transition.parameterIds) parameters.SetTrigger(id, false);
  Enter(transition.destination, transition.definition->duration, transition.definition->offset);
}

void AnimatorLayerPlayback::Enter(int state, float seconds, float normalizedTime) {
  Cursor target{state, ClipTimeAt(normalizedTime, states_[state].length), true};
  // Entering during a blend replaces next_ and restarts the clock, while current_ stays the
  // source; the earlier destination is dropped.
  if (seconds > 0.0f && current_.state >= 0) {
    next_ = target;
    blendElapsed_ = 0.0f;
    blendSeconds_ = seconds;
  } else {
    current_ = target;
    next_ = Cursor{};
  }
}

bool AnimatorLayerPlayback::Play(int stateHash, float normalizedTime) {
  return CrossFade(stateHash, 0.0f, normalizedTime);
}

bool AnimatorLayerPlayback::CrossFade(int stateHash, float seconds, float normalizedTime) {
  int state = FindState(stateHash);
  if (state < 0) return false;
  Enter(state, seconds, normalizedTime);
  return true;
}

}  // namespace engine
