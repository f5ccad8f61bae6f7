/*
 * Runs the video poker core through start-up, countdown, sound and removal in a runtime whose
 * frames and wall clock the tests move by hand. A core is first added to a new object and starts
 * up on the next frame, so results are checked after a step. They are read from outside the core:
 * from the registered services, the stored preferences and the captured log. Tests that restart
 * the runtime prepare it again before adding the next core, which puts back the resources and sets
 * the clock that core will see.
 */
#include "casino/videopoker/video_poker_core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/videopoker/audio_manager.h"
#include "casino/videopoker/audio_mixer_array.h"
#include "casino/videopoker/pay_table.h"
#include "casino/videopoker/poker_game.h"
#include "casino/videopoker/registered.h"
#include "casino/videopoker/timed_bonus_manager.h"
#include "engine/core/component.h"
#include "engine/input/input_module.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"
#include "tests/casino/videopoker/video_poker_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using Game::Scripts::PokerGame;
using Game::Scripts::Registered;
using Game::Scripts::Audio::AudioManager;
using Game::Scripts::Components::VideoPokerCore;
using Game::Scripts::Monetization::TimedBonusManager;
using Game::Scripts::XML::XMLManager;
using poker_test::kFirstStart;
using SolvaneGames::Events::GameEvents;
using testing::ElementsAre;
using testing::HasSubstr;

class VideoPokerCoreTest : public poker_test::VideoPokerTest {
 protected:
  // Dereferences the lookup unchecked, so call it only after a start-up that got past the pay
  // table; before that the bonus manager is not registered.
  static TimedBonusManager& Bonus() { return *Registered<TimedBonusManager>::Find(); }
  std::string StoredEndTime() const { return engine::Preferences::GetString("timedBonusKey"); }
};

TEST_F(VideoPokerCoreTest, AFirstStartWritesTheDefaultsAndRegistersEveryService) {
  VideoPokerCore& core = StartCore();

  EXPECT_TRUE(core.isInitialized());
  EXPECT_EQ(VideoPokerCore::Instance(), engine::Ref<VideoPokerCore>(core));
  // The fallback of -1 differs from every default expected here, so a key that was never written
  // fails the check instead of passing by luck.
  EXPECT_EQ(engine::Preferences::GetInt("soundFx", -1), 1);
  EXPECT_EQ(engine::Preferences::GetInt("music", -1), 1);
  EXPECT_EQ(engine::Preferences::GetInt("playerCredits", -1), 150);
  // The first start is at 9:30:00, so the stored end of the countdown is 9:45:00 on the same day.
  EXPECT_EQ(StoredEndTime(), kFirstStart.AddMinutes(15).ToText("G"));
  ASSERT_NE(AudioManager::Instance(), nullptr);
  for (const char* sound : {"CARD_FLIP", "CARD_DRAW", "HOLD_BUTTON", "WINNINGS_COUNT", "WIN_1", "HAND_NOTIFICATION",
                            "POKER_CHIP_1", "POKER_CHIP_9"}) {
    // Each sound has an object named after it below "Sounds". It sits in the scene that outlives
    // scene loads, which is why the services can go on when a later core takes over.
    const engine::Ref<engine::AudioSource> source = AudioManager::Instance()->Sound(sound);
    ASSERT_TRUE(source) << sound;
    EXPECT_EQ(source->sceneObject().name(), sound);
    EXPECT_EQ(source->transform().parent()->sceneObject().name(), "Sounds");
    EXPECT_EQ(source->sceneObject().scene().name(), "DontDestroyOnLoad");
  }
}

TEST_F(VideoPokerCoreTest, StartUpStopsWithoutTheUiRootBeforeAnyService) {
  VideoPokerCore& core = StartCore(false);

  EXPECT_THAT(TakeErrors(), ElementsAre("[Core::Initialize - GameObject uiSystem is null.]"));
  EXPECT_FALSE(core.isInitialized());
  // With neither the first default written nor the card game registered, start-up must have
  // returned before it changed anything.
  EXPECT_FALSE(engine::Preferences::HasKey("soundFx"));
  EXPECT_EQ(Registered<PokerGame>::Find(), nullptr);
}

TEST_F(VideoPokerCoreTest, ABadPayTableStopsStartUpAfterTheCardGameAndBeforeTheBonus) {
  // Declared outside the loop because the "missing" case leaves the resources pointing at this
  // folder while its core starts.
  const test_support::TempFolder empty;
  struct Case {
    const char* label;
    const char* xml;  // none: no resource at all
    const char* error;
  };
  const Case cases[] = {
      {"missing", nullptr, "missing"},
      {"not well formed", "<table><row>", "cannot be read"},
      {"a missing attribute", R"(<t><row Hand="FLUSH" Bet1="1" Bet2="2" Bet3="3" Bet5="5"/></t>)", "Bet4"},
      {"a bet that is not an integer", R"(<t><row Hand="FLUSH" Bet1="1" Bet2="2" Bet3="x" Bet4="4" Bet5="5"/></t>)",
       "Bet3"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    // Every case gets a runtime of its own, so the checks for absent services do not meet those of
    // the case before.
    RestartRuntime();
    PrepareRuntime(kFirstStart);
    // Has to follow PrepareRuntime, which selects the shipped resources and would undo the empty
    // folder. A table given as text is registered under the asset name the core loads; without
    // text the lookup finds nothing.
    if (test.xml) {
      UsePayTable(test.xml);
    } else {
      engine::Resources::SetFolder(empty.path());
    }
    VideoPokerCore& core = StartCore();

    // A single matcher in the list demands exactly one error. For the row without Bet4 that one
    // message has to name "Bet4", so whoever edits the table can find the spot.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.error)));
    EXPECT_FALSE(core.isInitialized());
    EXPECT_EQ(engine::Preferences::GetInt("playerCredits"), 150) << "the steps before the table ran";
    EXPECT_NE(Registered<PokerGame>::Find(), nullptr);
    EXPECT_EQ(XMLManager::Instance(), nullptr);
    EXPECT_FALSE(engine::Preferences::HasKey("timedBonusKey")) << "the steps after the table did not";
    EXPECT_EQ(AudioManager::Instance(), nullptr);
  }
}

TEST_F(VideoPokerCoreTest, ASecondCoreRemovesItselfAndLeavesTheFirstRunning) {
  VideoPokerCore& first = StartCore();
  VideoPokerCore& second = AddCore();
  // Taken before the frames run, because the plain reference dangles once the component is
  // destroyed, while an engine::Ref then tests false.
  const engine::Ref<VideoPokerCore> later = second;
  const engine::Ref<engine::SceneObject> laterObject = second.sceneObject();
  runtime.StepFrames(2);

  EXPECT_FALSE(later);
  EXPECT_TRUE(laterObject) << "only the component goes";
  EXPECT_EQ(VideoPokerCore::Instance(), engine::Ref<VideoPokerCore>(first));
  EXPECT_TRUE(first.isInitialized());
}

TEST_F(VideoPokerCoreTest, TheCountdownGoesOnAcrossRestartsAndIsReadyOnceItEnded) {
  const test_support::TempFolder data;
  // The folder carries the preferences from one runtime to the next. It is opened again after each
  // restart and before the core starts, since start-up reads the stored end time.
  engine::Preferences::Open({data.path()});
  StartCore();

  RestartRuntime();
  PrepareRuntime(kFirstStart.AddMinutes(10));
  engine::Preferences::Open({data.path()});
  StartCore();
  runtime.Step();
  // The end is 9:45:00 and this runtime begins at 9:40:00. The frames stepped since then leave
  // slightly less than five minutes, and the fraction of a second is dropped, giving 4:59.
  EXPECT_EQ(Bonus().GetFormattedTime(), "4:59");
  EXPECT_FALSE(Bonus().ReadyToCollect());

  RestartRuntime();
  PrepareRuntime(kFirstStart.AddMinutes(16));
  engine::Preferences::Open({data.path()});
  StartCore();
  runtime.Step();
  EXPECT_TRUE(Bonus().ReadyToCollect());
  EXPECT_EQ(Bonus().GetFormattedTime(), "COLLECT!");
  // Closes the store while its folder still exists, as the folder object goes out of scope right
  // after.
  engine::Preferences::Close();
}

TEST_F(VideoPokerCoreTest, TheCountdownShowsMinutesAndTwoDigitSecondsLeft) {
  StartCore();
  struct Case {
    double secondsAfterCollection;
    const char* shown;
  };
  // The frame in StartCore has already moved the clock, so it is put back to make the new
  // countdown end exactly 15 minutes after the first start.
  runtime.SetWallClock(kFirstStart);
  Bonus().SetNextTimeBonus();
  // The countdown lasts 900 seconds. At 0.5 there are 899.5 left, shown as 14:59; at 898.5 there
  // are 1.5 left, shown as 0:01; at 900 none are left and the text changes.
  for (const Case& test : {Case{0.5, "14:59"}, Case{14 * 60 + 58.5, "0:01"}, Case{15 * 60, "COLLECT!"}}) {
    runtime.SetWallClock(kFirstStart.AddSeconds(test.secondsAfterCollection));
    runtime.Step();
    EXPECT_EQ(Bonus().GetFormattedTime(), test.shown) << test.secondsAfterCollection;
  }
  // Running out does not begin another countdown: the stored end is still the one set by
  // SetNextTimeBonus.
  EXPECT_EQ(StoredEndTime(), kFirstStart.AddMinutes(15).ToText("G"));
}

TEST_F(VideoPokerCoreTest, AStoredEndTimeThatDoesNotReadStartsAFreshCountdown) {
  // Stored before the core starts, so start-up meets text it cannot parse and treats it like a
  // first start.
  engine::Preferences::SetString("timedBonusKey", "the day after tomorrow");
  StartCore();
  runtime.Step();

  EXPECT_EQ(StoredEndTime(), kFirstStart.AddMinutes(15).ToText("G"));
  EXPECT_EQ(Bonus().GetFormattedTime(), "14:59");
}

TEST_F(VideoPokerCoreTest, ALaterCoreCarriesOnWithTheServicesAndDrivesTheCountdown) {
  VideoPokerCore& first = StartCore();
  TimedBonusManager* bonus = &Bonus();
  AudioManager* audio = AudioManager::Instance();
  first.GameOver();
  // Lets the removal of the first core take effect. A core that starts while another is still the
  // instance removes itself.
  runtime.Step();
  StartCore();

  EXPECT_EQ(&Bonus(), bonus);
  EXPECT_EQ(AudioManager::Instance(), audio) << "no second audio container";
  // The first core is gone by now, so the old bonus manager can only become ready if the later
  // core drives it.
  runtime.SetWallClock(kFirstStart.AddMinutes(15));
  runtime.Step();
  EXPECT_TRUE(Bonus().ReadyToCollect());
}

TEST_F(VideoPokerCoreTest, WithSoundOffNothingPlaysWhileBothMixersAreUnmuted) {
  // Set before start-up, which reads both values and must not replace them with the defaults.
  engine::Preferences::SetInt("soundFx", 0);
  engine::Preferences::SetInt("music", 1);
  StartCore();
  AudioManager& audio = *AudioManager::Instance();
  audio.PlaySound("CARD_FLIP");
  audio.PlaySound("NO_SUCH_SOUND");

  EXPECT_TRUE(audio.isMuted());
  EXPECT_FALSE(audio.Sound("CARD_FLIP")->isPlaying());
  const auto& mixers = *audio.Root()->GetComponent<Game::Scripts::Components::AudioMixerArray>();
  // Sound effects are silenced by the manager's own mute flag, not by a mixer snapshot, so both
  // mixers stay at "Unmute" even with sound off.
  EXPECT_EQ(mixers.uiAudioMixer->currentSnapshot()->name(), "Unmute");
  EXPECT_EQ(mixers.musicAudioMixer->currentSnapshot()->name(), "Unmute");

  // The same sound plays once unmuted, which shows that the earlier silence came from the setting
  // and not from a missing source.
  audio.SetMuted(false);
  audio.PlaySound("CARD_FLIP");
  EXPECT_TRUE(audio.Sound("CARD_FLIP")->isPlaying());
}

TEST_F(VideoPokerCoreTest, AMissingMixerIsWarnedOfForATransition) {
  StartCore();
  auto& mixers = *AudioManager::Instance()->Root()->GetComponent<Game::Scripts::Components::AudioMixerArray>();
  // A null mixer has to end in a warning that names the snapshot, not in a dereference.
  mixers.LoadSnapShot(nullptr, "Mute", 0.5f);

  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              testing::Contains("UNABLE TO LOAD SNAPSHOT -----> LoadSnapShot: Mute"));
}

TEST_F(VideoPokerCoreTest, EscapeQuitsTheApplication) {
  StartCore();
  engine::InputModule::Current().feed().PressKey(engine::KeyCode::Escape);
  runtime.Step();
  runtime.Step();

  EXPECT_TRUE(runtime.hasQuit());
}

TEST_F(VideoPokerCoreTest, TheEndOfTheGameOrADeathRemovesTheCoreAndItsRoutines) {
  // Lambdas without captures convert to plain function pointers, so both events fit in one table.
  const std::vector<std::pair<const char*, void (*)()>> endings{
      {"game over", [] { GameEvents::Gameplay::gameOver.Raise(); }},
      {"player killed", [] { GameEvents::Player::playerKilled.Raise(); }},
  };
  for (const auto& [label, end] : endings) {
    SCOPED_TRACE(label);
    RestartRuntime();
    PrepareRuntime(kFirstStart);
    VideoPokerCore& core = StartCore();
    const engine::Ref<VideoPokerCore> alive = core;
    bool ran = false;
    // The routine is due after 0.5 seconds and the test advances 1.0, so it would have run if it
    // had outlived the core.
    core.GameStartCoroutine(core.Wait(0.5f, [&ran] { ran = true; }));
    end();
    runtime.AdvanceSeconds(1.0);

    EXPECT_FALSE(alive);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(VideoPokerCore::Instance());
  }
}

}  // namespace
