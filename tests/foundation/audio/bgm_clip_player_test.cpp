/*
 * Steps a zone music player through zone changes, pauses, stops and game events, and checks what
 * its audio source plays. Each player is configured while inactive, and Start activates it.
 * Because the player repeats by itself, silence is checked only after further frames have given
 * the repeat a chance to act. The static instance is shared between players, so the first one
 * started holds it until it is destroyed.
 */
#include "foundation/audio/bgm_clip_player.h"

#include "foundation/events/game_events.h"
#include "tests/foundation/audio/audio_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::Audio::BGMClipPlayer;
using SolvaneGames::Events::GameEvents;

class BGMClipPlayerTest : public AudioFixture {
 protected:
  // A zone player whose safe zone has clips "A" and "B" and whose boss fight has "C".
  BGMClipPlayer& Player(std::string name = "ZoneMusic") {
    engine::SceneObject& object = engine::CreateObject(std::move(name));
    object.SetActive(false);
    Source(object);
    auto& player = object.AddComponent<BGMClipPlayer>();
    // Four seconds keeps a clip running through the 1 s advances below, while the 5 s advance is
    // sure to pass its end.
    auto clips = Clips({4.0f, 4.0f, 4.0f});
    player.safezoneBGMClips = {clips[0], clips[1]};
    player.bossFightBGMClips = {clips[2]};
    return player;
  }
  static void Start(BGMClipPlayer& player) { player.sceneObject().SetActive(true); }
};

TEST_F(BGMClipPlayerTest, PlaysTheCurrentZoneAndAHandlerSwitchesAtOnce) {
  BGMClipPlayer& player = Player();
  Start(player);
  runtime.Step();
  ASSERT_TRUE(player.audioSource->isPlaying());
  // The safe zone may pick either of its clips, so both names are accepted.
  EXPECT_THAT(ClipName(*player.audioSource), ::testing::AnyOf("A", "B"));
  runtime.AdvanceSeconds(1.0);
  player.ChangeBGMStateToBossFight();
  EXPECT_EQ(player.zoneState, BGMClipPlayer::ZoneStates::BossFight);
  // No frame is stepped after the call, so the handler itself must have swapped the clip and begun
  // it at zero.
  EXPECT_EQ(ClipName(*player.audioSource), "C");
  EXPECT_EQ(player.audioSource->time(), 0.0f);

  player.ChangeBGMStateToRush();  // an empty zone plays nothing and stays selected
  EXPECT_EQ(player.zoneState, BGMClipPlayer::ZoneStates::Rush);
  EXPECT_EQ(ClipName(*player.audioSource), "C");
}

TEST_F(BGMClipPlayerTest, APauseOrAStopHoldsAgainstTheRepeatUntilTheMusicIsStartedAgain) {
  BGMClipPlayer& player = Player();
  Start(player);
  runtime.Step();
  ASSERT_TRUE(player.repeatAll);
  runtime.AdvanceSeconds(1.0);
  const float position = player.audioSource->time();

  player.Pause();
  // Two seconds would show both a clock still running and a repeat that takes the paused source
  // for a finished one.
  runtime.AdvanceSeconds(2.0);
  EXPECT_FALSE(player.audioSource->isPlaying());
  EXPECT_EQ(player.audioSource->time(), position);
  player.Unpause();
  EXPECT_TRUE(player.audioSource->isPlaying());
  EXPECT_EQ(player.audioSource->time(), position);

  struct Case {
    const char* label;
    std::function<void()> stop;
    std::function<void()> start;
  };
  // The cases share one player and run in order: each begins with the music playing and must leave
  // it playing for the next. The last one shows that Unpause lifts a stop as well as a pause.
  const std::vector<Case> cases{
      {"stop, then play at random", [&] { player.Stop(); }, [&] { player.PlayRandom(); }},
      {"stop, then a zone", [&] { player.Stop(); }, [&] { player.ChangeBGMStateToSafe(); }},
      {"end of level, then a new level", [] { GameEvents::Gameplay::reachLevelEndGoal.Raise(); },
       [] { GameEvents::Gameplay::startNewLevel.Raise(2); }},
      {"player killed, then a respawn", [] { GameEvents::Player::playerKilled.Raise(); },
       [] { GameEvents::Gameplay::localPlayerRespawn.Raise(7); }},
      {"stop, then unpause", [&] { player.Stop(); }, [&] { player.Unpause(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.stop();
    // The repeat is on during these 30 frames, so the silence shows that the stop holds against
    // it.
    runtime.StepFrames(30);
    EXPECT_FALSE(player.audioSource->isPlaying());
    c.start();
    runtime.Step();
    EXPECT_TRUE(player.audioSource->isPlaying());
  }

  player.EnableRepeat(false);  // without repeat a finished clip stays finished
  runtime.AdvanceSeconds(5.0);
  EXPECT_FALSE(player.audioSource->isPlaying());
  player.EnableRepeat(true);
  // One frame is enough for the repeat, once back on, to notice the silent source and start a
  // clip.
  runtime.Step();
  EXPECT_TRUE(player.audioSource->isPlaying());
}

TEST_F(BGMClipPlayerTest, WithItsMusicOffNothingStartsAZoneClip) {
  BGMClipPlayer& player = Player();
  player.playBGM = false;
  Start(player);
  runtime.Step();
  player.ChangeBGMStateToBossFight();
  player.PlayRandom();
  GameEvents::Gameplay::startNewLevel.Raise(1);
  runtime.StepFrames(5);
  EXPECT_FALSE(player.audioSource->isPlaying());
  // The clip is checked too, since a source could be silent and still have been given one.
  EXPECT_FALSE(player.audioSource->clip);
}

TEST_F(BGMClipPlayerTest, TheFirstPlayerIsKeptAndALaterOneGoesWithItsObject) {
  BGMClipPlayer& first = Player("First");
  Start(first);
  BGMClipPlayer& second = Player("Second");
  // Taken before the start, because the later player is destroyed together with its whole object.
  engine::Ref<engine::SceneObject> secondObject(second.sceneObject());
  Start(second);
  runtime.Step();
  EXPECT_EQ(BGMClipPlayer::instance.get(), engine::Ref<BGMClipPlayer>(first));
  EXPECT_FALSE(secondObject);

  // Destroying the holder frees the instance. The third player then claims it on activation, with
  // no frame in between.
  engine::Destroy(first.sceneObject());
  runtime.Step();
  BGMClipPlayer& third = Player("Third");
  Start(third);
  EXPECT_EQ(BGMClipPlayer::instance.get(), engine::Ref<BGMClipPlayer>(third));
}

}  // namespace
}  // namespace foundation_testing
