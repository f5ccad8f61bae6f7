/*
 * Looks up the camera, collider and release target once at start, then tests the collider's box
 * against freshly computed frustum planes every frame; without a camera or collider nothing is
 * released.
 */
#include "action/despawn_out_of_frustum.h"

#include "engine/fx/camera_projection.h"
#include "foundation/pooling/pool_manager.h"

namespace SolvaneGames {

void DespawnOutOfFrustum::Start() {
  camera_ = engine::Camera::main();
  collider_ = GetComponent<engine::Collider>();
  if (collider_) collider_->SetIsTrigger(true);
  if (!objectToRelease) objectToRelease = sceneObject();
}

void DespawnOutOfFrustum::Update() {
  if (!camera_ || !collider_) return;
  if (engine::TestPlanesAABB(camera_->CalculateFrustumPlanes(), collider_->bounds())) return;
  KORVEX::ObjectPooling::PoolManager::ReleaseGameObjectToPool(objectToRelease);
}

}  // namespace SolvaneGames
