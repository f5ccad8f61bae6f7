/*
 * Checks the on-screen message display and the spawn announcer. Messages enter one class-wide
 * queue through the event channel, the static NewOSM or a display's own NewOSM, and a routine on
 * the display takes them out one at a time into the container. The queue belongs to the class, so
 * it outlives a destroyed display. The announcer test stands apart: it listens on a GameEvents
 * channel and needs no display.
 */
#include "foundation/messages/osm_machine.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "foundation/events/game_events.h"
#include "foundation/messages/notification_events.h"
#include "foundation/messages/spawn_anouncer.h"
#include "tests/foundation/messages/message_display_fixture.h"

namespace foundation_testing {
namespace {

using KORVEX::NotificationEvents;
using KORVEX::OSMMachine;
using ::testing::ElementsAre;

class OSMMachineTest : public MessageDisplayTest {
 protected:
  // Built inactive so that canvas and template are set before the display is enabled. The canvas
  // sits on the fixture's container, which is where Shown looks.
  OSMMachine& CreateDisplay() {
    engine::SceneObject& object = engine::CreateObject("OSMMachine");
    object.SetActive(false);
    auto& display = object.AddComponent<OSMMachine>();
    display.targetCanvas = container->sceneObject().AddComponent<engine::Canvas>();
    display.messageTemplate = messageTemplate;
    object.SetActive(true);
    return display;
  }
};

TEST_F(OSMMachineTest, ItsChannelAndEnqueuesTakeTheTemplatesAlphaAndShowInOrder) {
  auto& display = CreateDisplay();
  StartPoolManager();
  NotificationEvents::eventSpawnOSM.Raise("Found", {1.0f, 0.0f, 0.0f, 0.5f}, "gold");
  OSMMachine::NewOSM("Notice", {0.0f, 1.0f, 0.0f, 0.5f});
  display.NewOSM("Given",
                 Template("Faint",
                          [](engine::SceneObject& root) {
                            // This template is given no pool, yet its message appears, because the
                            // copy comes from the display's own template.
                            root.AddComponent<engine::RichTextLabel>().color = {1.0f, 1.0f, 1.0f, 0.1f};
                          }),
                 {0.0f, 0.0f, 1.0f, 1.0f});
  // No frame has run since the first message, so all three are still waiting in order of arrival.
  ASSERT_EQ(OSMMachine::OSMQueue().size(), 3u);
  EXPECT_EQ(OSMMachine::OSMQueue()[0].material, "gold");
  runtime.AdvanceSeconds(0.7);
  ASSERT_THAT(Shown(), ElementsAre("Found", "Notice", "Given"));
  EXPECT_EQ(ShownColor(0).a, 0.8f);
  EXPECT_EQ(ShownColor(1).a, 0.8f);
  EXPECT_EQ(ShownColor(2).a, 0.1f) << "the given template supplies only the alpha";
}

TEST_F(OSMMachineTest, ADisableAndEnableLeavesOneDrainingRoutineAndADestroyedDisplayHearsNothing) {
  auto& display = CreateDisplay();
  StartPoolManager();
  display.SetEnabled(false);
  display.SetEnabled(true);
  OSMMachine::NewOSM("One", engine::Color::White());
  OSMMachine::NewOSM("Two", engine::Color::White());
  // Long enough for one message. If the old routine had survived the disable, two would drain side
  // by side and "Two" would show as well.
  runtime.AdvanceSeconds(0.22);
  EXPECT_THAT(Shown(), ElementsAre("One"));
  engine::Destroy(display.sceneObject());
  runtime.Step();
  NotificationEvents::eventSpawnOSM.Raise("Late", engine::Color::White(), "");
  EXPECT_THAT(OSMMachine::OSMQueue(), ::testing::SizeIs(1)) << "only Two is left";
}

TEST_F(OSMMachineTest, TheAnnouncerNamesTheSpawnedTemplateInRedAndPlaysItsSound) {
  engine::SceneObject& object = engine::CreateObject("Spawner");
  object.SetActive(false);
  object.transform().SetPosition({5.0f, 0.0f, 0.0f});
  auto& spawner = object.AddComponent<KORVEX::RandomSpawner>();
  spawner.safePlayerRange = 0.0f;
  // No delay, so the spawn falls within the three frames stepped below.
  spawner.spawnDelay = {0.0f, 0.0f};
  // A single entry makes the random choice certain, and its name replaces {0} in the text.
  spawner.spawnables = {{Template("Crate"), 1.0f}};
  auto& sound = object.AddComponent<engine::AudioSource>();
  sound.playOnAwake = false;
  sound.clip = std::make_shared<engine::AudioClip>("Ding", 1.0f);
  auto& announcer = object.AddComponent<KORVEX::SpawnAnouncer>();
  announcer.anounceText = "{0} appeared";
  std::vector<std::pair<std::string, engine::Color>> announced;
  SolvaneGames::Events::GameEvents::UI::spawnOnScreenMessage.Add(
      [&](std::string text, engine::Color color) { announced.emplace_back(text, color); });
  // Activated last, after the listener was added, so the first announcement cannot be missed.
  object.SetActive(true);
  runtime.StepFrames(3);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].first, "Crate appeared");
  EXPECT_EQ(announced[0].second, engine::Color::Red());
  EXPECT_TRUE(sound.isPlaying());
}

}  // namespace
}  // namespace foundation_testing
