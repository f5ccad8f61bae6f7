/*
 * Tests opening, stacking, focusing, reusing and destroying windows, by way of the manager, the
 * window events, the trigger components and a named message. Opening and closing change the
 * manager's stack within the call, so it is often read straight away. Fades, timers and deferred
 * destruction need frames, so those tests step the runtime by a span chosen to fall before or
 * after the moment in question. References kept from before a close show whether an instance was
 * destroyed or came back.
 */
#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/foundation/windows/window_fixture.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;
using windows::Events::WindowEvents;

TEST_F(WindowTest, WindowsOpenOnTheStackFromTemplatesAndFocusMovesBetweenThem) {
  WindowEvents::openWindow.Raise("MenuA");
  WindowEvents::openWindow.Raise("MenuB");
  EXPECT_THAT(StackIds(), ElementsAre("MenuA", "MenuB"));
  const engine::Ref<engine::SceneObject> a = manager->windowInstances()[0].windowInstance;
  const engine::Ref<engine::SceneObject> b = manager->topmostWindow();
  EXPECT_EQ(a->name(), "MenuA");
  EXPECT_EQ(a->transform().parent().get(), &pool->transform()) << "made under the pool";
  EXPECT_EQ(Selected(), FocusOf(b));
  WindowEvents::openWindow.Raise("MenuA");
  EXPECT_EQ(manager->windowInstances().size(), 2u) << "an open window is not opened twice";
  EXPECT_EQ(Selected(), FocusOf(b)) << "nor focused again";

  // Closed by a trigger: kept for reuse.
  engine::CreateObject("Trigger").AddComponent<windows::WindowEventTrigger>().CloseWindow("MenuA");
  EXPECT_THAT(StackIds(), ElementsAre("MenuB"));
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(Selected(), FocusOf(b));
  manager->CloseTopmostWindow(false);
  EXPECT_TRUE(StackIds().empty());
  manager->OpenWindow("MenuA");
  EXPECT_EQ(manager->topmostWindow(), a) << "the very instance comes back";
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(Selected(), FocusOf(a));
  // Both windows were put back in turn; taking MenuA out again leaves MenuB alone in the pool.
  EXPECT_THAT(pool->pooledObjects(), ElementsAre(b));
}

TEST_F(WindowTest, AWindowClosedForDestructionFadesOutAndGoes) {
  manager->OpenWindow("MenuA");
  const engine::Ref<engine::SceneObject> a = manager->topmostWindow();
  a->GetComponent<windows::Window>()->CloseWindow();
  // The entry leaves the stack at once, while the object lives on for its fade.
  EXPECT_TRUE(StackIds().empty());
  // Three frames make 0.375 s, inside the half-second fade; five more reach 1.0 s, which leaves
  // time for the destruction that follows it.
  runtime.StepFrames(3);
  EXPECT_TRUE(a);
  EXPECT_LT(a->GetComponent<engine::CanvasGroup>()->alpha, 1.0f) << "fading";
  runtime.StepFrames(5);
  EXPECT_FALSE(a);
}

TEST_F(WindowTest, ClosingOnePopupLeavesTheOtherOpenAfterItsTransitionHasEnded) {
  WindowEvents::openPopupMessage.Raise("First", "one", windows::PopupType::Information, 640.0f);
  WindowEvents::openPopupMessage.Raise("Second", "two", windows::PopupType::Information, 640.0f);
  ASSERT_THAT(StackIds(), ElementsAre("PopupWindow", "PopupWindow"));
  const engine::Ref<engine::SceneObject> first = manager->windowInstances()[0].windowInstance;
  const engine::Ref<engine::SceneObject> second = manager->windowInstances()[1].windowInstance;
  // Called on the second popup, but the close works by id and takes the first entry that matches.
  second->GetComponent<windows::Window>()->CloseTopmostWindow();
  EXPECT_EQ(manager->topmostWindow(), second) << "both share the id: the older one closes";
  // Ten frames are 1.25 s, so the first popup's fade has ended and its completion must not have
  // touched the second.
  runtime.StepFrames(10);
  EXPECT_FALSE(first);
  EXPECT_THAT(StackIds(), ElementsAre("PopupWindow"));
  EXPECT_EQ(manager->topmostWindow(), second);
  EXPECT_TRUE(second->activeInHierarchy());
  EXPECT_EQ(Selected(), FocusOf(second));
}

TEST_F(WindowTest, AWindowOpenedAgainDuringItsPredecessorsClosingStaysOpen) {
  manager->OpenWindow("MenuA");
  const engine::Ref<engine::SceneObject> old = manager->topmostWindow();
  // The old window now fades while a new one takes the same id. The end of that fade must not
  // remove the newer entry.
  manager->CloseWindow("MenuA", true);
  manager->OpenWindow("MenuA");
  const engine::Ref<engine::SceneObject> fresh = manager->topmostWindow();
  EXPECT_NE(fresh, old);
  runtime.StepFrames(10);
  EXPECT_FALSE(old);
  EXPECT_THAT(StackIds(), ElementsAre("MenuA"));
  EXPECT_EQ(manager->topmostWindow(), fresh);
}

TEST_F(WindowTest, APopupShowsItsTitleMessageIconAndWidth) {
  struct Case {
    windows::PopupType type;
    const char* icon;
  };
  for (const Case& c : {Case{windows::PopupType::Warning, "warn"}, Case{windows::PopupType::Question, "question"},
                        Case{windows::PopupType::Information, "info"}}) {
    // No title is passed, so it follows from the type, as the last two checks show. The popups
    // pile up because no frame is stepped and the 3-second wait does not run down.
    manager->OpenTimedPopupMessage("Mind the gap", c.type, 480.0f, 3.0f);
    const engine::Ref<engine::SceneObject> popup = manager->topmostWindow();
    const auto labels = popup->GetComponentsInChildren<engine::RichTextLabel>();
    EXPECT_EQ(labels[1]->text, "Mind the gap");
    EXPECT_EQ(popup->GetComponentInChildren<engine::RawImage>()->texture, c.icon);
    EXPECT_EQ(popup->GetComponentInChildren<KORVEX::VerticalContentFitter>()->rectTransform()->rect().width, 480.0f);
    EXPECT_TRUE(popup->GetComponent<windows::Window>()->destroyOnClose);
  }
  EXPECT_EQ(manager->windowInstances()[0].windowInstance->GetComponentInChildren<engine::RichTextLabel>()->text,
            "Warning");
  EXPECT_EQ(manager->topmostWindow()->GetComponentInChildren<engine::RichTextLabel>()->text, "Information");
}

TEST_F(WindowTest, ATimedPopupClosesItselfAfterItsWaitTimeAndAnUntimedOneStays) {
  manager->OpenPopupMessage("Stays", "untimed", windows::PopupType::Information, 640.0f);
  manager->OpenTimedPopupMessage("Goes", windows::PopupType::Warning, 640.0f, 1.0f);
  const engine::Ref<engine::SceneObject> untimed = manager->windowInstances()[0].windowInstance;
  const engine::Ref<engine::SceneObject> timed = manager->topmostWindow();
  // Seven frames come to 0.875 s, short of the 1-second wait; two more come to 1.125 s, just past
  // it.
  runtime.AdvanceSeconds(0.875);
  EXPECT_EQ(manager->windowInstances().size(), 2u);
  runtime.AdvanceSeconds(0.25);
  ASSERT_EQ(manager->windowInstances().size(), 1u) << "the timed one goes, though the other is older";
  // The two popups share an id, so a timer that closed by id would have taken the older, untimed
  // one.
  EXPECT_EQ(manager->topmostWindow(), untimed);
  runtime.AdvanceSeconds(1.0);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(untimed);
}

TEST_F(WindowTest, TheTopmostWindowClosesByANamedMessageWithItsDestroyFlag) {
  manager->OpenWindow("MenuA");
  const engine::Ref<engine::SceneObject> a = manager->topmostWindow();
  manager->sceneObject().SendMessage("CloseTopmostWindow", false);
  EXPECT_TRUE(StackIds().empty());
  runtime.StepFrames(10);
  EXPECT_TRUE(a) << "kept for reuse";
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(WindowTest, MissingTemplatesAreWarnedOfAndPushNothing) {
  manager->OpenWindow("Nowhere");
  // Leaves the pool with nothing to build from. The pool's own error is expected for this second
  // attempt alone, made with _showDebug on; the manager warns for both.
  pool->_poolTemplates.clear();
  pool->_showDebug = true;
  EXPECT_FALSE(manager->SpawnPopupMessage("Title", "text", windows::PopupType::Information, 640.0f, 0.0f));
  EXPECT_TRUE(StackIds().empty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre("Could not locate windowId Nowhere.", "Could not locate popupWindowId PopupWindow."));
  EXPECT_THAT(TakeErrors(), ElementsAre("Window Object Pool does not contain a template for windowId PopupWindow"));
}

TEST_F(WindowTest, KeptWindowsThatTheSceneDestroyedAreSkipped) {
  manager->OpenWindow("MenuA");
  const engine::Ref<engine::SceneObject> a = manager->topmostWindow();
  manager->CloseWindow("MenuA", false);
  engine::Destroy(a);
  // Completes the destruction, so the kept window is now a dead object and a new one has to be
  // built.
  runtime.Step();
  manager->OpenWindow("MenuA");
  EXPECT_TRUE(manager->topmostWindow());
  EXPECT_NE(manager->topmostWindow(), a);
}

TEST_F(WindowTest, ANavigatorWithNothingToFocusSaysSo) {
  engine::SceneObject& lone = engine::CreateObject("Lone");
  lone.AddComponent<KORVEX::UI::WindowNavigator>().SetFocus();
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not SetFocus, no object set to focus on!"));
}

TEST_F(WindowTest, APopupTriggerShowsOnePopupPerCoolDownWhileEnabled) {
  // Makes a frame as long as a physics step, so that the frames counted in visit let the overlap
  // be noticed.
  runtime.SetFrameStep(engine::Time::kDefaultFixedDeltaTime);
  engine::SceneObject& zone = engine::CreateObject("Zone");
  zone.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  auto& trigger = zone.AddComponent<windows::PopupWindowTrigger>();
  trigger.popupMessage = "Welcome";
  engine::SceneObject& player = engine::CreateObject("Player");
  player.SetTag("Player");
  player.transform().SetPosition({100.0f, 0.0f, 0.0f});
  player.AddComponent<engine::SphereCollider>();
  player.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  // Two frames inside the zone and two outside give the trigger both an entry and an exit; the
  // cool-down counts from the exit.
  auto visit = [&] {
    player.transform().SetPosition({0.0f, 0.0f, 0.0f});
    runtime.StepFrames(2);
    player.transform().SetPosition({100.0f, 0.0f, 0.0f});
    runtime.StepFrames(2);
  };
  visit();
  ASSERT_EQ(manager->windowInstances().size(), 1u);
  EXPECT_EQ(manager->topmostWindow()->GetComponentInChildren<engine::RichTextLabel>()->text, "Information");
  visit();
  EXPECT_EQ(manager->windowInstances().size(), 1u) << "within the second after leaving";
  // Passes the one-second cool-down, so that the next visit shows nothing just because the trigger
  // is disabled.
  runtime.AdvanceSeconds(1.1);
  trigger.SetEnabled(false);
  visit();
  EXPECT_EQ(manager->windowInstances().size(), 1u) << "disabled";
  trigger.SetEnabled(true);
  visit();
  // Counts the first popup too, which is still open.
  EXPECT_EQ(manager->windowInstances().size(), 2u);
}

}  // namespace
}  // namespace foundation_testing
