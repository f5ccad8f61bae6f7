/*
 * Checks three small visual helpers: one moves and fires particle emitters, one copies sorting
 * settings to renderers, and one puts a sprite back. The first two are set up on an inactive
 * object, which is then activated, so they wake with their settings in place. Frames are then
 * stepped one at a time to see what happens once and what repeats.
 */
#include "casino/slots/slot_theme.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/instantiate.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/renderer.h"
#include "engine/fx/text_mesh.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace {

class SlotThemeTest : public test_support::EngineTest {};

TEST_F(SlotThemeTest, ParticleShareMovesOneEmitterOntoEachAnchorInTurn) {
  engine::SceneObject& emitter = engine::CreateObject("Emitter");
  engine::ParticleSystem& particles = emitter.AddComponent<engine::ParticleSystem>();
  particles.main().playOnAwake = false;
  engine::SceneObject& holder = engine::CreateObject("Share");
  holder.SetActive(false);
  ParticleShare& share = holder.AddComponent<ParticleShare>();
  share.emitAmount = 2;
  for (int anchor = 0; anchor < 3; ++anchor) {
    engine::SceneObject& point = engine::CreateObject("Anchor" + std::to_string(anchor));
    point.transform().SetPosition({static_cast<float>(anchor), 0.0f, 0.0f});
    // Scale is position plus 1, so the check in the loop shows that both were taken from the same
    // anchor.
    point.transform().SetLocalScale({static_cast<float>(anchor + 1), 1.0f, 1.0f});
    share.emitTransforms.push_back(point.transform());
    // Emitters pair with anchors by index; here one emitter fills all three places.
    share.emitters.push_back(emitter);
  }
  holder.SetActive(true);

  std::vector<float> used;
  for (int frame = 0; frame < 5; ++frame) {
    runtime.Step();
    used.push_back(emitter.transform().position().x);
    EXPECT_EQ(emitter.transform().localScale().x, used.back() + 1.0f);
  }
  // The fourth frame wraps round to the first anchor. Five frames of 2 give 10 particles, as the
  // system does not play by itself.
  EXPECT_EQ(used, (std::vector<float>{0.0f, 1.0f, 2.0f, 0.0f, 1.0f}));
  EXPECT_EQ(particles.particleCount(), 10);

  share.SetEnabled(false);
  EXPECT_EQ(particles.particleCount(), 0);
}

TEST_F(SlotThemeTest, ExposeSortingLayerSortsTheParticleAndTextRenderers) {
  engine::SceneObject& object = engine::CreateObject("Sparkles");
  object.SetActive(false);
  object.AddComponent<engine::ParticleSystem>();
  engine::ParticleSystemRenderer& particles = object.AddComponent<engine::ParticleSystemRenderer>();
  engine::TextMesh& text = object.AddComponent<engine::TextMesh>();
  ExposeSortingLayer& expose = object.AddComponent<ExposeSortingLayer>();
  expose.sortingLayerName = "Foreground";
  expose.sortingLayerOrder = 7;
  object.SetActive(true);
  runtime.Step();
  EXPECT_EQ(particles.sortingLayerName, "Foreground");
  EXPECT_EQ(particles.sortingOrder, 7);
  EXPECT_EQ(text.renderer()->sortingLayerName, "Foreground");
  EXPECT_EQ(text.renderer()->sortingOrder, 7);

  // Without realTime the settings are not applied again, so the 0 stays; with it, the next frame
  // restores 7.
  particles.sortingOrder = 0;
  runtime.Step();
  EXPECT_EQ(particles.sortingOrder, 0);
  expose.realTime = true;
  runtime.Step();
  EXPECT_EQ(particles.sortingOrder, 7);
}

TEST_F(SlotThemeTest, ResetAnimationSpriteRestoresTheStartSpriteWhenDisabled) {
  engine::SceneObject& object = engine::CreateObject("Symbol");
  engine::Image& image = object.AddComponent<engine::Image>();
  image.sprite = "seven";
  ResetAnimationSprite& reset = object.AddComponent<ResetAnimationSprite>();
  // The component needs this frame to note "seven" as its start sprite before the image changes.
  runtime.Step();
  image.sprite = "seven_glow";
  reset.SetEnabled(false);
  EXPECT_EQ(image.sprite, "seven");
}

}  // namespace
