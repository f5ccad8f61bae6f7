#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

// What the hooks of Recorder components wrote, as "label.Hook".
using Journal = std::vector<std::string>;

// Writes each lifecycle hook it receives into a journal.
class Recorder : public Behaviour {
  ENGINE_COMPONENT(Recorder)

 public:
  Recorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  // Counted apart: how many fixed steps a frame holds depends on the frame step.
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override {
    Write("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override {
    Write("OnDisable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    Write("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }

  // Run after the hook is written down.
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onDisable;
  std::function<void(Recorder&)> onDestroy;
  int fixedUpdates = 0;

 private:
  void Write(const char* hook) { journal_->push_back(label_ + "." + hook); }
  Journal* journal_;
  std::string label_;
};

// A fresh Runtime per test, with the log captured and kept off the console.
class CoreTest : public test_support::EngineTest {
 protected:
  // The journal from here on.
  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;
};

}  // namespace engine::testing
