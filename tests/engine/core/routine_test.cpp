/*
 * Checks when routines run, wait, stop and fail. A routine is a coroutine that a component starts;
 * it runs at once to its first wait and is resumed by later runtime steps. The helper components
 * record what their routines do, often with the frame number, so a test can compare exact
 * sequences. Resumption follows start order, also across different hosts, and several expected
 * lists depend on it. A routine is tied both to the component that started it and to the one whose
 * member it is.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hosts routines and writes "frame:step" for each step they take.
class Host : public Behaviour {
  ENGINE_COMPONENT(Host)

 public:
  // Makes these routines startable by name. The other routines of this class can be started just
  // by calling the member and passing on the result.
  static void RegisterMembers(MemberTable& table) {
    table.RegisterRoutine("Count", &Host::Count);
    table.RegisterRoutine("Forever", &Host::Forever);
    table.RegisterRoutine("Dozing", &Host::Dozing);
  }

  void Mark(const std::string& step) { steps.push_back(std::to_string(Time::frameCount()) + ":" + step); }

  // The wait is taken by value so that it lives in the coroutine frame. Moving it into the await
  // leaves it usable after the caller's temporary has gone.
  template <class Wait>
  Routine Waiting(Wait wait) {
    Mark("begin");
    co_await std::move(wait);
    Mark("end");
  }
  // Waits after the last mark as well: Count(2) marks in frames 0 and 1 and ends when it is
  // resumed in frame 2.
  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      Mark(std::to_string(i));
      co_await NextFrame();
    }
  }
  Routine Forever() {
    while (true) {
      Mark("tick");
      co_await NextFrame();
    }
  }
  Routine Dozing() {
    while (true) {
      Mark("doze");
      co_await Seconds(1.0f);
    }
  }
  Routine Child() {
    Mark("child");
    co_await NextFrame();
    Mark("child done");
  }
  Routine Parent() {
    Mark("parent");
    co_await Child();
    Mark("parent done");
  }
  Routine Throwing() {
    Mark("before");
    co_await NextFrame();
    throw std::runtime_error("step failed");
  }
  // The predicate reads this object, so it must never run once the object is gone.
  Routine UntilFlag(int& tests) {
    // The counter is held by reference and must outlive the routine. As no test sets the flag, the
    // wait ends with its owner and not by its condition.
    co_await Until([this, &tests] {
      ++tests;
      return flag;
    });
  }
  // The outer routine is a member of this object and the inner one of the other, so the wait
  // depends on an object that is not the host.
  Routine Through(Host& other, int& tests) { co_await other.UntilFlag(tests); }

  std::vector<std::string> steps;
  bool flag = false;
};

class SelfStopper : public Behaviour {
  ENGINE_COMPONENT(SelfStopper)
 public:
  Routine Run() {
    ++steps;
    // Stopping does not unwind the running step. The code goes on to the next wait and is not
    // resumed from there, so the second increment is not reached.
    StopAllRoutines();
    co_await NextFrame();
    ++steps;
  }
  int steps = 0;
};

class Phases : public Behaviour {
  ENGINE_COMPONENT(Phases)
 public:
  void FixedUpdate() override { seen.push_back("FixedUpdate"); }
  void LateUpdate() override { seen.push_back("LateUpdate"); }
  Routine Run() {
    co_await FixedStep();
    seen.push_back("after fixed step");
    co_await EndOfFrame();
    seen.push_back("end of frame");
  }
  std::vector<std::string> seen;
};

class Awaiter : public Behaviour {
  ENGINE_COMPONENT(Awaiter)
 public:
  Routine Run(Task<int> task) {
    // A failed task throws here, so nothing is pushed and the exception ends the routine.
    const int value = co_await task;
    results.push_back(value);
  }
  std::vector<int> results;
};

// A lambda coroutine finds no usable promise: its captures would die with the closure while the
// routine runs on. Inside its own body a closure type is not yet complete (this class stands for
// one); a generic lambda's body is instantiated once it is.
struct ClosureInItsBody;
using GenericClosure = decltype([](auto) {});
// The concept is given the parameter types of a coroutine, and for a member function the first one
// is the object itself. A lambda's closure therefore shows up as a leading reference.
static_assert(!detail::RoutineSignature<const ClosureInItsBody&>, "a lambda coroutine");
static_assert(!detail::RoutineSignature<ClosureInItsBody&, int>, "a mutable lambda coroutine with a parameter");
static_assert(!detail::RoutineSignature<const GenericClosure&, int>, "a generic lambda coroutine");
static_assert(detail::RoutineSignature<Host&>, "a member routine of a component");
static_assert(detail::RoutineSignature<Host&, int>, "a member routine with a parameter");
static_assert(detail::RoutineSignature<>, "a free routine");
// Passed by value, the callable is copied into the coroutine frame and lives as long as the
// routine does.
static_assert(detail::RoutineSignature<GenericClosure, int>, "a free routine holding its own copy of a callable");

class RoutineTest : public CoreTest {
 protected:
  Host& host = CreateObject("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, ARoutineRunsAtOnceUpToItsFirstWait) {
  host.StartRoutine(host.Count(2));
  EXPECT_THAT(host.steps, ElementsAre("0:0"));
  // The third step would show any extra mark, but the routine has already ended in frame 2.
  runtime.StepFrames(3);
  EXPECT_THAT(host.steps, ElementsAre("0:0", "1:1"));
}

TEST_F(RoutineTest, WaitsOfZeroStillLetOneFramePass) {
  // The waits are built by functions because a routine can be made only once a host is at hand.
  // Each case gets a new one.
  const std::vector<std::pair<const char*, std::function<Routine(Host&)>>> waits{
      {"next frame", [](Host& h) { return h.Waiting(NextFrame()); }},
      {"zero game seconds", [](Host& h) { return h.Waiting(Seconds(0.0f)); }},
      {"zero real seconds", [](Host& h) { return h.Waiting(RealSeconds(0.0f)); }},
      {"a condition already true", [](Host& h) { return h.Waiting(Until([] { return true; })); }},
  };
  for (const auto& [label, waiting] : waits) {
    SCOPED_TRACE(label);
    host.steps.clear();
    // The frame count runs on across the cases, so the expected numbers are relative to the frame
    // in which the case starts.
    const int frame = Time::frameCount();
    host.StartRoutine(waiting(host));
    runtime.Step();
    EXPECT_THAT(host.steps, ElementsAre(std::to_string(frame) + ":begin", std::to_string(frame + 1) + ":end"));
  }
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroAndRealTimeWaitsDoNot) {
  // At 0.25 seconds a frame, one second takes four frames, so the real-time wait ends in frame 4.
  runtime.SetFrameStep(0.25);
  Host& other = host.sceneObject().AddComponent<Host>();
  host.StartRoutine(host.Waiting(Seconds(1.0f)));
  other.StartRoutine(other.Waiting(RealSeconds(1.0f)));
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(20);
  EXPECT_THAT(host.steps, ElementsAre("0:begin"));
  EXPECT_THAT(other.steps, ElementsAre("0:begin", "4:end"));
  Time::SetTimeScale(1.0f);
  // The 20 frames at scale zero add no game time. Three more give 0.75 seconds, and the fourth
  // reaches 1.0 in frame 24.
  runtime.StepFrames(3);
  EXPECT_THAT(host.steps, ElementsAre("0:begin"));
  runtime.Step();
  EXPECT_THAT(host.steps, ElementsAre("0:begin", "24:end"));
}

// Routines waiting for a time wait apart until it has come, and then take their turn in start
// order among those that never waited.
TEST_F(RoutineTest, RoutinesBackFromTimedWaitsResumeInStartOrder) {
  runtime.SetFrameStep(0.25);
  host.StartRoutine(host.Waiting(Seconds(0.5f)));
  host.StartRoutine(host.Count(3));
  host.StartRoutine(host.Waiting(RealSeconds(0.25f)));
  host.StartRoutine(host.Waiting(Seconds(0.25f)));
  runtime.StepFrames(2);
  // In frame 1 the routine that counts goes first, then the two waits of 0.25 seconds that were
  // started after it. In frame 2 the wait of 0.5 seconds is due and goes before the count because
  // it was started earlier.
  EXPECT_THAT(host.steps, ElementsAre("0:begin", "0:0", "0:begin", "0:begin", "1:1", "1:end", "1:end", "2:end", "2:2"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
  RoutineHandle routine = host.StartRoutine(host.Forever());
  host.SetEnabled(false);
  runtime.Step();
  EXPECT_TRUE(routine.IsRunning());
  EXPECT_THAT(host.steps, ElementsAre("0:tick", "1:tick"));
  host.sceneObject().SetActive(false);
  // Deactivation stops the routine inside the call, with no step needed in between.
  EXPECT_FALSE(routine.IsRunning());
  host.sceneObject().SetActive(true);
  runtime.Step();
  EXPECT_THAT(host.steps, ElementsAre("0:tick", "1:tick")) << "a stopped routine does not come back";
}

TEST_F(RoutineTest, RoutinesStopByHandleByNameAllAtOnceAndWithTheirHost) {
  // The function receives everything that some way of stopping needs, and each case uses its own
  // part of it.
  struct Case {
    const char* label;
    std::function<void(Host&, RoutineHandle&, const char* name)> stop;
  };
  const std::vector<Case> cases{
      {"handle", [](Host& h, RoutineHandle& r, const char*) { h.StopRoutine(r); }},
      {"name", [](Host& h, RoutineHandle&, const char* name) { h.StopRoutine(name); }},
      {"all", [](Host& h, RoutineHandle&, const char*) { h.StopAllRoutines(); }},
      {"destroyed host", [](Host& h, RoutineHandle&, const char*) { Destroy(h); }},
  };
  // One that steps every frame, and one that waits apart for a time still to come.
  for (const char* name : {"Forever", "Dozing"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.label) + " " + name);
      Host& target = CreateObject(c.label).AddComponent<Host>();
      RoutineHandle routine = target.StartRoutine(name);
      // Runs on another host and must survive, which shows that a stop, also one by name, reaches
      // no further than its target.
      RoutineHandle bystander = host.StartRoutine(host.Forever());
      runtime.Step();
      c.stop(target, routine, name);
      // Destroying the host takes effect during a step, so the result is checked after one for all
      // the cases.
      runtime.Step();
      EXPECT_FALSE(routine.IsRunning());
      EXPECT_TRUE(bystander.IsRunning());
      // The host is shared by all eight combinations, so its routine is stopped here to keep them
      // from piling up.
      host.StopAllRoutines();
    }
  }
}

// Stops another routine from inside its own step.
class Stopper : public Behaviour {
  ENGINE_COMPONENT(Stopper)

 public:
  // The handle is taken by reference and read when the stop happens, so it may be assigned after
  // this routine has started.
  Routine StopAfterOneFrame(Behaviour& host, RoutineHandle& target) {
    co_await NextFrame();
    host.StopRoutine(target);
  }
};

TEST_F(RoutineTest, ARoutineStoppedByAnotherInTheSameResumptionPassIsNotResumed) {
  auto& stopper = CreateObject("Stopper").AddComponent<Stopper>();
  RoutineHandle later;
  RoutineHandle earlier = host.StartRoutine(host.Count(3));
  // Started before the routine it will stop, so in the next pass it takes its turn first. The
  // handle is still empty here and is filled by the next statement.
  stopper.StartRoutine(stopper.StopAfterOneFrame(host, later));
  later = host.StartRoutine(host.Forever());
  RoutineHandle bystander = host.StartRoutine(host.Count(2));
  // Started last, so its target has already taken its turn in the pass when the stop arrives.
  stopper.StartRoutine(stopper.StopAfterOneFrame(host, earlier));
  // Drops the marks of frame 0, which were written while the routines were being started.
  host.steps.clear();
  runtime.StepFrames(2);
  EXPECT_FALSE(earlier.IsRunning());
  EXPECT_FALSE(later.IsRunning());
  EXPECT_FALSE(bystander.IsRunning());
  // "earlier" ran before its stop in the first pass; "later" was stopped before its turn.
  EXPECT_THAT(host.steps, ElementsAre("1:1", "1:1"));
}

TEST_F(RoutineTest, StoppingARoutineFromInsideItsOwnStepEndsIt) {
  auto& stopper = CreateObject("Stopper").AddComponent<SelfStopper>();
  RoutineHandle routine = stopper.StartRoutine(stopper.Run());
  runtime.StepFrames(2);
  EXPECT_EQ(stopper.steps, 1);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, AThrowingStepIsLoggedAndEndsOnlyThatRoutine) {
  RoutineHandle failing = host.StartRoutine(host.Throwing());
  RoutineHandle healthy = host.StartRoutine(host.Forever());
  runtime.StepFrames(2);
  // The error names the object and the component type of the host, followed by the text of the
  // exception.
  EXPECT_THAT(TakeErrors(), ElementsAre("Routine of Host (Host): step failed"));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(healthy.IsRunning());
  EXPECT_THAT(host.steps, ElementsAre("0:before", "0:tick", "1:tick", "2:tick"));
}

TEST_F(RoutineTest, ARoutineStartedOnAnInactiveHostDoesNotStart) {
  host.sceneObject().SetActive(false);
  // Calling the member runs none of its body; that begins in StartRoutine. With an inactive host
  // not even the first mark is written.
  RoutineHandle routine = host.StartRoutine(host.Forever());
  EXPECT_FALSE(routine);
  EXPECT_THAT(host.steps, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Routine couldn't be started because the object \"Host\" is inactive"));
}

TEST_F(RoutineTest, ANestedRoutineRunsInlineAndItsCallerGoesOnInTheFrameItEnds) {
  RoutineHandle routine = host.StartRoutine(host.Parent());
  runtime.StepFrames(2);
  EXPECT_THAT(host.steps, ElementsAre("0:parent", "0:child", "1:child done", "1:parent done"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, ARoutineEndsWhenTheComponentWhoseMemberItIsGoesAway) {
  Host& owner = CreateObject("Owner").AddComponent<Host>();
  // Started by one host but a member of another, so it must end although the component that runs
  // it lives on.
  RoutineHandle routine = host.StartRoutine(owner.Forever());
  Destroy(owner);
  runtime.StepFrames(2);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, AWaitIsNeverTestedOnceTheObjectWhoseMemberItIsHasGone) {
  int tests[2] = {0, 0};
  // The flag also serves as the index of the counter, false being 0 and true being 1.
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "nested in a routine of the host" : "hosted elsewhere");
    Host& owner = CreateObject("Owner").AddComponent<Host>();
    int& count = tests[nested];
    RoutineHandle routine = host.StartRoutine(nested ? host.Through(owner, count) : owner.UntilFlag(count));
    Destroy(owner);
    runtime.Step();
    // Starting the wait does not test it, and the destroy is still pending when routines resume in
    // the next step. That makes one test, and later steps must add none.
    EXPECT_EQ(count, 1) << "tested while its owner still answers";
    runtime.StepFrames(2);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(routine.IsRunning());
  }
}

TEST_F(RoutineTest, FixedStepAndEndOfFrameWaitsResumeAtTheirPhase) {
  // With the frame as long as the fixed step, one runtime step holds exactly one fixed update.
  runtime.SetFrameStep(Time::fixedDeltaTime());
  auto& phases = CreateObject("Phases").AddComponent<Phases>();
  phases.StartRoutine(phases.Run());
  runtime.Step();
  EXPECT_THAT(phases.seen, ElementsAre("FixedUpdate", "after fixed step", "LateUpdate", "end of frame"));
}

TEST_F(RoutineTest, AwaitingATaskYieldsItsResultOnceSetAndRethrowsItsFailure) {
  auto& awaiter = CreateObject("Awaiter").AddComponent<Awaiter>();
  TaskSource<int> pending;
  TaskSource<int> done;
  done.SetResult(7);
  TaskSource<int> failed;
  awaiter.StartRoutine(awaiter.Run(done.task()));
  EXPECT_THAT(awaiter.results, ElementsAre(7)) << "a completed task does not wait";
  awaiter.StartRoutine(awaiter.Run(pending.task()));
  awaiter.StartRoutine(awaiter.Run(failed.task()));
  // A step with both tasks unfinished must leave their routines waiting. They go on in the step
  // after the outcome has been set.
  runtime.Step();
  pending.SetResult(42);
  failed.SetException(std::make_exception_ptr(std::runtime_error("no reply")));
  runtime.Step();
  EXPECT_THAT(awaiter.results, ElementsAre(7, 42));
  EXPECT_THAT(TakeErrors(), ElementsAre("Routine of Awaiter (Awaiter): no reply"));
  // A task source can be completed once; a second result is refused with an exception.
  EXPECT_THROW(done.SetResult(1), std::logic_error);
}

TEST_F(RoutineTest, ConditionWaitsAreTestedOncePerFrame) {
  int polls = 0;
  bool open = false;
  host.StartRoutine(host.Waiting(Until([&] {
    ++polls;
    return open;
  })));
  runtime.StepFrames(3);
  // Three polls in three frames show that the condition is not tested when the wait begins. The
  // fourth poll finds it true and the routine ends in frame 4.
  EXPECT_EQ(polls, 3);
  open = true;
  runtime.Step();
  EXPECT_THAT(host.steps, ElementsAre("0:begin", "4:end"));
}

TEST_F(RoutineTest, NamedRoutinesCheckTheirArgument) {
  host.StartRoutine("Count", 2);
  // A wrong argument type or an unknown name is logged, not thrown, and no routine starts. The one
  // recorded step comes from the valid call.
  host.StartRoutine("Count", "two");
  host.StartRoutine("Missing");
  EXPECT_THAT(host.steps, ElementsAre("0:0"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Routine \"Count\" of Host (Host) takes an integer but was given a text",
                                        "Routine \"Missing\" is not registered for Host (Host)"));
}

}  // namespace
}  // namespace engine::testing
