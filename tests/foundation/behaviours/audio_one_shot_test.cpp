/*
 * Checks that a pooled object with a one-shot sound plays when it is handed out and returns to its
 * pool when the sound is over. The fixture builds the playlist, the template, the pool and the
 * pool manager in that order. Tests then take objects through the manager and watch their active
 * state and the pool's idle count.
 */
#include "foundation/behaviours/audio_one_shot.h"

#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "tests/foundation/audio/audio_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::ObjectPooling::PoolManager;

// A pool of shells whose one-shot sound sends them back when it ends; frames of an eighth of a
// second.
class AudioOneShotTest : public AudioFixture {
 protected:
  AudioOneShotTest() { runtime.SetFrameStep(0.125); }

  void CreatePool(std::vector<float> clipLengths, bool oneShotSource) {
    auto playlist = Playlist(Clips(std::move(clipLengths)));
    // Made inactive, so that even a fresh object plays on the hand-out's activation, once the
    // pool knows it.
    shell = engine::CreateTemplate("Shell", [&](engine::SceneObject& root) {
      root.SetActive(false);
      Source(root);
      auto& sound = root.AddComponent<AudioOneShot>();
      sound._audioClipPlaylist = playlist;
      sound._useAudiosourceOneshot = oneShotSource;
    });
    engine::SceneObject& object = engine::CreateObject("Pool");
    // Kept inactive until the template is set, so the pool does not come up without one.
    object.SetActive(false);
    pool = &object.AddComponent<KORVEX::ObjectPooling::GameObjectPool>();
    pool->_gameObjectTemplate = shell;
    object.SetActive(true);
    engine::CreateObject("PoolManager").AddComponent<PoolManager>();
    runtime.Step();
  }

  int Idle() const { return pool->pool()->countInactive(); }

  engine::Ref<engine::SceneObject> shell;
  KORVEX::ObjectPooling::GameObjectPool* pool = nullptr;
};

TEST_F(AudioOneShotTest, ASoundReturnsItsObjectToThePoolWhenItEnds) {
  CreatePool({0.5f}, false);
  const engine::Ref<engine::SceneObject> fired = PoolManager::GetGameObjectFromPool(shell);
  auto& sound = *fired->GetComponent<AudioOneShot>();
  EXPECT_EQ(sound.workingAudioSource(), fired->GetComponent<engine::AudioSource>());
  EXPECT_TRUE(sound.workingAudioSource()->isPlaying());
  // A quarter second is halfway through the 0.5 s clip, so the object must still be out. The next
  // advance brings the total to 1 s, well past the end.
  runtime.AdvanceSeconds(0.25);
  EXPECT_TRUE(fired->activeSelf());
  runtime.AdvanceSeconds(0.75);
  EXPECT_FALSE(fired->activeSelf());
  EXPECT_EQ(Idle(), 1);
}

TEST_F(AudioOneShotTest, AnEmptyPlaylistSendsTheObjectBackInTheFrameItWasHandedOut) {
  CreatePool({}, true);
  const engine::Ref<engine::SceneObject> fired = PoolManager::GetGameObjectFromPool(shell);
  // No frame is stepped after the hand-out: with nothing to play, the object is already back when
  // the call returns.
  EXPECT_FALSE(fired->activeSelf());
  EXPECT_EQ(Idle(), 1);
}

TEST_F(AudioOneShotTest, AnObjectHandedOutTenTimesCarriesAtMostOneTemporarySource) {
  CreatePool({0.3f}, true);
  for (int handOut = 0; handOut < 10; ++handOut) {
    SCOPED_TRACE(handOut);
    const engine::Ref<engine::SceneObject> fired = PoolManager::GetGameObjectFromPool(shell);
    ASSERT_TRUE(fired);
    // Six frames of 0.125 s make 0.75 s, more than twice the 0.3 s clip, so each hand-out ends
    // before the next begins.
    for (int frame = 0; frame < 6; ++frame) {
      runtime.Step();
      // An upper bound, because the temporary source may already be gone in the later frames.
      // Sources left over from earlier hand-outs would push the count past two.
      EXPECT_LE(fired->GetComponents<engine::AudioSource>().size(), 2u) << "its own source and one temporary one";
    }
    EXPECT_FALSE(fired->activeSelf());
  }
  EXPECT_EQ(Idle(), 1) << "the same object each time";
}

}  // namespace
}  // namespace foundation_testing
