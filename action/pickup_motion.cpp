/*
 * Gives collectibles their shared behaviour: spin and bob, finding the object to pool or destroy,
 * the tag test, the message, the sound setup and the settling of the body. Prepare comes before
 * Move, since it replaces the -1 phase that unprepared pick-ups would all share. Apart from those
 * two, the functions keep no state and work on what the caller passes in.
 */
#include "action/pickup_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_of.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "foundation/messages/message_events.h"

namespace SolvaneGames {

void PickupMotion::Prepare(std::vector<std::string>& authorizedTags) {
  // Only an exact -1 is replaced, so a phase set by hand is kept and a second call draws nothing
  // new.
  if (bobAmount == -1.0f) bobAmount = engine::Random::Range(0.0f, 1.0f);
  if (authorizedTags.empty()) authorizedTags = {"Player"};
}

void PickupMotion::Move(engine::Transform& transform) const {
  transform.SetLocalEulerAngles(transform.localEulerAngles() + rotationSpeed * engine::Time::deltaTime());
  if (bobAmplifier == 0.0f || bobSpeed == 0.0f) return;
  // The phase is added to the time before scaling: with bobSpeed 0.2 the angle is (time + phase) *
  // 2, one swing in about 3.14 seconds.
  const float bob = bobAmplifier * std::cos((engine::Time::time() + bobAmount) * bobSpeed * 10.0f);
  transform.SetPosition(transform.position() + engine::Vector3(0.0f, 1.0f, 0.0f) * bob);
}

engine::SceneObject& PickupObjectOf(const engine::Transform& transform) {
  return transform.parent() ? transform.parent()->sceneObject() : transform.sceneObject();
}

engine::Ref<engine::Rigidbody> ParentBody(const engine::Transform& transform) {
  return engine::ComponentOf<engine::Rigidbody>(transform.parent());
}

bool IsAuthorized(const std::vector<std::string>& authorizedTags, const engine::Component& other) {
  return std::any_of(authorizedTags.begin(), authorizedTags.end(),
                     [&](const std::string& tag) { return other.CompareTag(tag); });
}

std::string NamedMessage(std::string_view text, std::string_view name) {
  std::string message(text);
  // The search resumes behind the inserted name, so a name that itself contains "{0}" cannot make
  // the loop run forever.
  for (std::size_t at = message.find("{0}"); at != std::string::npos; at = message.find("{0}", at + name.size())) {
    message.replace(at, 3, name);
  }
  return message;
}

void PostPickupMessage(std::string_view text, std::string_view name, engine::Color color) {
  KORVEX::Messages::MessageEvents::newSystemMessage.Raise(NamedMessage(text, name), color,
                                                          KORVEX::Messages::MessageEvents::DEFAULT_DURATION);
}

void SetUpPickupSound(engine::AudioSource& source, engine::AudioClipPtr clip, bool positional) {
  source.clip = std::move(clip);
  source.loop = false;
  source.playOnAwake = false;
  source.dopplerLevel = 0.0f;
  source.rolloffMode = engine::AudioRolloffMode::Linear;
  if (positional) {
    source.minDistance = 3.0f;
    source.maxDistance = 100.0f;
  } else {
    source.spatialBlend = 0.0f;
  }
}

bool HasSettled(const engine::Ref<engine::Rigidbody>& body) {
  if (!body) return false;
  const engine::Vector3 inertia = body->inertiaTensor();
  // Compares the squared length, so the limit is a length of 0.00001.
  return inertia.x * inertia.x + inertia.y * inertia.y + inertia.z * inertia.z < 1e-10f;
}

engine::Routine MakeKinematicAfter(engine::Ref<engine::Rigidbody> body, float delay) {
  if (delay < 0.0f) {
    co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(delay);
  }
  // The body may have been destroyed during the wait, so the reference is tested only now.
  if (body) body->SetIsKinematic(true);
}

}  // namespace SolvaneGames
