#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

// Small pieces of a machine's theme.

// One set of particle emitters serving many anchor points: each frame the next anchor's emitter
// moves onto it and emits at once, so anchors need no particle system of their own. Needs at
// least one anchor and an emitter for each; disabling clears every emitter's particles.
class ParticleShare : public engine::Behaviour {
  ENGINE_COMPONENT(ParticleShare)

 public:
  // Particles per frame.
  int emitAmount = 1;
  std::vector<engine::Ref<engine::Transform>> emitTransforms;
  // Entry k, with a particle system, serves anchor k.
  std::vector<engine::Ref<engine::SceneObject>> emitters;
  int emitIndex = 0;

  void Update() override;
  void OnDisable() override;
};

// Puts the object's particle renderer and text mesh renderer on a sorting layer and order: at
// start, and every frame while `realTime` is set.
class ExposeSortingLayer : public engine::Behaviour {
  ENGINE_COMPONENT(ExposeSortingLayer)

 public:
  std::string sortingLayerName;
  int sortingLayerOrder = 0;
  bool realTime = false;

  void Start() override { Expose(); }
  void Update() override {
    if (realTime) Expose();
  }

 private:
  void Expose() const;
};

// Gives the object's UI image back the sprite it had at start when disabled, undoing what an
// animation changed.
class ResetAnimationSprite : public engine::Behaviour {
  ENGINE_COMPONENT(ResetAnimationSprite)

 public:
  // None until start.
  std::optional<std::string> original;

  void Start() override;
  void OnDisable() override;
};
