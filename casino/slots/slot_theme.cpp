/*
 * Scene helpers that work apart from one another: one moves through pairs of emitters and anchors
 * and emits at each in turn, one copies a sorting layer and order to particle and text renderers,
 * and one puts an image's starting sprite back when it is disabled.
 */
#include "casino/slots/slot_theme.h"

#include <cstddef>

#include "engine/core/component_of.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/renderer.h"
#include "engine/fx/text_mesh.h"
#include "engine/ui/image.h"

void ParticleShare::Update() {
  const int anchors = static_cast<int>(emitTransforms.size());
  if (anchors == 0 || emitters.size() < emitTransforms.size()) return;
  // The index may lie outside the list if the anchors have changed since the last update.
  if (emitIndex < 0 || emitIndex >= anchors) emitIndex = 0;
  const auto index = static_cast<std::size_t>(emitIndex);
  const engine::Ref<engine::SceneObject>& emitter = emitters[index];
  const engine::Ref<engine::Transform>& anchor = emitTransforms[index];
  if (emitter && anchor) {
    engine::Transform& placed = emitter->transform();
    placed.SetPosition(anchor->position());
    placed.SetLocalScale(anchor->localScale());
    placed.SetRotation(anchor->rotation());
    if (const auto particles = emitter->GetComponent<engine::ParticleSystem>()) particles->Emit(emitAmount);
  }
  // One pair is served per update, so 3 anchors go 0, 1, 2, 0; a pair with a missing member still
  // uses its turn.
  emitIndex = (emitIndex + 1) % anchors;
}

void ParticleShare::OnDisable() {
  for (const engine::Ref<engine::SceneObject>& emitter : emitters) {
    if (const auto particles = engine::ComponentOf<engine::ParticleSystem>(emitter)) particles->Clear();
  }
}

void ExposeSortingLayer::Expose() const {
  const auto sort = [this](engine::Renderer& renderer) {
    renderer.sortingLayerName = sortingLayerName;
    renderer.sortingOrder = sortingLayerOrder;
  };
  if (sceneObject().GetComponent<engine::ParticleSystem>()) {
    if (const auto renderer = sceneObject().GetComponent<engine::ParticleSystemRenderer>()) sort(*renderer);
  }
  if (const auto text = sceneObject().GetComponent<engine::TextMesh>()) {
    if (const auto renderer = text->renderer()) sort(*renderer);
  }
}

void ResetAnimationSprite::Start() {
  if (const auto image = sceneObject().GetComponent<engine::Image>()) original = image->sprite;
}

void ResetAnimationSprite::OnDisable() {
  // Empty until Start has found an image, so there is nothing to put back before that.
  if (!original) return;
  if (const auto image = sceneObject().GetComponent<engine::Image>()) image->sprite = *original;
}
