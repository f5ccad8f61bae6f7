// The UI pass hook: which components hear it, and where in the frame.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/ui/ui_module.h"
#include "tests/support/engine_test.h"

namespace engine::testing {
namespace {

// The one log the listeners of this file write to. Being static, it outlives a test, so the
// fixture empties it before each one.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Logs its late update and its UI pass under its object's name, which makes the order of both
// phases visible in one list. On request it disables another component or throws during the pass.
class PassListener : public Behaviour, public IUiPassHandler {
  ENGINE_COMPONENT(PassListener)

 public:
  void LateUpdate() override { Heard().push_back("late " + name()); }
  void OnUiPass() override {
    // Logged before the throw, so a failing handler still shows that it was called.
    Heard().push_back("pass " + name());
    if (disableOther) disableOther->SetEnabled(false);
    if (throws) throw std::runtime_error("broken");
  }

  Ref<Behaviour> disableOther;
  bool throws = false;
};

class UiPassTest : public test_support::EngineTest {
 protected:
  UiPassTest() { Heard().clear(); }

  PassListener& Listener(const char* name) { return CreateObject(name).AddComponent<PassListener>(); }
};

TEST_F(UiPassTest, RunsOncePerFrameAfterTheLateUpdateOnActiveEnabledComponentsOnly) {
  PassListener& first = Listener("First");
  PassListener& disabled = Listener("Disabled");
  PassListener& inactive = Listener("Inactive");
  Listener("Last");
  disabled.SetEnabled(false);
  inactive.sceneObject().SetActive(false);

  runtime.Step();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"late First", "late Last", "pass First", "pass Last"}));

  Heard().clear();
  // Disabling First and enabling Disabled between frames changes who is called and moves Disabled
  // behind Last in the pass.
  first.SetEnabled(false);
  disabled.SetEnabled(true);
  runtime.Step();
  // The late updates go in creation order, the pass in the order of the enables.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"late Disabled", "late Last", "pass Last", "pass Disabled"}));
}

TEST_F(UiPassTest, AHandlerDisabledDuringThePassIsSkippedAndAFailureStopsNoOther) {
  PassListener& first = Listener("First");
  PassListener& second = Listener("Second");
  Listener("Third");
  first.disableOther = second;
  first.throws = true;

  // Second's late update has already run when First disables it, so only its pass is missing.
  // Third must still be reached after First throws.
  runtime.Step();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"OnUiPass of First (PassListener): broken"});
  EXPECT_EQ(Heard(), (std::vector<std::string>{"late First", "late Second", "late Third", "pass First", "pass Third"}));
}

}  // namespace
}  // namespace engine::testing
