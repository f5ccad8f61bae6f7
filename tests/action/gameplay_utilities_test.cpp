/*
 * Checks layer number and mask helpers, a trigger volume that sends messages to objects crossing
 * it, and a component that places its object relative to the player. The layer tests call the
 * helpers directly after naming layers in the runtime. The boundary tests move a body out of a box
 * and back, and compare the messages that a listener on its child collected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/follow_player.h"
#include "action/layer_extensions.h"
#include "action/play_area_boundary.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/core/member_table.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_test.h"

namespace {

class GameplayUtilitiesTest : public test_support::EngineTest {};

// The two helpers treat 40 differently: it is no valid layer number, yet as a mask bit it wraps to
// 8 and matches. Code that must reject such numbers has to check validity separately.
TEST_F(GameplayUtilitiesTest, LayerNumbersOutsideZeroTo31AreInvalidButMaskBitsWrap) {
  for (const int layer : {-1, 32, 40}) EXPECT_FALSE(LayerExtensions::IsLayerNumberValid(layer)) << layer;
  for (const int layer : {0, 31}) EXPECT_TRUE(LayerExtensions::IsLayerNumberValid(layer)) << layer;
  EXPECT_TRUE(LayerExtensions::IsLayerInMask(1 << 8, 8));
  EXPECT_TRUE(LayerExtensions::IsLayerInMask(1 << 8, 40)) << "40 modulo 32 is 8";
  EXPECT_FALSE(LayerExtensions::IsLayerInMask(1 << 8, 9));
  EXPECT_EQ(LayerExtensions::GetDefaultLayer(), 0);
  EXPECT_EQ(LayerExtensions::GetMaxLayerNumber(), 31);
}

TEST_F(GameplayUtilitiesTest, OnlyNamedLayersAreAvailableAndKeptInAMask) {
  // Default and Ignore Raycast already have names at layers 0 and 2, so these two calls bring the
  // named layers to four. Layer 31 covers the sign bit of a mask.
  engine::LayerMask::SetLayerName(8, "Enemy");
  engine::LayerMask::SetLayerName(31, "Last");

  EXPECT_EQ(LayerExtensions::GetAllAvailableLayers(), (std::vector<int>{0, 2, 8, 31}));
  EXPECT_EQ(LayerExtensions::GetAllAvailableLayerNames(),
            (std::vector<std::string>{"Default", "Ignore Raycast", "Enemy", "Last"}));
  // A mask of -1 has all 32 bits set, so what remains is exactly the named layers. The expected
  // value is built unsigned because bit 31 is the sign bit.
  EXPECT_EQ(LayerExtensions::ClearMaskOfInvalidLayers(-1),
            static_cast<std::int32_t>((1u << 0) | (1u << 2) | (1u << 8) | (1u << 31)));
  EXPECT_EQ(LayerExtensions::ClearMaskOfInvalidLayers(1 << 5), 0);
  EXPECT_FALSE(LayerExtensions::DoesLayerExist(5));
}

// Hears the boundary's messages on a child of the crossing object.
class BoundaryListener : public engine::Behaviour {
  ENGINE_COMPONENT(BoundaryListener)

 public:
  static void RegisterMembers(engine::MemberTable& table) {
    // Messages are found by these strings, so they must match the names the boundary sends or
    // nothing is heard.
    table.RegisterMessage("WarningBoundaryBreached", &BoundaryListener::Breached);
    table.RegisterMessage("WarningBoundaryMaintained", &BoundaryListener::Maintained);
  }
  void Breached() { heard.push_back("breached"); }
  void Maintained() { heard.push_back("maintained"); }

  std::vector<std::string> heard;
};

class PlayAreaBoundaryTest : public GameplayUtilitiesTest {
 protected:
  PlayAreaBoundary& CreateBoundary(bool warning, bool death) {
    engine::SceneObject& area = engine::CreateObject("PlayArea");
    // The flags have to be set before the boundary comes up, since with both off it disables
    // itself.
    area.SetActive(false);
    auto& volume = area.AddComponent<engine::BoxCollider>();
    // A size of 10 reaches 5 units from the centre in each direction.
    volume.SetSize({10, 10, 10});
    volume.SetIsTrigger(true);
    auto& boundary = area.AddComponent<PlayAreaBoundary>();
    boundary.warningBoundary = warning;
    boundary.deathBoundary = death;
    area.SetActive(true);
    return boundary;
  }

  // A body inside the area that steps out and back in.
  std::vector<std::string> CrossOutAndBack() {
    engine::SceneObject& walker = engine::CreateObject("Walker");
    walker.AddComponent<engine::SphereCollider>();
    // Kinematic, so only the SetPosition calls move the body and gravity cannot carry it out of
    // the box.
    walker.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& listener = engine::CreateObject("Ear", walker.transform()).AddComponent<BoundaryListener>();
    // The body starts inside, which gives the first "maintained". The frames after each move let
    // physics notice the change before the next one.
    runtime.StepFrames(3);
    // At x = 20 the body is far beyond the box's edge at 5, so the exit is unambiguous.
    walker.transform().SetPosition({20, 0, 0});
    runtime.StepFrames(3);
    walker.transform().SetPosition({0, 0, 0});
    runtime.StepFrames(3);
    return listener.heard;
  }
};

TEST_F(PlayAreaBoundaryTest, ABoundaryTellsTheCrossingObjectAndItsChildren) {
  // Either flag alone must produce the same three messages; the death boundary uses the warning
  // names too.
  for (const auto& [warning, death] : {std::pair{true, false}, std::pair{false, true}}) {
    SCOPED_TRACE(warning);
    auto& boundary = CreateBoundary(warning, death);
    EXPECT_TRUE(boundary.enabled());
    EXPECT_EQ(boundary.boundryCollider(), boundary.GetComponent<engine::Collider>());
    EXPECT_EQ(CrossOutAndBack(), (std::vector<std::string>{"maintained", "breached", "maintained"}));
    // Clears the area and walker, so the second pass does not run with two overlapping boundaries.
    RestartRuntime();
  }
}

TEST_F(PlayAreaBoundaryTest, ABoundaryWithBothFlagsOffDisablesItselfAndTellsNothing) {
  auto& boundary = CreateBoundary(false, false);
  EXPECT_FALSE(boundary.enabled());
  EXPECT_TRUE(CrossOutAndBack().empty());
}

TEST_F(GameplayUtilitiesTest, FollowPlayerKeepsItsObjectUnderThePlayerAtItsHeightAndScale) {
  auto& player = engine::CreateObject("Player");
  player.transform().SetPosition({3, 7, -4});
  auto& field = engine::CreateObject("Field").AddComponent<FollowPlayer>();
  field.playerTransform = player.transform();
  runtime.Step();
  // x and z equal the player's 3 and -4, while y ends at -75 although the player stands at 7.
  EXPECT_EQ(field.transform().position(), engine::Vector3(3, -75, -4));
  EXPECT_EQ(field.transform().localScale(), engine::Vector3(5, 1, 5));
  engine::Destroy(player);
  runtime.Step();
  // Moved by hand after the player is destroyed: a component still following would overwrite this
  // position during the next two frames.
  field.transform().SetPosition({1, 1, 1});
  runtime.StepFrames(2);
  EXPECT_EQ(field.transform().position(), engine::Vector3(1, 1, 1)) << "stays once the player is gone";
}

}  // namespace
