#include "foundation/timers/tag_in_line_of_sight.h"

#include "engine/fx/screen.h"
#include "engine/physics/box_collider.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;

// A main camera at the origin looking along +z, with a box 10 ahead on the line through the
// centre of a 1280 x 720 screen; one physics step per frame.
class TagInLineOfSightTest : public FoundationTest {
 protected:
  TagInLineOfSightTest() {
    runtime.SetFrameStep(0.02);
    engine::Screen::SetResolution(1280, 720);
    engine::SceneObject& camera = engine::CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    box = &engine::CreateObject("Box");
    box->transform().SetPosition({0.0f, 0.0f, 10.0f});
    box->AddComponent<engine::BoxCollider>();
  }

  KORVEX::TagInLineOfSight& CreateProbe() {
    auto& probe = engine::CreateObject("Probe").AddComponent<KORVEX::TagInLineOfSight>();
    probe.tag = "Player";
    probe.onSuccess.Bind([this] { heard.push_back("success"); });
    probe.onFail.Bind([this] { heard.push_back("fail"); });
    return probe;
  }

  engine::SceneObject* box = nullptr;
  std::vector<std::string> heard;
};

TEST_F(TagInLineOfSightTest, TheCentreOfTheScreenSeesWhetherTheHitCarriesTheTag) {
  KORVEX::TagInLineOfSight& probe = CreateProbe();
  runtime.Step();
  EXPECT_THAT(heard, ElementsAre("fail"));
  EXPECT_EQ(probe.screenVector.x, 640.0f);
  EXPECT_EQ(probe.screenVector.y, 360.0f);
  EXPECT_THAT(log.Texts(engine::LogLevel::Info), ElementsAre("hit (0.00, 0.00, 9.50)"));

  box->SetTag("Player");
  heard.clear();
  runtime.Step();
  EXPECT_THAT(heard, ElementsAre("success"));

  // The physics world takes the moved box at its next step, after this step's probe.
  box->transform().SetPosition({50.0f, 0.0f, 10.0f});
  runtime.Step();
  heard.clear();
  runtime.StepFrames(3);
  EXPECT_THAT(heard, ElementsAre()) << "no hit, nothing raised";
}

}  // namespace
}  // namespace foundation_testing
