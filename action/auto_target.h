#pragma once

#include <memory>
#include <vector>

#include "action/scene_placeholders.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"

namespace KORVEX::Actors {
class ActorCharacterData;
class QuarnActor;
}  // namespace KORVEX::Actors

namespace SolvaneGames {

// The player's auto-targeting. Enemies (tag "enemy" in any case) that stay in a reported trigger
// volume and carry a Targetable are candidates; each window of `targetWindowTime` seconds puts a
// reticle of a drawn colour on the nearest one, and a press of the fire button whose number is
// that colour's index, before the window runs out, counts one attack and locks that enemy, up to
// `maxTargetPoolCount` of them. Enemies entering the bite trigger are remembered, the kinds in
// `dragActors` dragged along. It selects and marks only; it deals no damage.
class AutoTarget : public engine::Behaviour {
  ENGINE_COMPONENT(AutoTarget)

 public:
  using ActorRef = engine::Ref<KORVEX::Actors::QuarnActor>;

  // The reticle's parent; the AutoTargetSource in its children unless set.
  engine::Ref<engine::Transform> volumeSource;
  // Both made triggers when created.
  engine::Ref<engine::Collider> volumeTrigger;
  engine::Ref<engine::Collider> attackTrigger;
  // Where a reticle without targets is parked before it goes.
  engine::Ref<CollisionForwarder> volumeForwarder;
  engine::Ref<CollisionForwarder> attackForwarder;
  bool useTargetingReticle = false;
  // Keep the nearest candidate from window to window instead of moving on.
  bool onlyTargetNearest = false;
  // Take a candidate only when a ray toward it on `layerMask` meets it first.
  bool requireLineOfSight = false;
  std::int32_t layerMask = 0;
  engine::Ref<engine::SceneObject> targetReticlePrefab;
  engine::Ref<engine::SceneObject> targetReticle;
  engine::Vector3 positionOffset{0.0f};
  engine::Vector3 rotationOffset{0.0f};
  // Colour i belongs to fire button i; entry 0 is never drawn.
  std::vector<engine::Color> reticleColors{engine::Color::White(), engine::Color::Red(), engine::Color::Blue()};
  float targetWindowTime = 0.335f;
  int maxTargetPoolCount = 3;
  std::vector<std::shared_ptr<KORVEX::Actors::ActorCharacterData>> dragActors;

  // Bitten enemies, newest first; locked ones; candidates in the volume.
  std::vector<ActorRef> attackPool;
  std::vector<ActorRef> targetPool;
  std::vector<ActorRef> targetsPool;
  ActorRef nearestTarget;
  engine::Vector3 currentNearest{0.0f};
  engine::Vector3 nextPosition{0.0f};
  float currentReticleTime = 0.0f;
  int currentColorIndex = 0;
  int lastButtonIndex = -1;

  // Destroys the reticle and forgets every locked target and candidate.
  void ClearTargets();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ReadFireButtons();
  void PlaceReticle();
  void RunWindowStep();
  void EndWindowOnTarget();
  void DrawColor();
  void ChooseNearestTarget();
  bool IsCloserThanNearest(const ActorRef& candidate);
  bool CanSee(const ActorRef& candidate) const;
  void DestroyReticle();
  bool poolHasRoom() const { return static_cast<int>(targetPool.size()) < maxTargetPoolCount; }

  // The actor of an enemy collider; logged when it has none.
  ActorRef EnemyActorOf(engine::Collider& other) const;
  void OnTriggerEntered(engine::Collider& other, engine::Collider& reporter);
  void OnTriggerStayed(engine::Collider& other, engine::Collider& reporter);
  void OnTriggerExited(engine::Collider& other, engine::Collider& reporter);
  void OnActorKilled(ActorRef victim, ActorRef killer);
};

}  // namespace SolvaneGames
