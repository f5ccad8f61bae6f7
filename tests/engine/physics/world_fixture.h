/*
 * Drives a PhysicsWorld directly, without scene objects, and turns what it reports into text that
 * tests can compare. A collider is made first and its id is then passed to Body, after which Steps
 * advances the world in fixed steps. The name given to a collider travels as its owner pointer,
 * which NameOf and ContactLog cast back to text.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

inline constexpr float kStep = 0.02f;

// A world with helpers that name each collider by its owner text.
class WorldTest : public test_support::EngineTest {
 protected:
  ColliderId Box(const char* name, Vector3 position, Vector3 size = Vector3(1.0f), int layer = 0,
                 bool trigger = false) {
    ColliderDesc desc;
    desc.shape = BoxShape{Vector3(0.0f), size};
    desc.pose.position = position;
    desc.layer = layer;
    desc.trigger = trigger;
    // Only the pointer is handed over, so the text must outlive its use by the world, as a string
    // literal does. The cast only fits the field's type; the helpers here never write through it.
    desc.owner = const_cast<char*>(name);
    return world.AddCollider(desc);
  }
  ColliderId Sphere(const char* name, Vector3 position, float radius, bool trigger = false) {
    ColliderDesc desc;
    desc.shape = SphereShape{Vector3(0.0f), radius};
    desc.pose.position = position;
    desc.trigger = trigger;
    desc.owner = const_cast<char*>(name);
    return world.AddCollider(desc);
  }
  // The body's position comes from the argument and is not read from the collider, so callers
  // state it for both.
  BodyId Body(Vector3 position, ColliderId collider, bool kinematic = false, float mass = 1.0f) {
    BodyDesc desc;
    desc.pose.position = position;
    desc.kinematic = kinematic;
    desc.mass = mass;
    const BodyId body = world.AddBody(desc);
    world.AttachCollider(collider, body, Pose{});
    return body;
  }
  // A 20 x 1 x 20 floor whose top is at y = 0.
  ColliderId Floor(int layer = 0) { return Box("floor", {0, -0.5f, 0}, {20, 1, 20}, layer); }

  std::string NameOf(ColliderId id) const {
    const void* owner = world.Owner(id);
    return owner != nullptr ? static_cast<const char*>(owner) : "";
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      world.Step(kStep);
    }
  }

  PhysicsWorld world;
};

// Writes each contact callback as "<phase> <kind> <self> <- <other>".
class ContactLog : public ContactListener {
 public:
  void OnTrigger(ContactPhase phase, const ContactView& view) override { Add(phase, "trigger", view); }
  void OnCollision(ContactPhase phase, const ContactView& view) override {
    Add(phase, "collision", view);
    last = view;
    // The points get their own copy, so a test can read them after the callback without going
    // through last. Triggers leave both untouched.
    lastPoints.assign(view.points.begin(), view.points.end());
  }

  // Hands over the lines and leaves the log empty, so each call returns only what was heard since
  // the previous one.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  ContactView last;
  std::vector<ContactPoint> lastPoints;

 private:
  void Add(ContactPhase phase, const char* kind, const ContactView& view) {
    // Indexed by the phase's numeric value, so the order must match ContactPhase.
    static constexpr const char* kPhases[] = {"enter", "stay", "exit"};
    lines.push_back(std::string(kPhases[static_cast<int>(phase)]) + " " + kind + " " + Name(view.selfOwner) + " <- " +
                    Name(view.otherOwner));
  }
  static std::string Name(const void* owner) { return owner ? static_cast<const char*>(owner) : "?"; }
};

}  // namespace engine::testing
