// The splash's fades and the callback lists they run.
#include "foundation/scenes/splash_screen.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

// Notes each named step it is sent, with the frame it came in.
class StepRecorder : public engine::Behaviour {
  ENGINE_COMPONENT(StepRecorder)

 public:
  void Note(const std::string& step) { steps.push_back(step + "@" + std::to_string(engine::Time::frameCount())); }
  std::vector<std::string> steps;

 private:
  static void RegisterMembers(engine::MemberTable& table) { table.RegisterMessage("Note", &StepRecorder::Note); }
};

class SplashScreenTest : public FoundationTest {
 protected:
  SplashScreenTest() {
    runtime.SetFrameStep(0.25);
    object.SetActive(false);
    recorder = &object.AddComponent<StepRecorder>();
    logo = &engine::CreateObject("Logo").AddComponent<engine::Image>();
    splash = &object.AddComponent<KORVEX::SplashScreen>();
    splash->fadeObjects.emplace_back(*logo);
    // Alpha equals the gradient position, so the colour tells where a fade read it.
    const engine::Gradient ramp({{engine::Color::White(), 0.0f}}, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    splash->fadeInGradient = ramp;
    splash->fadeOutGradient = ramp;
    // Times in whole frames of a quarter second.
    splash->fadeInTime = 0.75f;
    splash->fadeOutTime = 0.5f;
    splash->startupCalls = {Call("FadeInDelay", "0.5"), Note("started")};
    splash->fadeInCompleteCalls = {Note("faded in"), Call("FadeOut")};
    splash->fadeOutCompleteCalls = {Note("faded out")};
  }

  CallbackTrigger Call(const char* method, const char* floatParameter = "") const {
    CallbackTrigger call;
    call.targetBehavior = *splash;
    call.callbackMethod = method;
    call.floatParameter = floatParameter;
    return call;
  }
  CallbackTrigger Note(const char* step) const {
    CallbackTrigger call = Call("Note");
    call.stringParameter = step;
    return call;
  }

  // The logo's alpha after each of `frames` frames, to two decimals.
  std::vector<float> AlphaOver(int frames) {
    std::vector<float> alphas;
    for (int frame = 0; frame < frames; ++frame) {
      runtime.Step();
      alphas.push_back(std::round(logo->color.a * 100.0f) / 100.0f);
    }
    return alphas;
  }

  engine::SceneObject& object = engine::CreateObject("Splash");
  StepRecorder* recorder = nullptr;
  engine::Image* logo = nullptr;
  KORVEX::SplashScreen* splash = nullptr;
};

TEST_F(SplashScreenTest, FadesInAfterItsDelayThenOutAndRunsEachListAtItsEnd) {
  logo->color.a = 0.5f;
  object.SetActive(true);
  EXPECT_EQ(recorder->steps, std::vector<std::string>{"started@0"});
  // The delay, then the fade in reads the gradient at 1 - t for t = 0.75, 0.5, 0.25 seconds left;
  // the fade out, begun in the frame the fade in ends, at t = 0.5, 0.25. The last colour stays.
  EXPECT_EQ(AlphaOver(8), (std::vector<float>{0.5f, 0.25f, 0.5f, 0.75f, 0.5f, 0.75f, 0.75f, 0.75f}));
  EXPECT_EQ(recorder->steps, (std::vector<std::string>{"started@0", "faded in@5", "faded out@7"}));
}

TEST_F(SplashScreenTest, TheDelayAndTheFadesStandStillAtTimeScaleZero) {
  object.SetActive(true);
  engine::Time::SetTimeScale(0.0f);
  runtime.StepFrames(20);
  EXPECT_EQ(recorder->steps, std::vector<std::string>{"started@0"});
  engine::Time::SetTimeScale(1.0f);
  runtime.StepFrames(3);
  EXPECT_EQ(logo->color.a, 0.5f) << "fading in";
  engine::Time::SetTimeScale(0.0f);
  const std::vector<float> still = AlphaOver(20);
  EXPECT_EQ(still, std::vector<float>(20, 0.75f)) << "the fade sets the colour of the time it stands at";
  EXPECT_EQ(recorder->steps, std::vector<std::string>{"started@0"});
  engine::Time::SetTimeScale(1.0f);
  runtime.StepFrames(4);
  EXPECT_EQ(recorder->steps, (std::vector<std::string>{"started@0", "faded in@45", "faded out@47"}));
}

TEST_F(SplashScreenTest, AFadeOfNoTimeSetsNoColourAndAnEmptyListStillWaits) {
  splash->fadeInTime = 0.0f;
  splash->startupCalls = {Call("FadeIn")};
  splash->fadeInCompleteCalls = {Note("faded in")};
  logo->color.a = 0.25f;
  object.SetActive(true);
  EXPECT_EQ(recorder->steps, std::vector<std::string>{"faded in@0"}) << "no delay: at once";
  EXPECT_EQ(logo->color.a, 0.25f);

  runtime.Step();
  splash->fadeObjects.clear();
  splash->FadeOut();
  runtime.StepFrames(2);
  EXPECT_EQ(recorder->steps, (std::vector<std::string>{"faded in@0", "faded out@3"}));
  EXPECT_EQ(logo->color.a, 0.25f);
}

TEST_F(SplashScreenTest, SelfDestructRemovesTheSplashObject) {
  object.SetActive(true);
  const engine::Ref<engine::SceneObject> splashObject(object);
  splash->SelfDestruct();
  runtime.Step();
  EXPECT_FALSE(splashObject);
}

}  // namespace
}  // namespace foundation_testing
