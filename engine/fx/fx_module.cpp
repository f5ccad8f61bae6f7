/*
 * Drives the visual components at fixed points of the frame, through registries that they join on
 * enable and leave on disable. The render point is one chain in which order matters: camera rigs
 * settle first, visibility is then computed from the final camera poses, and only after that do
 * cameras render. Loops that may run game code walk a copy and check each entry against the live
 * list; the others walk the live list itself.
 */
#include "engine/fx/fx_module.h"

#include <algorithm>
#include <span>

#include "engine/anim/animation_module.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/fx/camera.h"
#include "engine/fx/camera_brain.h"
#include "engine/fx/impulse_signals.h"
#include "engine/fx/look_at_constraint.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/playable_director.h"
#include "engine/fx/reflection_probe.h"
#include "engine/fx/renderer.h"
#include "engine/fx/text_mesh.h"
#include "engine/fx/trail_renderer.h"
#include "engine/fx/tween.h"
#include "engine/fx/virtual_camera.h"
#include "engine/math/numeric_conversion.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

bool AnyRendererSeenUnder(const SceneObject& object) {
  return std::ranges::any_of(object.GetComponentsInChildren<Renderer>(),
                             [](const Ref<Renderer>& renderer) { return renderer->isVisible(); });
}

}  // namespace

// Every renderer enables through this module, so the query is in place before any can be seen.
FxModule::FxModule() { AnimationModule::Current().SetVisibilityQuery(&AnyRendererSeenUnder); }

FxModule& FxModule::Current() { return Runtime::Current().Module<FxModule>(); }

void FxModule::OnFixedStep() {
  bool colliding = std::ranges::any_of(particleSystems.entries(), [](const ParticleSystem* system) {
    return system->collision().enabled && system->particleCount() > 0;
  });
  // With no live particles that could collide, the transform sync below is skipped too.
  if (!colliding) return;
  // This step may run before the physics step; colliders that game code moved count at once.
  Physics::SyncTransforms();
  float step = Time::fixedDeltaTime();
  for (ParticleSystem* system : particleSystems.Snapshot()) {
    // An earlier system's step may have disabled this one. Contains compares addresses only, so
    // nothing is read from an entry that has left.
    if (particleSystems.Contains(*system)) system->MoveParticles(step);
  }
}

void FxModule::OnBeforeUpdate() { Tweens::Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

void FxModule::OnAnimation() {
  float game = Time::deltaTime();
  float real = Time::unscaledDeltaTime();
  // Particle systems call no game code, so the live list is walked directly.
  for (ParticleSystem* system : particleSystems.entries()) system->Advance(game, real);
  for (PlayableDirector* director : directors.Snapshot()) {
    if (directors.Contains(*director)) director->Advance(game, real);
  }
}

void FxModule::OnRender() {
  float now = Time::time();
  // SignalAt ignores faded impulses anyway; dropping them here keeps the list from growing over a
  // run.
  ImpulseSignals::Active().DropFinished(now);
  for (CameraBrain* brain : brains.entries()) brain->UpdateRig(virtualCameras.entries(), now);
  // None of these calls game code, so the live lists are walked directly.
  for (LookAtConstraint* constraint : lookAtConstraints.entries()) constraint->Apply();
  for (TextMesh* text : textMeshes.entries()) text->BuildIfChanged();
  for (ReflectionProbe* probe : reflectionProbes.entries()) probe->FinishRenders();
  // This has to follow the rigs and constraints, since it reads camera frustums and renderer
  // bounds as they stand now.
  UpdateVisibility();
  RenderCameras();
  for (TrailRenderer* trail : trails.Snapshot()) {
    if (trails.Contains(*trail)) trail->Record(now);
  }
}

void FxModule::UpdateVisibility() {
  views_.clear();
  for (const Camera* camera : cameras.entries())
    views_.push_back({camera->CalculateFrustumPlanes(), camera->cullingMask});
  for (Renderer* renderer : renderers.Snapshot()) {
    if (!renderers.Contains(*renderer)) continue;
    int layer = renderer->sceneObject().layer();
    Bounds box = renderer->bounds();
    // One camera has to pass both tests: a layer match in one view and a box match in another do
    // not add up to being seen.
    auto seenBy = [&](const View& view) { return HasBit(view.cullingMask, layer) && TestPlanesAABB(view.planes, box); };
    // With no enabled camera the list of views is empty and every renderer becomes invisible.
    renderer->SetVisible(renderer->hasGeometry() && std::ranges::any_of(views_, seenBy));
  }
}

void FxModule::RenderCameras() {
  // Sorting a copy leaves the registry in enable order, which breaks ties: depths 1, 0, 0 render
  // as second, third, first. The copy also stays valid if a render disables a camera.
  renderOrder_.assign(cameras.entries().begin(), cameras.entries().end());
  std::ranges::stable_sort(renderOrder_, {}, [](const Camera* camera) { return camera->depth; });
  for (Camera* camera : renderOrder_) {
    if (cameras.Contains(*camera)) camera->Render();
  }
}

}  // namespace engine
