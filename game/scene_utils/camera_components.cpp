/*
 * Adjusts a camera's range and the scene's fog from values captured in Awake. CameraViewDistance
 * scales the captured range in Update, while DisableFogOnRender clears the global fog flag before
 * its camera renders and restores it afterwards.
 */
#include "game/scene_utils/camera_components.h"

#include "engine/core/find.h"
#include "engine/fx/render_settings.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"

void CameraViewDistance::Awake() {
  camera_ = GetComponent<engine::Camera>();
  if (camera_) farClipPlane_ = camera_->farClipPlane();
  playerManager_ = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
}

void CameraViewDistance::Update() {
  if (!camera_ || !playerManager_ || !playerManager_->playerInfo) return;
  const float viewDistance = playerManager_->playerInfo->viewDistance;
  if (camera_->farClipPlane() == viewDistance) return;
  // Scaled from the captured range, not the current one, so changes do not compound: with 500
  // captured, a view distance of 60 gives 300, and a fogBuffer of 20 ends the fog at 280.
  camera_->SetFarClipPlane(viewDistance / 100.0f * farClipPlane_);
  engine::RenderSettings::fogEndDistance = camera_->farClipPlane() - fogBuffer;
}

void DisableFogOnRender::Awake() { fogEnabledOnStart_ = engine::RenderSettings::fog; }

void DisableFogOnRender::OnPreRender() { engine::RenderSettings::fog = false; }

void DisableFogOnRender::OnPostRender() {
  if (fogEnabledOnStart_) engine::RenderSettings::fog = true;
}
