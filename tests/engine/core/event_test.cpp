/*
 * Pins down how an Event treats its listener list while a raise is under way, after an owner is
 * destroyed and when a new runtime starts, and how a SceneEvent keeps bound listeners apart from
 * run-time ones. Listeners note what they hear in vectors and counters, which the tests compare
 * after each raise. The fixture supplies two live behaviours as owners, so a listener can be
 * removed by owner and method or by owner alone. The static event in Channels outlives a runtime
 * and therefore depends on the reset that a restart brings.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Listener : public Behaviour {
  ENGINE_COMPONENT(Listener)

 public:
  void OnScore(int score) { heard.push_back(score); }
  std::vector<int> heard;
};

class Channels {
 public:
  // Shared by the tests of one process, so listeners left here would be counted by a later test if
  // a new runtime didn't clear them.
  static inline Event<int> scored;
};

class EventTest : public CoreTest {
 protected:
  // Initialized after the CoreTest base, so the runtime that CreateObject needs is already there.
  Listener& first = CreateObject("First").AddComponent<Listener>();
  Listener& second = CreateObject("Second").AddComponent<Listener>();
};

TEST_F(EventTest, ARaiseWalksTheListenersPresentWhenItBegan) {
  Event<int> scored;
  std::vector<std::string> calls;
  scored.Add(first, [&](int) {
    calls.push_back("first");
    // Joins the end of the list, behind "fourth", and is first called by the second raise.
    scored.Add(second, [&](int) { calls.push_back("added during the raise"); });
    scored.RemoveAll(first);
  });
  scored.Add(second, &Listener::OnScore);
  scored.Add([&](int) {
    calls.push_back("third");
    // Takes only the method listener. The lambda added above has the same owner but is another
    // handler, so the second raise still calls it.
    scored.Remove(second, &Listener::OnScore);
  });
  scored.Add([&](int) { calls.push_back("fourth"); });
  scored.Raise(1);
  EXPECT_THAT(calls, ElementsAre("first", "third", "fourth"));
  EXPECT_THAT(second.heard, ElementsAre(1)) << "removed after it was called";

  calls.clear();
  scored.Raise(2);
  EXPECT_THAT(calls, ElementsAre("third", "fourth", "added during the raise"));
  EXPECT_THAT(second.heard, ElementsAre(1));
}

TEST_F(EventTest, ARaiseToNoListenerCopiesNothingAndListenersHearTheValueAsRaised) {
  struct Counted {
    int value;
    int* copies;
    Counted(int start, int* counter) : value(start), copies(counter) {}
    // Declaring this copy constructor leaves the type without a move constructor, so a move would
    // be counted as a copy too.
    Counted(const Counted& other) : value(other.value), copies(other.copies) { ++*copies; }
  };
  int copies = 0;
  Counted raised(1, &copies);
  Event<Counted> changed;
  changed.Raise(raised);
  EXPECT_EQ(copies, 0);
  std::vector<int> heard;
  changed.Add([&](Counted value) {
    heard.push_back(value.value);
    // Runs between the two listeners. The second one still hears 1, so the raise must hand out a
    // value taken before its first call.
    raised.value = 2;
  });
  changed.Add([&](Counted value) { heard.push_back(value.value); });
  changed.Raise(raised);
  EXPECT_THAT(heard, ElementsAre(1, 1)) << "a listener's change to the raised variable waits for the next raise";
}

TEST_F(EventTest, ARemovalDuringARaiseSkipsListenersNotYetCalled) {
  Event<int> scored;
  scored.Add([&](int) { scored.Remove(second, &Listener::OnScore); });
  scored.Add(second, &Listener::OnScore);
  scored.Raise(5);
  EXPECT_TRUE(second.heard.empty());
  // The one left is the lambda that did the removing.
  EXPECT_EQ(scored.listenerCount(), 1u);
}

TEST_F(EventTest, AListenerRemovedAndAddedAgainDuringARaiseWaitsForTheNextRaise) {
  Event<int> scored;
  bool once = true;
  scored.Add([&](int) {
    // Only the first raise changes the list. Without this the second raise would take both owners'
    // listeners out again and they would hear nothing.
    if (!std::exchange(once, false)) return;
    // The second owner isn't listed yet, so this removal finds nothing and does no harm.
    scored.Remove(second, &Listener::OnScore);
    scored.Add(second, &Listener::OnScore);
    scored.Remove(first, &Listener::OnScore);
    scored.Add(first, &Listener::OnScore);
  });
  scored.Add(first, &Listener::OnScore);
  scored.Raise(1);
  // The list is now the lambda, second, first, second, which gives the count of 4 and the two
  // calls to second in the next raise.
  scored.Add(second, &Listener::OnScore);
  EXPECT_TRUE(first.heard.empty()) << "its place in this raise went with the removal";
  EXPECT_TRUE(second.heard.empty()) << "added during the raise";
  EXPECT_EQ(scored.listenerCount(), 4u);

  scored.Raise(2);
  EXPECT_THAT(first.heard, ElementsAre(2));
  EXPECT_THAT(second.heard, ElementsAre(2, 2)) << "re-added once during the raise and once after it";
}

TEST_F(EventTest, AHandlerAddedTwiceIsCalledTwiceAndOneRemoveTakesBoth) {
  Event<int> scored;
  scored.Add(first, &Listener::OnScore);
  scored.Add(second, &Listener::OnScore);
  scored.Add(first, &Listener::OnScore);
  scored.Raise(3);
  EXPECT_THAT(first.heard, ElementsAre(3, 3));
  scored.Remove(first, &Listener::OnScore);
  scored.Raise(4);
  EXPECT_THAT(first.heard, ElementsAre(3, 3));
  EXPECT_THAT(second.heard, ElementsAre(3, 4)) << "the same method of another owner is another handler";
}

TEST_F(EventTest, ListenersOfADestroyedOwnerAreSkippedOnceTheDestroyTookEffect) {
  Channels::scored.Add(first, &Listener::OnScore);
  int lambdaCalls = 0;
  // Tied to the same owner as the method above, so the destroy has to take both for the count to
  // reach 0.
  Channels::scored.Add(first, [&](int) { ++lambdaCalls; });
  Destroy(first);
  Channels::scored.Raise(1);
  EXPECT_EQ(lambdaCalls, 1) << "still answers until the end of the frame";
  runtime.Step();
  Channels::scored.Raise(2);
  EXPECT_EQ(lambdaCalls, 1);
  EXPECT_EQ(Channels::scored.listenerCount(), 0u);
}

TEST_F(EventTest, ARaiseDoesNotCatchItsListenersExceptions) {
  Event<> fired;
  fired.Add([] { throw std::runtime_error("listener failed"); });
  // The exception reaches the caller of Raise and nothing is logged, unlike one thrown by an
  // Update or a message handler.
  EXPECT_THROW(fired.Raise(), std::runtime_error);
  EXPECT_TRUE(TakeErrors().empty());
}

using StaticResetTest = CoreTest;

TEST_F(StaticResetTest, ANewRuntimeStartsStaticStateAfresh) {
  static Resettable<int> level{1};
  static int registeredResets = 0;
  StaticReset::Register([] { ++registeredResets; });
  Channels::scored.Add([](int) {});
  level = 5;
  // Compared with the value just before the restart, so resets that ran earlier don't matter.
  const int resetsBefore = registeredResets;
  RestartRuntime();
  EXPECT_EQ(Channels::scored.listenerCount(), 0u);
  EXPECT_EQ(level.get(), 1);
  EXPECT_EQ(registeredResets, resetsBefore + 1);
}

class Button : public Behaviour {
  ENGINE_COMPONENT(Button)

 public:
  SceneEvent<> clicked;
};

class Counter : public Behaviour {
  ENGINE_COMPONENT(Counter)

 public:
  void Count() { ++count; }
  int count = 0;
};

TEST_F(EventTest, SceneEventsKeepTheirBoundListenersWhenRunTimeOnesAreRemoved) {
  auto& button = CreateObject("Button").AddComponent<Button>();
  auto& bound = button.sceneObject().AddComponent<Counter>();
  button.clicked.Bind(bound, &Counter::Count);
  int runtimeCalls = 0;
  button.clicked.AddListener([&] { ++runtimeCalls; });
  button.clicked.AddListener([&] { ++runtimeCalls; });
  button.clicked.Invoke();
  // Both counts end at 2 for different reasons: the bound listener is called by both invokes,
  // while two run-time listeners are each called by the first one only.
  button.clicked.RemoveAllListeners();
  button.clicked.Invoke();
  EXPECT_EQ(bound.count, 2);
  EXPECT_EQ(runtimeCalls, 2);
}

TEST_F(EventTest, ACopiedSceneEventCallsIntoTheCopy) {
  Ref<SceneObject> source = CreateTemplate("Button", [](SceneObject& root) {
    auto& button = root.AddComponent<Button>();
    // The binding points at the template's own Counter. In the copy it has to point at the copy's
    // Counter, or the invoke below would raise the template's count.
    button.clicked.Bind(root.AddComponent<Counter>(), &Counter::Count);
    button.clicked.AddListener([] { FAIL() << "run-time listeners are not copied"; });
  });
  SceneObject& copy = Instantiate(source);
  copy.GetComponent<Button>()->clicked.Invoke();
  EXPECT_EQ(copy.GetComponent<Counter>()->count, 1);
  EXPECT_EQ(source->GetComponent<Counter>()->count, 0);
}

}  // namespace
}  // namespace engine::testing
