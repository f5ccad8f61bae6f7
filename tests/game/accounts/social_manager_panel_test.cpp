/*
 * Follows panels through SocialManagerPanel as it opens and closes them. Opening activates the
 * panel, moves it to the end of its siblings and sets the animator's "Open" flag, while the panel
 * open before has its flag cleared. A closing panel is deactivated later, once its animator is
 * back in "Closed", so the tests step the runtime before they check it.
 */
#include "game/accounts/social_manager_panel.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/scenes/panel_animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "tests/support/engine_test.h"

namespace game_test {
namespace {

using engine::Animator;

class SocialManagerPanelTest : public test_support::EngineTest {
 protected:
  SocialManagerPanelTest() : manager(engine::CreateObject("Panels").AddComponent<SocialManagerPanel>()) {}

  // An inactive panel under the canvas, as scenes leave the ones not shown.
  engine::Ref<Animator> Panel(const char* name) {
    engine::SceneObject& panel = engine::CreateObject(name, canvas.transform());
    auto& animator = panel.AddComponent<Animator>();
    // Supplies the "Open" flag and the "Opened" and "Closed" states that the tests go by.
    animator.SetController(content::PanelAnimatorController());
    panel.SetActive(false);
    return animator;
  }

  // Long enough for any open or close to play out.
  void Settle() { runtime.StepFrames(60); }

  engine::SceneObject& canvas = engine::CreateObject("Canvas");
  SocialManagerPanel& manager;
};

TEST_F(SocialManagerPanelTest, OpeningAPanelShowsItOnTopAndClosesTheOneBefore) {
  const engine::Ref<Animator> login = Panel("Login");
  const engine::Ref<Animator> account = Panel("Account");

  manager.OpenPanel(login);
  EXPECT_TRUE(login->sceneObject().activeSelf());
  // Login was created first and stood at index 0 below Account; opening moves it to the last
  // place, 1.
  EXPECT_EQ(login->transform().GetSiblingIndex(), 1);
  EXPECT_TRUE(login->GetBool("Open"));
  Settle();
  EXPECT_TRUE(login->GetCurrentAnimatorStateInfo(0).IsName("Opened"));

  manager.OpenPanel(account);
  EXPECT_EQ(manager.openPanel(), account);
  EXPECT_FALSE(login->GetBool("Open"));
  // The panel it closed stays up until its animator is back in "Closed".
  runtime.Step();
  EXPECT_TRUE(login->sceneObject().activeSelf());
  Settle();
  EXPECT_FALSE(login->sceneObject().activeSelf());
  EXPECT_TRUE(account->sceneObject().activeSelf());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SocialManagerPanelTest, OpeningThePanelAlreadyOpenChangesNothing) {
  const engine::Ref<Animator> login = Panel("Login");
  Panel("Other");
  manager.OpenPanel(login);
  Settle();
  // Created after Login was raised, so it takes index 2. If opening again raised Login, its index
  // would become 2 and not stay at 1.
  Panel("Later");

  manager.OpenPanel(login);
  Settle();

  EXPECT_EQ(login->transform().GetSiblingIndex(), 1);
  EXPECT_TRUE(login->sceneObject().activeSelf());
  EXPECT_TRUE(login->GetBool("Open"));
}

TEST_F(SocialManagerPanelTest, CloseCurrentHidesTheOpenPanelOnceItIsClosed) {
  // A call with no panel open has nothing to close and leaves openPanel empty.
  manager.CloseCurrent();
  EXPECT_FALSE(manager.openPanel());

  const engine::Ref<Animator> login = Panel("Login");
  manager.OpenPanel(login);
  Settle();
  manager.CloseCurrent();

  EXPECT_FALSE(manager.openPanel());
  EXPECT_FALSE(login->GetBool("Open"));
  Settle();
  EXPECT_FALSE(login->sceneObject().activeSelf());
}

TEST_F(SocialManagerPanelTest, APanelReopenedWhileItClosesStaysUp) {
  const engine::Ref<Animator> login = Panel("Login");
  manager.OpenPanel(login);
  Settle();
  manager.CloseCurrent();
  // One frame puts the closing under way, so the reopening has to cancel the deactivation still to
  // come.
  runtime.Step();

  manager.OpenPanel(login);
  Settle();

  EXPECT_TRUE(login->sceneObject().activeSelf());
  EXPECT_EQ(manager.openPanel(), login);
  EXPECT_TRUE(login->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
}

TEST_F(SocialManagerPanelTest, TheInitiallyOpenPanelOpensWhenTheManagerIsEnabled) {
  const engine::Ref<Animator> login = Panel("Login");
  manager.SetEnabled(false);
  manager.initiallyOpen = login;

  // No frame is stepped after this, so the panel must open within the call itself.
  manager.SetEnabled(true);

  EXPECT_EQ(manager.openPanel(), login);
  EXPECT_TRUE(login->sceneObject().activeSelf());
}

}  // namespace
}  // namespace game_test
