/*
 * Plays a timeline by flattening its tracks into a list of clip runs, each with its own behaviour
 * and a flag for whether the playhead was last inside. Play builds the list when the asset has
 * changed, Advance moves the time, and Evaluate compares flags with clip spans to send the hooks.
 * Hooks may call back into the director, so the list can change during a walk.
 */
#include "engine/fx/playable_director.h"

#include <cmath>

#include "engine/core/call_game_code.h"
#include "engine/core/scene_object.h"
#include "engine/fx/fx_module.h"

namespace engine {

// Time, runs and play state keep their defaults; copied runs would make two directors drive the
// same behaviours.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      playableAsset(other.playableAsset),
      playOnAwake(other.playOnAwake),
      extrapolationMode(other.extrapolationMode),
      timeUpdateMode(other.timeUpdateMode),
      bindings_(other.bindings_) {}

void PlayableDirector::SetGenericBinding(int track, Ref<Object> binding) {
  if (track < 0) return;
  // The list grows on demand: binding track 3 first makes four entries, of which 0 to 2 stay
  // unbound.
  if (static_cast<std::size_t>(track) >= bindings_.size()) bindings_.resize(static_cast<std::size_t>(track) + 1);
  bindings_[static_cast<std::size_t>(track)] = std::move(binding);
}

Ref<Object> PlayableDirector::GetGenericBinding(int track) const {
  bool bound = track >= 0 && static_cast<std::size_t>(track) < bindings_.size();
  return bound ? bindings_[static_cast<std::size_t>(track)] : Ref<Object>();
}

void PlayableDirector::Build() {
  // Leaving comes before clearing, so that behaviours still playing hear OnBehaviourPause before
  // they are dropped.
  LeaveAll();
  runs_.clear();
  // The runs point at clips inside this asset, so holding it here keeps them valid even if
  // playableAsset is replaced.
  built_ = playableAsset;
  if (!built_) return;
  for (std::size_t track = 0; track < built_->tracks.size(); ++track) {
    for (const TimelineClip& clip : built_->tracks[track].clips) {
      ClipRun run{&clip, static_cast<int>(track), nullptr, false};
      if (clip.createBehaviour) {
        CallGameCode("Timeline clip", this, [&] { run.behaviour = clip.createBehaviour(sceneObject()); });
      }
      runs_.push_back(std::move(run));
    }
  }
}

void PlayableDirector::Play() {
  if (!playableAsset || !isActiveAndEnabled()) return;
  // Playing the same asset again keeps its behaviours and the current time.
  if (built_ != playableAsset) Build();
  playing_ = true;
}

void PlayableDirector::Pause() {
  playing_ = false;
  // The runs survive with their flags off, so after resuming, clips under the playhead get
  // OnBehaviourPlay again.
  LeaveAll();
}

void PlayableDirector::Stop() {
  playing_ = false;
  LeaveAll();
  runs_.clear();
  built_.reset();
  time_ = 0.0;
}

// Hooks run game code that may stop or rebuild the director, so the walks below go by index
// and hold the behaviour they call.
void PlayableDirector::Hook(std::size_t run, bool play) {
  // Set before the hook runs: if the hook stops the director, LeaveAll sees the new state and does
  // not send the same pause twice.
  runs_[run].playing = play;
  std::shared_ptr<PlayableBehaviour> behaviour = runs_[run].behaviour;
  if (!behaviour) return;
  if (play) {
    CallGameCode("OnBehaviourPlay", this, [&] { behaviour->OnBehaviourPlay(); });
  } else {
    CallGameCode("OnBehaviourPause", this, [&] { behaviour->OnBehaviourPause(); });
  }
}

void PlayableDirector::LeaveAll() {
  for (std::size_t run = 0; run < runs_.size(); ++run) {
    if (runs_[run].playing) Hook(run, false);
  }
}

void PlayableDirector::Evaluate() {
  for (std::size_t run = 0; run < runs_.size(); ++run) {
    const TimelineClip& clip = *runs_[run].clip;
    // A clip with start 2 and duration 1 is inside at 2.0 and outside at 3.0, so back-to-back
    // clips never overlap.
    bool inside = time_ >= clip.start && time_ < clip.start + clip.duration;
    if (inside != runs_[run].playing) Hook(run, inside);
    // The hook just called may have stopped the director and emptied the list, so the index is
    // checked again.
    if (!inside || run >= runs_.size() || !runs_[run].behaviour) continue;
    std::shared_ptr<PlayableBehaviour> behaviour = runs_[run].behaviour;
    Ref<Object> binding = GetGenericBinding(runs_[run].track);
    CallGameCode("ProcessFrame", this, [&] { behaviour->ProcessFrame(binding); });
  }
}

void PlayableDirector::Advance(float gameSeconds, float realSeconds) {
  if (!playing_) return;
  time_ += timeUpdateMode == TimeBase::Real ? realSeconds : gameSeconds;
  double end = duration();
  if (time_ >= end) {
    switch (extrapolationMode) {
      case DirectorWrapMode::None:
        // Stop sends the leaving hooks itself and empties the runs, so there is nothing left to
        // evaluate.
        return Stop();
      case DirectorWrapMode::Hold:
        time_ = end;
        break;
      case DirectorWrapMode::Loop:
        // The overshoot carries into the next round: 4.5 in a 4 second timeline becomes 0.5. An
        // empty timeline stays at 0, as fmod by 0 gives no number.
        time_ = end > 0.0 ? std::fmod(time_, end) : 0.0;
        break;
    }
  }
  Evaluate();
}

void PlayableDirector::OnEnable() {
  FxModule::Current().directors.Add(*this);
  if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
  Stop();
  FxModule::Current().directors.Remove(*this);
}

}  // namespace engine
