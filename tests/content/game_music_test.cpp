/*
 * Loads the game scene, checks that its music player starts on a track from its playlist, runs the
 * clock past that track's end to see another one follow, and then changes the scene to see the
 * player go.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "content/build_list.h"
#include "engine/core/find.h"
#include "engine/core/scene_manager.h"
#include "foundation/audio/background_music.h"
#include "tests/support/engine_test.h"

namespace {

using KORVEX::Audio::BackgroundMusic;

class GameMusicTest : public test_support::EngineTest {
 protected:
  void SetUp() override { content::RegisterBuildList(); }
};

TEST_F(GameMusicTest, TheGameScenePlaysTracksOfItsPlaylistUntilTheSceneEnds) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(content::kGameScene));
  runtime.StepFrames(2);
  engine::Ref<BackgroundMusic> music = engine::FindObjectOfType<BackgroundMusic>();
  ASSERT_TRUE(music);
  EXPECT_EQ(music->sceneObject().name(), "BGMPlayer");
  ASSERT_TRUE(music->isPlaying());
  ASSERT_TRUE(music->musicTracks);
  EXPECT_EQ(music->musicTracks->clips.size(), 3u);
  EXPECT_THAT(music->musicTracks->clips, ::testing::Contains(music->audioSource->clip));
  EXPECT_GT(music->audioSource->clip->length, 60.0f);

  // The arena's fighters would end the round, and the scene, before the track does.
  const engine::Ref<KORVEX::Actors::QuarnActor> player = KORVEX::Actors::QuarnActor::FindPlayerActor();
  ASSERT_TRUE(player);
  // The huge health keeps the player alive through the whole track.
  player->character->health = player->character->maxHealth = 1e9f;
  const engine::AudioClipPtr first = music->audioSource->clip;
  // One-second frames keep the wait short: a track of 90 seconds takes about 91 steps instead of
  // thousands.
  runtime.SetFrameStep(1.0);
  runtime.AdvanceSeconds(first->length + 1.0);
  ASSERT_TRUE(music->isPlaying());
  EXPECT_NE(music->audioSource->clip, first);

  ASSERT_TRUE(engine::SceneManager::LoadScene(content::kMainMenuScene));
  runtime.Step();
  // The reference turns false because its object was destroyed with the scene.
  EXPECT_FALSE(music);
}

}  // namespace
