/*
 * Checks that each kind of hook has its own current instance, namely the one made last, and that a
 * hook finds components on its own object. The fixture's player and camera carry the first hooks.
 */
#include "scripting/core/hooks/i_hook.h"

#include <gtest/gtest.h>

#include "engine/fx/camera.h"
#include "scripting/core/hooks/hook_camera.h"
#include "scripting/core/hooks/hook_player.h"
#include "tests/scripting/scripting_test.h"

namespace {

using Velmora::Core::Hooks::HookCamera;
using Velmora::Core::Hooks::HookPlayer;

class Marker final : public engine::Behaviour {
  ENGINE_COMPONENT(Marker)
};

class IHookTest : public scripting_test::ScriptingTest {};

TEST_F(IHookTest, TheHookMadeLastOfEachKindIsItsInstance) {
  EXPECT_EQ(&HookPlayer::Instance()->sceneObject(), &player);
  EXPECT_EQ(&HookCamera::Instance()->sceneObject(), &camera);

  // Takes over as the player hook while the camera hook stays, so the instance is kept per hook
  // type.
  HookPlayer& later = engine::CreateObject("Other player").AddComponent<HookPlayer>();

  EXPECT_EQ(HookPlayer::Instance().get(), &later);
  EXPECT_EQ(&HookCamera::Instance()->sceneObject(), &camera);
}

TEST_F(IHookTest, GetFindsAComponentOfTheHooksObjectAndLooksAgainForOneThatWasMissingOrDestroyed) {
  HookPlayer& hook = *HookPlayer::Instance();
  EXPECT_FALSE(hook.Get<Marker>());

  Marker& first = player.AddComponent<Marker>();
  EXPECT_EQ(hook.Get<Marker>().get(), &first);
  EXPECT_EQ(HookCamera::Instance()->Get<engine::Camera>(), camera.GetComponent<engine::Camera>());

  // The hook has already handed out this component, so after the step it must notice that it is
  // gone and search again.
  engine::Destroy(first);
  runtime.Step();
  Marker& second = player.AddComponent<Marker>();
  EXPECT_EQ(hook.Get<Marker>().get(), &second);
}

}  // namespace
