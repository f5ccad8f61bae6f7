/*
 * Takes a floating text from its pool, gives it a message, lets its animation run out and checks
 * that it goes back. The fixture makes the template and a pool for it, and PoolManager then finds
 * the pool by that template. One frame has to pass before the first request.
 */
#include "game/dialogs/on_screen_message.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "foundation/pooling/game_object_pool.h"
#include "foundation/pooling/pool_manager.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using KORVEX::ObjectPooling::GameObjectPool;
using KORVEX::ObjectPooling::PoolManager;

// A floating text whose animation lasts half a second, made by a pool.
class OnScreenMessageTest : public test_support::EngineTest {
 protected:
  OnScreenMessageTest() {
    floatingText = engine::CreateTemplate("FloatingText", [](engine::SceneObject& root) {
      root.AddComponent<engine::RichTextLabel>();
      root.AddComponent<engine::Animation>().clip = std::make_shared<engine::AnimationClip>("Float", 0.5f);
      root.AddComponent<OnScreenMessage>();
    });
    engine::SceneObject& poolObject = engine::CreateObject("Pool");
    // Kept inactive until the template is assigned, so the pool does not wake without one.
    poolObject.SetActive(false);
    pool = &poolObject.AddComponent<GameObjectPool>();
    pool->_gameObjectTemplate = floatingText;
    poolObject.SetActive(true);
    engine::CreateObject("PoolManager").AddComponent<PoolManager>();
    runtime.Step();
  }
  engine::Ref<engine::SceneObject> floatingText;
  GameObjectPool* pool = nullptr;
};

TEST_F(OnScreenMessageTest, PlaysOnceEachTimeItIsTakenThenGoesBackToItsPool) {
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    const engine::Ref<engine::SceneObject> text = PoolManager::GetGameObjectFromPool(floatingText);
    ASSERT_TRUE(text);
    const engine::Ref<OnScreenMessage> message = text->GetComponent<OnScreenMessage>();
    message->SetMessage("+500");
    EXPECT_EQ(message->messageTextField->text, "+500");
    EXPECT_TRUE(message->anim->isPlaying());

    // A quarter second is half of the clip, so the text is still active. Another half brings the
    // total to 0.75, past the end at 0.5.
    runtime.AdvanceSeconds(0.25);
    EXPECT_TRUE(text->activeSelf());
    runtime.AdvanceSeconds(0.5);
    EXPECT_FALSE(text->activeSelf());
    // Still 1 after the second round, so the first object was used again instead of a new one
    // being made.
    EXPECT_EQ(pool->pool()->countInactive(), 1);
  }
}

}  // namespace
}  // namespace game_test
