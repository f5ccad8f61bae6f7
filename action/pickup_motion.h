#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"

namespace SolvaneGames {

// The spin and bob every collectible shares. The bob is a displacement added each frame from the
// current position, so its size follows the frame rate.
struct PickupMotion {
  engine::Vector3 rotationSpeed{0.0f, 0.0f, 0.0f};
  // Phase in seconds; -1 is replaced by a random phase when the pick-up initializes.
  float bobAmount = -1.0f;
  float bobSpeed = 0.2f;
  float bobAmplifier = 0.4f;
  // Seconds of game time before a settled body turns kinematic.
  float isKinematicDelay = 3.0f;

  // Draws the phase and fills an empty tag list with "Player".
  void Prepare(std::vector<std::string>& authorizedTags);
  void Move(engine::Transform& transform) const;
};

// The colour of the power-ups' messages.
inline constexpr engine::Color kPowerUpMessageColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// A collectible's component sits on a child of the pick-up's object, which carries the body and
// is what is pooled or destroyed; a component without a parent is its own pick-up object.
engine::SceneObject& PickupObjectOf(const engine::Transform& transform);
engine::Ref<engine::Rigidbody> ParentBody(const engine::Transform& transform);

// The collecting collider's tag is one of the list.
bool IsAuthorized(const std::vector<std::string>& authorizedTags, const engine::Component& other);
// The text with every "{0}" replaced by the name.
std::string NamedMessage(std::string_view text, std::string_view name);
void PostPickupMessage(std::string_view text, std::string_view name, engine::Color color);
// A positional pick-up sound, or a flat one.
void SetUpPickupSound(engine::AudioSource& source, engine::AudioClipPtr clip, bool positional);
// A body settles once it has no inertia left to turn with.
bool HasSettled(const engine::Ref<engine::Rigidbody>& body);
// A negative delay turns the body kinematic on the next frame.
engine::Routine MakeKinematicAfter(engine::Ref<engine::Rigidbody> body, float delay);

}  // namespace SolvaneGames
