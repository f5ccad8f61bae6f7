#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

// What ContactRecorders heard, as "<receiver object> <hook> <other object>".
using ContactJournal = std::vector<std::string>;

// Writes each contact callback it receives; being a Behaviour it can be disabled.
class ContactRecorder : public Behaviour {
  ENGINE_COMPONENT(ContactRecorder)

 public:
  explicit ContactRecorder(ContactJournal& journal) : journal_(&journal) {}

  void OnTriggerEnter(Collider& other) override { Write("OnTriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Write("OnTriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Write("OnTriggerExit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Write("OnCollisionEnter", collision.collider());
    enterContacts = collision.contactCount();
    enterTransform = Ref<Transform>(collision.transform());
  }
  void OnCollisionStay(const Collision& collision) override { Write("OnCollisionStay", collision.collider()); }
  void OnCollisionExit(const Collision& collision) override { Write("OnCollisionExit", collision.collider()); }

  int enterContacts = 0;
  Ref<Transform> enterTransform;

 private:
  void Write(const char* hook, const Collider& other) {
    journal_->push_back(sceneObject().name() + " " + hook + " " + other.sceneObject().name());
  }
  ContactJournal* journal_;
};

inline constexpr float kFixedStep = 1.0f / 64.0f;  // exact in binary: one fixed step per frame

// A fresh Runtime whose every frame is one fixed step, with the log captured.
class SceneTest : public test_support::EngineTest {
 protected:
  SceneTest() { UseFixedStepFrames(); }

  // A fresh Runtime, again stepping one fixed step per frame.
  void RestartScene() {
    RestartRuntime();
    UseFixedStepFrames();
  }
  void UseFixedStepFrames() {
    runtime.SetFrameStep(kFixedStep);
    Time::SetFixedDeltaTime(kFixedStep);
  }

  SceneObject& Place(const char* name, Vector3 position, int layer = 0) {
    SceneObject& object = CreateObject(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    return object;
  }
  BoxCollider& Box(const char* name, Vector3 position, Vector3 size = Vector3(1.0f), int layer = 0) {
    BoxCollider& box = Place(name, position, layer).AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  // A 20 x 1 x 20 floor whose top is at y = 0.
  BoxCollider& Floor() { return Box("floor", {0, -0.5f, 0}, {20, 1, 20}); }
  Rigidbody& Body(Collider& collider, bool kinematic = false) {
    Rigidbody& body = collider.sceneObject().AddComponent<Rigidbody>();
    body.SetIsKinematic(kinematic);
    return body;
  }
  ContactRecorder& Listen(SceneObject& object) { return object.AddComponent<ContactRecorder>(journal); }
  ContactJournal Take() { return std::exchange(journal, {}); }
  void Steps(int count) { runtime.StepFrames(count); }
  ContactJournal journal;
};

}  // namespace engine::testing
