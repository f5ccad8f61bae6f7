// Every species' template the content registers: a copy starts as its species and finds in its
// template every bone, clip and animator state that its species plays.
#include "content/templates/creature_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/tags.h"
#include "engine/fx/camera.h"
#include "engine/math/rotation.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/manager.h"
#include "runner/creatures/species.h"
#include "tests/support/engine_test.h"

namespace {

// Sets up one scene with a camera that carries the Manager, which both tests share. The
// constructor registers the templates before a test body can ask for them.
class CreatureTemplatesTest : public test_support::EngineTest {
 protected:
  CreatureTemplatesTest() {
    content::RegisterCreatureTemplates();
    engine::SceneObject& camera = engine::CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    // The camera is inactive while the Manager is added and its fields are set, so UseManager and
    // WaterAlt already hold the test's values when the object becomes active again.
    camera.SetActive(false);
    manager = camera.AddComponent<Manager>();
    manager->UseManager = false;
    manager->WaterAlt = -100.0f;
    camera.SetActive(true);
  }

  engine::Ref<Manager> manager;

  // Searches only the first layer's states. The at(0) throws when the controller has no layer, so
  // a template with an empty controller fails the test instead of passing unnoticed.
  static bool ControllerHas(const engine::Animator& animator, const std::string& state) {
    for (const engine::AnimatorState& made : animator.runtimeAnimatorController()->layers.at(0).states) {
      if (made.name == state) return true;
    }
    return false;
  }
};

TEST_F(CreatureTemplatesTest, EveryTemplateStartsAsItsSpeciesWithEveryPartItPlays) {
  const auto templates = content::CreatureTemplates();
  ASSERT_GE(templates.size(), 5u);
  // Raised by 20 before each use, so the copies stand at x = 20, 40, 60 and so on. They all stay
  // in the scene until the test ends and must not overlap.
  float x = 0.0f;
  for (const engine::Ref<engine::SceneObject>& made : templates) {
    SCOPED_TRACE(made->name());
    EXPECT_TRUE(made->CompareTag(Creature::kTag));
    engine::SceneObject& copy = engine::Instantiate(made, {x += 20.0f, 0.0f, 10.0f}, engine::Identity());
    runtime.Step();
    const engine::Ref<CreatureSpecies> species = copy.GetComponent<CreatureSpecies>();
    ASSERT_TRUE(species);
    const SpeciesDescription& description = species->description();
    EXPECT_EQ(species->species, description.prefix);
    EXPECT_EQ(made->name(), description.prefix);
    // These are assertions, not expectations, because the checks below dereference the animator,
    // its controller and its avatar.
    ASSERT_TRUE(species->body && species->anm && species->anm->runtimeAnimatorController());
    EXPECT_EQ(species->source.size(), 3u);
    ASSERT_EQ(species->rend.size(), 1u);
    EXPECT_GT(species->boxscale.z, 0.0f);
    ASSERT_TRUE(species->Head);
    EXPECT_TRUE(species->Head->IsChildOf(copy.transform()));
    // Every bone the avatar lists is re-posed each frame, so every bone of the model is listed.
    const auto& skeleton = species->anm->avatar->skeleton;
    const engine::Transform& model = copy.transform().GetChild(0);
    for (const auto& bone : model.GetComponentsInChildren<engine::Transform>(true)) {
      // The search returns the model's own transform along with its descendants. The model is the
      // root that holds the bones, not a bone itself, so it is left out.
      if (bone.get() == &model) continue;
      EXPECT_NE(std::find(skeleton.begin(), skeleton.end(), bone->sceneObject().name()), skeleton.end())
          << bone->sceneObject().name();
    }
    for (const SpeciesDescription::StateRow& row : *description.rows) {
      for (const SpeciesDescription::RowState& state : row.states) {
        // A state is stored under the species prefix, a bar and the row's name, so a row that
        // names "Walk" needs the state prefix|Walk.
        EXPECT_TRUE(ControllerHas(*species->anm, description.prefix + "|" + state.name)) << state.name;
      }
    }
    for (const SpeciesDescription::Sound& sound : description.sounds) {
      for (const engine::AudioClipPtr& clip : sound.clips) EXPECT_TRUE(clip) << sound.name;
    }
    for (const SpeciesDescription::BoneTurn& turn : description.boneTurns) {
      // A missing bone stops the test here, since the next line follows the reference. The bone
      // must also belong to this copy and not to the template it was made from.
      ASSERT_TRUE(turn.bone);
      EXPECT_TRUE(turn.bone->IsChildOf(copy.transform()));
    }
    for (const engine::AudioClipPtr& cry : description.contactCries) EXPECT_TRUE(cry);
    EXPECT_TRUE(description.hitJaw && description.hitHead && description.hitTail);
  }
}

TEST_F(CreatureTemplatesTest, TheManagersSpawnListOffersEveryTemplate) {
  manager->CollectionList = content::CreatureTemplates();
  manager->spawnAI = true;
  for (std::size_t i = 0; i < manager->CollectionList.size(); ++i) {
    const engine::Ref<Creature> spawned = manager->SpawnCreature(i);
    // The reference is read straight after this, so a failed spawn ends the test at the first bad
    // entry.
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->sceneObject().name(), manager->CollectionList[i]->name());
    EXPECT_EQ(manager->creaturesList.back().get(), &spawned->sceneObject());
    // Spread out, so the next one does not land on it.
    spawned->transform().SetPosition({20.0f * static_cast<float>(i), 0.0f, 30.0f});
  }
  // The sizes are compared after some frames have run, so a creature that drops out of the
  // manager's list once it is live is noticed too.
  runtime.StepFrames(5);
  EXPECT_EQ(manager->creaturesList.size(), manager->CollectionList.size());
}

}  // namespace
