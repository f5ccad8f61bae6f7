/*
 * Rebuilds scale and position each frame, taking only x and z from the player.
 */
#include "action/follow_player.h"

void FollowPlayer::Update() {
  transform().SetLocalScale(fieldScale);
  if (!playerTransform) return;
  const engine::Vector3 player = playerTransform->position();
  transform().SetPosition({player.x, lockHeight, player.z});
}
