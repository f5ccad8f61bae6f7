/*
 * Drives a mixer by hand through snapshot blends, direct overrides and group lookups, reading the
 * exposed parameters after each move. Setup exposes two volumes and adds a snapshot that holds
 * just the master one, so the music volume shows what a blend leaves alone. A blend starts with
 * TransitionTo on the snapshot and moves when Advance is called on the mixer. An override set with
 * SetFloat hides the blended value until it is cleared.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class AudioMixerTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    mixer->ExposeParameter("AUDIO_VOLUME_MASTER", 0.0f);
    mixer->ExposeParameter("AUDIO_VOLUME_MUSIC", -10.0f);
    mute = mixer->AddSnapshot("Mute", {{"AUDIO_VOLUME_MASTER", -80.0f}});
  }

  float Read(std::string_view name) const {
    // The odd starting value makes a read that leaves it unwritten fail the comparison as well as
    // the check on the result.
    float value = 1234.0f;
    EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
    return value;
  }

  std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
  AudioMixerSnapshotPtr mute;
};

TEST_F(AudioMixerTest, SnapshotBlendReachesItsTargetAfterTheTransitionTime) {
  mute->TransitionTo(1.0f);
  EXPECT_TRUE(mixer->isTransitioning());
  mixer->Advance(0.25f);
  // A quarter of the way from 0 to -80 in a straight line is -20.
  EXPECT_FLOAT_EQ(Read("AUDIO_VOLUME_MASTER"), -20.0f);
  mixer->Advance(0.75f);
  EXPECT_EQ(Read("AUDIO_VOLUME_MASTER"), -80.0f);
  EXPECT_FALSE(mixer->isTransitioning());
  // Time beyond the end must not carry the value past its target.
  mixer->Advance(5.0f);
  EXPECT_EQ(Read("AUDIO_VOLUME_MASTER"), -80.0f);
  // A parameter the snapshot does not hold keeps its value.
  EXPECT_EQ(Read("AUDIO_VOLUME_MUSIC"), -10.0f);
  EXPECT_EQ(mixer->currentSnapshot(), mute);
}

TEST_F(AudioMixerTest, TransitionOfZeroSecondsIsImmediate) {
  mute->TransitionTo(0.0f);
  // The value is there without a call to Advance.
  EXPECT_EQ(Read("AUDIO_VOLUME_MASTER"), -80.0f);
}

TEST_F(AudioMixerTest, ATransitionTimeThatIsNotFiniteIsWarnedAndImmediate) {
  LogCapture log;
  auto loud = mixer->AddSnapshot("Loud", {{"AUDIO_VOLUME_MASTER", 0.0f}});
  for (float seconds : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    mute->TransitionTo(seconds);
    EXPECT_FALSE(mixer->isTransitioning());
    EXPECT_EQ(Read("AUDIO_VOLUME_MASTER"), -80.0f);
    loud->TransitionTo(1.0f);
    mixer->Advance(0.5f);
    EXPECT_FLOAT_EQ(Read("AUDIO_VOLUME_MASTER"), -40.0f) << "later blends are sound";
    // Finishes the blend at 0, so the second pass starts from the loud level and its immediate
    // jump to -80 can be seen.
    mixer->Advance(0.5f);
  }
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{
                "Mixer \"Main\": the transition to \"Mute\" over nan seconds is not finite; it is immediate",
                "Mixer \"Main\": the transition to \"Mute\" over inf seconds is not finite; it is immediate"}));
}

TEST_F(AudioMixerTest, ANewTransitionBlendsFromWhereTheLastOneStood) {
  auto loud = mixer->AddSnapshot("Loud", {{"AUDIO_VOLUME_MASTER", 0.0f}});
  mute->TransitionTo(1.0f);
  mixer->Advance(0.5f);
  loud->TransitionTo(2.0f);
  mixer->Advance(1.0f);
  // The first blend stands at -40 when the second begins, and half of the way from there to 0 is
  // -20. A start from the first blend's target of -80 would give -40.
  EXPECT_FLOAT_EQ(Read("AUDIO_VOLUME_MASTER"), -20.0f);
}

TEST_F(AudioMixerTest, SetFloatWinsOverBlendsUntilCleared) {
  EXPECT_TRUE(mixer->SetFloat("AUDIO_VOLUME_MASTER", -6.0f));
  mute->TransitionTo(0.5f);
  mixer->Advance(0.5f);
  EXPECT_EQ(Read("AUDIO_VOLUME_MASTER"), -6.0f);
  EXPECT_TRUE(mixer->ClearFloat("AUDIO_VOLUME_MASTER"));
  // The blend ran on beneath the override, so clearing it reveals the finished -80 and not the 0
  // from before the transition.
  EXPECT_EQ(Read("AUDIO_VOLUME_MASTER"), -80.0f);
}

TEST_F(AudioMixerTest, UnexposedNamesAreRefused) {
  float value = 7.0f;
  EXPECT_FALSE(mixer->SetFloat("musicVolume", 1.0f));
  EXPECT_FALSE(mixer->GetFloat("musicVolume", value));
  EXPECT_FALSE(mixer->ClearFloat("musicVolume"));
  // A refused read leaves the caller's variable as it was.
  EXPECT_EQ(value, 7.0f);
  EXPECT_EQ(mixer->FindSnapshot("Unmute"), nullptr);
}

TEST_F(AudioMixerTest, SnapshotOfAGoneMixerDoesNothing) {
  // Drops the fixture's hold on the mixer. The snapshot does not keep it alive, so its transition
  // has to cope with having no mixer.
  mixer.reset();
  EXPECT_EQ(mute->audioMixer(), nullptr);
  mute->TransitionTo(1.0f);
}

TEST_F(AudioMixerTest, GroupsAreFoundByAnyTailOfTheirPath) {
  mixer->AddGroup("Master");
  mixer->AddGroup("Music", "Master");
  mixer->AddGroup("MusicBox", "Master");
  struct Case {
    std::string_view subPath;
    std::vector<std::string> paths;
  };
  // A match must begin where a name in the path begins, which is why "usic" finds nothing, but it
  // may stop partway through a name, so "Music" also finds "MusicBox". An empty sub-path finds
  // every group. The lists are compared in order.
  for (const Case& c :
       {Case{"Master", {"Master", "Master/Music", "Master/MusicBox"}},
        Case{"Music", {"Master/Music", "Master/MusicBox"}}, Case{"Master/Music", {"Master/Music", "Master/MusicBox"}},
        Case{"usic", {}}, Case{"", {"Master", "Master/Music", "Master/MusicBox"}}}) {
    std::vector<std::string> paths;
    for (const auto& group : mixer->FindMatchingGroups(c.subPath)) paths.push_back(group->path());
    EXPECT_EQ(paths, c.paths) << c.subPath;
    for (const auto& group : mixer->FindMatchingGroups(c.subPath)) EXPECT_EQ(group->audioMixer(), mixer);
  }
}

}  // namespace
}  // namespace engine
