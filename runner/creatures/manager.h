#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/height_field.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain.h"
#include "engine/ui/gui_handler.h"

class Creature;

// The scene-wide creature settings and the list of living creatures, on the main camera's
// object, where every creature looks for it when it starts. With UseManager it also makes the
// camera rig a viewer of the creatures (free flight, following one, or watching from a point)
// and draws a screen menu to browse, inspect, spawn and remove them. Creatures made as copies
// before it wakes are destroyed then, so spawn them after.
class Manager : public engine::Behaviour, public engine::IGuiHandler {
  ENGINE_COMPONENT(Manager)

 public:
  enum CameraModes { kFreeCamera = 0, kFollowCamera = 1, kPointOfView = 2 };

  bool UseManager = true;
  bool ShowGUI = true;
  bool ShowFPS = true;
  // Texture names: the help page and the menu's icon atlas.
  std::string helpscreen;
  std::string icons;
  bool InvertYAxis = false;
  float sensivity = 2.5f;
  engine::AudioClipPtr Wind;
  std::vector<engine::Ref<engine::SceneObject>> CollectionList;
  int selected = 0;
  bool UseIK = false;
  bool RealtimeGame = false;
  // Fixed steps a corpse stays; 0 keeps corpses.
  int TimeAfterDead = 10000;
  bool UseRaycast = false;
  int waterLayer = 0;
  // A layer number until the manager wakes, a one-bit mask after.
  int treeLayer = 0;
  static constexpr float kDefaultMaxSlope = 0.75f;
  float MaxSlope = kDefaultMaxSlope;
  float WaterAlt = 55.0f;
  engine::Ref<engine::SceneObject> blood;
  std::vector<engine::Ref<engine::SceneObject>> creaturesList;
  std::vector<engine::Ref<engine::SceneObject>> playersList;
  int CameraMode = kFollowCamera;

  // The scene's active terrain, taken when the manager wakes.
  engine::Ref<engine::Terrain> terrain;
  std::shared_ptr<const engine::HeightField> tdata;
  engine::Vector3 tpos{0.0f};
  int tres = 0;

  // The open menu tab (-1 none) and the spawn browser (-2 closed, -1 open).
  int toolBarTab = -1;
  int addCreatureTab = -2;
  engine::Vector2 scroll{0.0f};
  float vx = 0.0f;
  float vy = 0.0f;
  float vz = 25.0f;
  float timer = 0.0f;
  int frame = 0;
  int fps = 0;
  engine::Ref<engine::Rigidbody> body;
  engine::Ref<engine::AudioSource> source;
  bool spawnAI = false;
  bool rndSkin = false;
  bool rndSize = false;
  bool rndSetting = false;
  int rndSizeSpan = 1;
  // What the creatures' searches asked of the physics layer since the manager woke.
  struct SearchCounts {
    std::int64_t searches = 0;
    std::int64_t rays = 0;
  } searchCounts;

  // The creature at `selected`; absent when the list has none there or it is gone.
  engine::Ref<Creature> SelectedCreature() const;
  // Drops the object's entry; `selected` moves back by one when it pointed at or past the entry
  // and is above 0. Answers whether the object was listed.
  bool RemoveCreature(const engine::SceneObject& creature);
  // Destroys the listed creature at `index` and drops its entry as RemoveCreature does.
  void DestroyCreature(std::size_t index);
  // A copy of CollectionList[index] 10 metres in front of the camera with the spawn options,
  // appended to the list and selected. Answers it, absent when the template is no creature.
  engine::Ref<Creature> SpawnCreature(std::size_t index);
  // Moves the selection by `step` (±1), wrapping around the list.
  void SelectNext(int step);
  // The creature component of creaturesList[index] (which must exist), none when the object is
  // gone or holds none. A search visits every listed creature, so each one's component is
  // looked up once and kept while it stays on the object listed there.
  Creature* ListedCreature(std::size_t index);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  // The screen menu, drawn only while the cursor is free.
  void OnGUI() override;

 private:
  void CountFrames();
  void HandleKeys();
  // The mouse look of the follow and free modes; `pitchLow` and `pitchHigh` bound vy.
  void Look(float pitchLow, float pitchHigh);
  void HoldAboveTerrain();
  void WatchFromPoint(const Creature& creature);
  void FollowCreature(const Creature& creature);
  void FlyFree();
  void DrawCameraBar(const Creature& creature);
  void DrawToolbar();
  void DrawCreatureList();
  void DrawOptions();
  void DrawCreaturePanel(Creature& creature);

  // By the index in creaturesList; an entry that no longer belongs to the object listed there is
  // looked up again.
  std::vector<engine::Ref<Creature>> listedCreatures_;
};
