/*
 * Keeps the list of creatures and the selection within it, and adds and removes entries. Awake
 * fills the lists by tag and takes the terrain; after that SpawnCreature appends and selects,
 * while RemoveCreature and DestroyCreature shrink the list and shift `selected`. ListedCreature
 * keeps found components by list index and checks each against the object now listed there, so
 * edits to the list need not clear them. Update counts frames and reads keys only with UseManager.
 */
#include "runner/creatures/manager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/component_of.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/tags.h"
#include "engine/core/time.h"
#include "engine/fx/camera.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "runner/creatures/creature.h"

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr float kSpawnDistance = 10.0f;

}  // namespace

void Manager::Awake() {
  engine::Tags::Add(std::string(Creature::kTag));
  for (const engine::Ref<engine::SceneObject>& creature : engine::FindGameObjectsWithTag(Creature::kTag)) {
    if (creature->name().ends_with(kCloneSuffix)) {
      engine::Destroy(creature);
    } else {
      creaturesList.push_back(creature);
    }
  }
  for (const engine::Ref<engine::SceneObject>& player : engine::FindGameObjectsWithTag("Player")) {
    playersList.push_back(player);
  }
  if (UseManager) {
    engine::Cursor::SetVisible(false);
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    engine::SceneObject& root = transform().root().sceneObject();
    body = root.GetComponent<engine::Rigidbody>();
    source = root.GetComponent<engine::AudioSource>();
  }
  if ((terrain = engine::Terrain::activeTerrain())) {
    tdata = terrain->terrainData();
    tpos = terrain->GetPosition();
    tres = tdata ? tdata->heightmapResolution() : 0;
  }
  // Layer 8 becomes the mask 256, and layer 40 wraps to the same bit. This must run only once: a
  // second pass would take 256 for a layer number and turn it into 1.
  treeLayer = 1 << (treeLayer % 32);
}

engine::Ref<Creature> Manager::SelectedCreature() const {
  // With an empty list `selected` may still be 0, which fails the size test and gives an absent
  // reference.
  if (selected < 0 || static_cast<std::size_t>(selected) >= creaturesList.size()) return {};
  const engine::Ref<engine::SceneObject>& object = creaturesList[static_cast<std::size_t>(selected)];
  return engine::ComponentOf<Creature>(object);
}

Creature* Manager::ListedCreature(std::size_t index) {
  engine::SceneObject* object = creaturesList[index].get();
  if (object == nullptr) return nullptr;
  if (listedCreatures_.size() < creaturesList.size()) listedCreatures_.resize(creaturesList.size());
  // Components join the end of their object's list, so one kept here stays the first creature
  // component of its object for as long as it exists.
  Creature* kept = listedCreatures_[index].get();
  // Removing B from A, B, C moves C to index 1 while the kept entry there is still B's. The owner
  // comparison notices this and the component is looked up again.
  if (kept != nullptr && &kept->sceneObject() == object) return kept;
  engine::Ref<Creature> found = object->GetComponent<Creature>();
  listedCreatures_[index] = found;
  return found.get();
}

bool Manager::RemoveCreature(const engine::SceneObject& creature) {
  const auto found =
      std::find_if(creaturesList.begin(), creaturesList.end(),
                   [&](const engine::Ref<engine::SceneObject>& entry) { return entry.get() == &creature; });
  if (found == creaturesList.end()) return false;
  const auto index = static_cast<int>(found - creaturesList.begin());
  creaturesList.erase(found);
  // With 3 selected, removing entry 1 gives 2, still the same creature. Removing the selected
  // entry 2 selects the one before it, and at 0 the selection stays and falls on the next
  // creature.
  if (selected >= index && selected > 0) --selected;
  return true;
}

void Manager::DestroyCreature(std::size_t index) {
  if (index >= creaturesList.size()) return;
  // A copy of the reference, because RemoveCreature erases the list's own element while the object
  // is still in use here.
  const engine::Ref<engine::SceneObject> creature = creaturesList[index];
  if (creature) {
    engine::Destroy(creature);
    RemoveCreature(*creature);
    return;
  }
  // An entry whose object is already gone only leaves the list.
  creaturesList.erase(creaturesList.begin() + static_cast<std::ptrdiff_t>(index));
  if (selected >= static_cast<int>(index) && selected > 0) --selected;
}

engine::Ref<Creature> Manager::SpawnCreature(std::size_t index) {
  if (index >= CollectionList.size() || !CollectionList[index]) return {};
  const engine::Ref<engine::SceneObject>& original = CollectionList[index];
  // Checked on the template before copying, so a refused spawn leaves no object in the scene and
  // the copy's component can be used below without a test.
  if (!original->GetComponent<Creature>()) {
    engine::Log::Warning("{} is no creature and cannot be spawned", original->name());
    return {};
  }
  const engine::Transform& view = engine::Camera::main() ? engine::Camera::main()->transform() : transform();
  engine::SceneObject& copy =
      engine::Instantiate(original, view.position() + view.forward() * kSpawnDistance, engine::Identity());
  // The copy takes the template's name, so it does not keep a clone suffix, by which Awake picks
  // objects to destroy.
  copy.SetName(original->name());
  engine::Ref<Creature> creature = copy.GetComponent<Creature>();
  // Set before the creature starts, which applies the skin and the scale it finds.
  creature->useAI = spawnAI;
  if (!spawnAI) CameraMode = kFollowCamera;
  if (rndSkin) {
    creature->bodyTexture = static_cast<Creature::Skin>(engine::Random::Range(0, 3));
    creature->eyesTexture = static_cast<Creature::Eyes>(engine::Random::Range(0, 16));
  }
  const float span = static_cast<float>(rndSizeSpan) / 10.0f;
  // A rndSizeSpan of 3 gives a span of 0.3 and so a scale between 0.2 and 0.8; without rndSize the
  // scale is exactly 0.5.
  copy.transform().SetLocalScale(engine::Vector3(rndSize ? 0.5f + engine::Random::Range(-span, span) : 0.5f));
  if (rndSetting) {
    creature->Health = 100.0f;
    creature->Stamina = static_cast<float>(engine::Random::Range(0, 100));
    creature->Nutrition = static_cast<float>(engine::Random::Range(0, 100));
    creature->Hydration = static_cast<float>(engine::Random::Range(0, 100));
  }
  creaturesList.emplace_back(copy);
  selected = static_cast<int>(creaturesList.size()) - 1;
  return creature;
}

void Manager::SelectNext(int step) {
  const int count = static_cast<int>(creaturesList.size());
  if (count == 0) return;
  // The remainder keeps the sign of its left side, hence the added count: from 0 of 5 a step of -1
  // gives -1, then 4.
  selected = ((selected + step) % count + count) % count;
}

void Manager::Update() {
  if (!UseManager) return;
  CountFrames();
  HandleKeys();
}

void Manager::CountFrames() {
  ++frame;
  timer += engine::Time::deltaTime();
  // The frame that passes the second is counted too: at 16 ms each, the 63rd frame brings 1.008 s
  // and fps becomes 63.
  if (timer <= 1.0f) return;
  fps = frame;
  frame = 0;
  timer = 0.0f;
}

void Manager::HandleKeys() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    const bool locked = engine::Cursor::lockState() == engine::CursorLockMode::Locked;
    engine::Cursor::SetLockState(locked ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
    // `locked` is the state before the switch, so freeing the cursor shows it and locking hides
    // it.
    engine::Cursor::SetVisible(locked);
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::X)) SelectNext(-1);
  if (engine::Input::GetKeyDown(engine::KeyCode::Y)) SelectNext(1);
  if (engine::Input::GetKeyDown(engine::KeyCode::C)) CameraMode = (CameraMode + 1) % 3;
}
