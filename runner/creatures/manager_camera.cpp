/*
 * Moves the camera rig at each fixed step in one of three modes. FixedUpdate first falls back to
 * free flight when no active creature is selected, then keeps the rig above the terrain, then runs
 * the chosen mode. Following and free flight share the look angles vx and vy and push the rig's
 * body by forces, while watching from a point only turns the rig.
 */
#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "runner/creatures/creature.h"
#include "runner/creatures/manager.h"

namespace {

constexpr float kRigBlend = 0.1f;
// The rig watches and follows a point this many withers sizes above the creature.
constexpr float kEyeHeight = 1.5f;
constexpr float kFollowPush = 128.0f;
constexpr float kScrollStep = -10.0f;
constexpr float kFarthestFollow = 32.0f;
constexpr int kMiddleButton = 2;
constexpr int kRightButton = 1;

engine::Vector3 EyePoint(const Creature& creature) {
  return creature.transform().position() + engine::Vector3(0.0f, kEyeHeight * creature.withersSize, 0.0f);
}

}  // namespace

void Manager::FixedUpdate() {
  if (!UseManager) return;
  engine::Ref<Creature> creature = SelectedCreature();
  // Has to come before the modes, which dereference the creature. The change lasts: free flight
  // goes on until something sets CameraMode again.
  if (!creature || !creature->sceneObject().activeInHierarchy()) CameraMode = kFreeCamera;
  HoldAboveTerrain();
  if (CameraMode == kPointOfView) {
    WatchFromPoint(*creature);
  } else if (CameraMode == kFollowCamera) {
    FollowCreature(*creature);
  } else {
    FlyFree();
  }
}

void Manager::HoldAboveTerrain() {
  if (!terrain) return;
  engine::Transform& rig = transform().root();
  // A sampled height of 20 on a terrain placed at 5 gives a floor of 26, one unit above the
  // ground.
  const float ground = terrain->SampleHeight(rig.position()) + tpos.y + 1.0f;
  if (rig.position().y >= ground) return;
  if (body) body->SetVelocity(engine::Vector3(body->velocity().x, 0.0f, body->velocity().z));
  rig.SetPosition(engine::Vector3(rig.position().x, ground, rig.position().z));
}

void Manager::WatchFromPoint(const Creature& creature) {
  engine::Transform& rig = transform().root();
  const engine::Quaternion facing = engine::LookRotation(EyePoint(creature) - rig.position());
  // Each step covers about a tenth of the turn that is left, so the view eases towards the
  // creature.
  rig.SetRotation(engine::Lerp(rig.rotation(), facing, kRigBlend));
}

void Manager::Look(float pitchLow, float pitchHigh) {
  vx += engine::Input::GetAxis("Mouse X") * sensivity;
  vy += engine::Input::GetAxis("Mouse Y") * sensivity * (InvertYAxis ? 1.0f : -1.0f);
  vy = engine::Clamp(vy, pitchLow, pitchHigh);
}

void Manager::FollowCreature(const Creature& creature) {
  engine::Transform& rig = transform().root();
  if (body) {
    body->SetMass(1.0f);
    body->SetDrag(10.0f);
  }
  const float pitchLow = creature.IsOnLevitation ? -45.0f : -90.0f;
  if (engine::Cursor::lockState() == engine::CursorLockMode::Locked || engine::Input::GetMouseButton(kMiddleButton)) {
    Look(pitchLow, 90.0f);
  }
  if (engine::Input::GetMouseButton(kRightButton)) {
    vx = creature.transform().eulerAngles().y;
    // The right button replaces the mouse look with the creature's own heading; a Pitch of 0.5
    // gives a vy of -45.
    if (creature.IsOnLevitation && creature.anm) vy = creature.anm->GetFloat("Pitch") * -90.0f;
  }
  // Clamped again because vy may come from the animator or from another mode: a levitating
  // creature's Pitch of 1 gives -90, held here to -45.
  vy = engine::Clamp(vy, pitchLow, 90.0f);
  // The distance scales with the creature: a withersSize of 2 allows 2 to 64.
  vz = engine::Clamp(vz + engine::Input::GetAxis("Mouse ScrollWheel") * kScrollStep, creature.withersSize,
                     kFarthestFollow * creature.withersSize);
  const engine::Quaternion view = engine::FromEuler(vy, vx, 0.0f);
  rig.SetRotation(engine::Lerp(rig.rotation(), view, kRigBlend));
  if (body) {
    // Works as a spring towards a point vz behind the eye point: the force grows with the offset,
    // and the drag set above damps the swing.
    body->AddForce((EyePoint(creature) - rig.forward() * vz - rig.position()) * kFollowPush);
  }
}

void Manager::FlyFree() {
  engine::Transform& rig = transform().root();
  if (body) {
    // The push below is the same either way, so a quarter of the mass gives four times the
    // acceleration.
    body->SetMass(engine::Input::GetKey(engine::KeyCode::LeftShift) ? 0.025f : 0.1f);
    body->SetDrag(1.0f);
  }
  if (source && Wind) {
    source->clip = Wind;
    if (!source->isPlaying()) source->Play();
    // A speed of 64 gives half volume and half pitch, so the wind fades out as the rig comes to
    // rest.
    source->volume = body ? glm::length(body->velocity()) / kFollowPush : 0.0f;
    source->pitch = source->volume;
  }
  Look(-89.9f, 89.9f);
  // Set before the push is worked out, so the movement follows this step's view.
  rig.SetRotation(engine::FromEuler(vy, vx, 0.0f));
  const float rise = engine::Input::GetKey(engine::KeyCode::Space)         ? 1.0f
                     : engine::Input::GetKey(engine::KeyCode::LeftControl) ? -1.0f
                                                                           : 0.0f;
  const engine::Vector3 move =
      rig.rotation() * engine::Vector3(engine::Input::GetAxis("Horizontal"), rise, engine::Input::GetAxis("Vertical"));
  if (body) body->AddForce(move);
}
