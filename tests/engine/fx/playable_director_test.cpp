/*
 * Plays a small timeline frame by frame and compares the hooks its clips receive with an expected
 * log. The fixture builds a director with Flash from 0.25 to 0.5 s and Pan from 0.5 to 0.75 s;
 * each clip creates a Recorder that appends to the shared list of calls. Frames of 0.125 s land
 * exactly on the clip edges, so the logs show that a clip's start belongs to it and its end does
 * not.
 */
#include "engine/fx/playable_director.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Writes down its clip's hooks, with the bound object's name for each frame.
class Recorder final : public PlayableBehaviour {
 public:
  Recorder(std::string clip, std::vector<std::string>* calls) : clip_(std::move(clip)), calls_(calls) {}

  void OnBehaviourPlay() override { calls_->push_back(clip_ + " play"); }
  void OnBehaviourPause() override { calls_->push_back(clip_ + " pause"); }
  void ProcessFrame(const Ref<Object>& playerData) override {
    // An unbound track passes an empty reference, logged as a dash.
    calls_->push_back(clip_ + " frame " + (playerData ? playerData->name() : "-"));
  }

 private:
  std::string clip_;
  // Not owned; it points at the fixture's list, which both clips share so that their order shows.
  std::vector<std::string>* calls_;
};

class PlayableDirectorTest : public test_support::EngineTest {
 protected:
  PlayableDirectorTest() {
    runtime.SetFrameStep(0.125);
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->tracks = {{"Lights", {Clip("Flash", 0.25, 0.25)}}, {"Camera", {Clip("Pan", 0.5, 0.25)}}};
    SceneObject& object = CreateObject("Intro");
    // Inactive until asset, flag and binding are set, so that waking does not start playback.
    object.SetActive(false);
    director = &object.AddComponent<PlayableDirector>();
    director->playableAsset = timeline;
    director->playOnAwake = false;
    // Binds track 0 alone, so Flash hears about Spot while Pan on track 1 gets nothing.
    director->SetGenericBinding(0, Ref<Object>(CreateObject("Spot")));
    object.SetActive(true);
  }

  TimelineClip Clip(std::string name, double start, double duration) {
    // The name is captured by value because the factory outlives this call's parameter.
    return TimelineClip{name, start, duration,
                        [this, name](SceneObject&) { return std::make_unique<Recorder>(name, &calls); }};
  }
  PlayableDirector* director;
  std::vector<std::string> calls;
};

TEST_F(PlayableDirectorTest, ClipsHearThePlayheadEnterStayAndLeave) {
  EXPECT_EQ(director->duration(), 0.75);
  director->Play();
  // Flash gets frames at 0.25 and 0.375 and leaves at 0.5, where Pan enters. Pan leaves at 0.75,
  // the end of the timeline.
  runtime.StepFrames(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"Flash play", "Flash frame Spot", "Flash frame Spot", "Flash pause",
                                             "Pan play", "Pan frame -", "Pan frame -", "Pan pause"}));
  EXPECT_EQ(director->state(), PlayState::Paused);  // past the end it stops and rewinds
  EXPECT_EQ(director->time(), 0.0);
}

TEST_F(PlayableDirectorTest, GoingBackBeforeAClipStartsItAgain) {
  director->extrapolationMode = DirectorWrapMode::Hold;
  director->Play();
  runtime.StepFrames(3);
  // The playhead was at 0.375, inside Flash. Going back to 0 leaves the clip, and two frames later
  // it enters afresh at 0.25.
  director->SetTime(0.0);
  runtime.StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Flash play", "Flash frame Spot", "Flash frame Spot", "Flash pause",
                                             "Flash play", "Flash frame Spot"}));
}

TEST_F(PlayableDirectorTest, PauseLeavesClipsAndResumeReentersThem) {
  director->Play();
  runtime.StepFrames(2);
  director->Pause();
  runtime.StepFrames(4);
  EXPECT_EQ(director->time(), 0.25);
  director->Resume();
  // Moves on to 0.375, still inside Flash, which hears play again because pausing had taken it
  // out.
  runtime.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"Flash play", "Flash frame Spot", "Flash pause", "Flash play",
                                             "Flash frame Spot"}));
}

TEST_F(PlayableDirectorTest, LoopStartsOverAndDisablingStops) {
  director->extrapolationMode = DirectorWrapMode::Loop;
  director->Play();
  runtime.StepFrames(8);  // 1.0 wraps to 0.25
  EXPECT_EQ(director->time(), 0.25);
  EXPECT_EQ(calls.back(), "Flash frame Spot");
  // Flash is active at 0.25, so disabling has to send it a closing pause.
  director->SetEnabled(false);
  EXPECT_EQ(calls.back(), "Flash pause");
  EXPECT_EQ(director->state(), PlayState::Paused);
}

}  // namespace
}  // namespace engine
