/*
 * Covers calls made by name: messages sent to an object, its descendants or its parents, and
 * delayed or repeating invokes on one component. A component type makes its methods callable by
 * registering them in RegisterMembers; the handler's parameter type then decides which arguments
 * it accepts. Handlers record what they received, while refused sends and throwing handlers show
 * up as logged errors, so most tests compare both sides. The invoke tests use a fixed frame length
 * and record the frame number of each call.
 */
#include "tests/engine/core/core_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records every message it receives as "Name(argument)".
class Screen : public Behaviour {
  ENGINE_COMPONENT(Screen)

 public:
  static void RegisterMembers(MemberTable& table) {
    table.RegisterMessage("Show", &Screen::Show);
    table.RegisterMessage("SetScore", &Screen::SetScore);
    table.RegisterMessage("SetTitle", &Screen::SetTitle);
    table.RegisterMessage("SetLit", &Screen::SetLit);
    table.RegisterMessage("Target", &Screen::Target);
    table.RegisterMessage("Fail", &Screen::Fail);
  }
  void Show() { received.push_back("Show()"); }
  void SetScore(int score) { received.push_back("SetScore(" + std::to_string(score) + ")"); }
  void SetTitle(const std::string& title) { received.push_back("SetTitle(" + title + ")"); }
  void SetLit(bool lit) { received.push_back(lit ? "SetLit(true)" : "SetLit(false)"); }
  void Target(Ref<Screen> other) { received.push_back("Target(" + ToText(other) + ")"); }
  void Fail() {
    // Recorded before the throw, so a test can tell a handler that failed from one that was never
    // called.
    received.push_back("Fail()");
    throw std::runtime_error("handler failed");
  }
  std::vector<std::string> received;
};

// Inherits its base's messages and adds one.
class WideScreen : public Screen {
  ENGINE_COMPONENT(WideScreen)

 public:
  static void RegisterMembers(MemberTable& table) {
    // A type's table holds only what its own RegisterMembers puts there; without this call
    // WideScreen would answer to "Widen" alone.
    Screen::RegisterMembers(table);
    table.RegisterMessage("Widen", &WideScreen::Widen);
  }
  void Widen() { received.push_back("Widen()"); }
};

class Plain : public Behaviour {
  ENGINE_COMPONENT(Plain)
};

class MessageTest : public CoreTest {
 protected:
  // Declared first because the components below are added to it as the members initialize. Their
  // order is also the order in which they receive and in which their errors are logged.
  SceneObject& object = CreateObject("Panel");
  Screen& screen = object.AddComponent<Screen>();
  Plain& plain = object.AddComponent<Plain>();
  WideScreen& wide = object.AddComponent<WideScreen>();
};

TEST_F(MessageTest, AMessageReachesEveryComponentOfTheObjectThatRegisteredIt) {
  // Sent through a component that handles nothing itself: the message goes to the whole object,
  // not just to the component it is sent through.
  plain.SendMessage("SetScore", 7);
  object.SendMessage("Widen");
  object.SendMessage("SetTitle", "Deal");
  // Passed as a Ref to the base type, yet the recorded text names the object's real kind,
  // WideScreen.
  object.SendMessage("Target", Ref<Screen>(wide));
  object.SendMessage("SetLit", false);
  EXPECT_THAT(screen.received,
              ElementsAre("SetScore(7)", "SetTitle(Deal)", "Target(Panel (WideScreen))", "SetLit(false)"));
  EXPECT_THAT(wide.received,
              ElementsAre("SetScore(7)", "Widen()", "SetTitle(Deal)", "Target(Panel (WideScreen))", "SetLit(false)"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MessageTest, AMissingReceiverIsAnErrorOnlyWhenOneIsRequired) {
  object.SendMessage("Nobody");
  object.SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
  // The option has to work behind an argument too; of the three sends only the first logs an
  // error.
  plain.SendMessage("Nobody", 3, SendMessageOptions::DontRequireReceiver);
  EXPECT_THAT(TakeErrors(), ElementsAre("Message \"Nobody\" has no receiver on Panel (SceneObject)"));
}

TEST_F(MessageTest, AnArgumentOfTheWrongKindIsAnErrorNotACall) {
  // Each component checks the argument for itself, so every refused send here logs two errors, one
  // for Screen and one for WideScreen.
  object.SendMessage("SetScore", "seven");
  object.SendMessage("Target", Ref<Plain>(plain));
  object.SendMessage("Show", 2.5f);
  // A flag is not read as an integer, nor an integer as a flag.
  object.SendMessage("SetScore", true);
  object.SendMessage("SetLit", 1);
  EXPECT_THAT(screen.received, ElementsAre("Show()")) << "a handler without parameter ignores the argument";
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Message \"SetScore\" of Panel (Screen) takes an integer but was sent a text",
                          "Message \"SetScore\" of Panel (WideScreen) takes an integer but was sent a text",
                          "Message \"Target\" of Panel (Screen) takes another kind of component than Panel "
                          "(Plain)",
                          "Message \"Target\" of Panel (WideScreen) takes another kind of component than Panel "
                          "(Plain)",
                          "Message \"SetScore\" of Panel (Screen) takes an integer but was sent a flag",
                          "Message \"SetScore\" of Panel (WideScreen) takes an integer but was sent a flag",
                          "Message \"SetLit\" of Panel (Screen) takes a flag but was sent an integer",
                          "Message \"SetLit\" of Panel (WideScreen) takes a flag but was sent an integer"));
}

TEST_F(MessageTest, AThrowingHandlerIsLoggedAndTheOthersStillReceive) {
  object.SendMessage("Fail");
  EXPECT_THAT(screen.received, ElementsAre("Fail()"));
  EXPECT_THAT(wide.received, ElementsAre("Fail()"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Message Fail of Panel (Screen): handler failed",
                                        "Message Fail of Panel (WideScreen): handler failed"));
}

TEST_F(MessageTest, BroadcastReachesDescendantsAndUpwardsReachesParents) {
  SceneObject& child = CreateObject("Child", object.transform());
  // Being inactive doesn't keep the child from receiving a broadcast or from sending upwards.
  child.SetActive(false);
  auto& childScreen = child.AddComponent<Screen>();
  object.BroadcastMessage("Show");
  // Starts at the sender's own object, so the child hears it as well as the parent.
  childScreen.SendMessageUpwards("SetScore", 1);
  EXPECT_THAT(childScreen.received, ElementsAre("Show()", "SetScore(1)"));
  EXPECT_THAT(screen.received, ElementsAre("Show()", "SetScore(1)"));
  // Goes down only. The parent has a handler for "Widen", but it isn't asked, so the child has no
  // receiver.
  child.BroadcastMessage("Widen");
  EXPECT_THAT(TakeErrors(), ElementsAre("Message \"Widen\" has no receiver on Child (SceneObject)"));
}

struct Hit {
  int amount = 0;
};
// Exists to be a record of a kind that TakeHit doesn't accept.
struct Heal {};

// Takes a lent record and writes into it.
class Target : public Behaviour {
  ENGINE_COMPONENT(Target)

 public:
  static void RegisterMembers(MemberTable& table) { table.RegisterMessage("TakeHit", &Target::TakeHit); }
  // Takes the record by reference, so what it writes reaches the sender. The record is lent for
  // the call only; the address kept in seen is for comparing, not for reading later.
  void TakeHit(Hit& hit) {
    seen.push_back(&hit);
    hit.amount -= 1;
  }
  std::vector<const Hit*> seen;
};

TEST_F(MessageTest, ALentRecordReachesEveryReceiverAsTheSendersOwnObject) {
  SceneObject& child = CreateObject("Child", object.transform());
  auto& first = object.AddComponent<Target>();
  auto& second = child.AddComponent<Target>();
  Hit hit{10};
  // Both receivers get the same record one after the other, so the amount goes from 10 to 9 to 8.
  // A copy for each would leave it at 10.
  object.BroadcastMessage("TakeHit", MessageArgument::Lend(hit));
  EXPECT_THAT(first.seen, ElementsAre(&hit));
  EXPECT_THAT(second.seen, ElementsAre(&hit));
  EXPECT_EQ(hit.amount, 8);

  Heal heal;
  // Neither of these sends may call the handler, so seen stays at one entry.
  object.SendMessage("TakeHit", MessageArgument::Lend(heal));
  object.SendMessage("TakeHit", 3);
  EXPECT_EQ(first.seen.size(), 1u);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Message \"TakeHit\" of Panel (Target) takes another kind of record",
                          "Message \"TakeHit\" of Panel (Target) takes a record but was sent an integer"));
}

TEST_F(MessageTest, KindNamesGiveTextFormsAndExactKindChecks) {
  EXPECT_EQ(ToText(screen), "Panel (Screen)");
  EXPECT_EQ(ToText(Ref<Screen>()), "");
  EXPECT_EQ(fmt::format("{}", object), "Panel (SceneObject)");
  EXPECT_TRUE(screen.IsExactly<Screen>());
  // A WideScreen is also a Screen, but the exact check doesn't accept a derived kind.
  EXPECT_FALSE(wide.IsExactly<Screen>());
  EXPECT_TRUE(wide.IsExactly<WideScreen>());
}

// Counts its named calls.
class Ticker : public Behaviour {
  ENGINE_COMPONENT(Ticker)

 public:
  static void RegisterMembers(MemberTable& table) {
    table.RegisterMessage("Tick", &Ticker::Tick);
    table.RegisterMessage("Other", &Ticker::Other);
  }
  void Tick() { ticks.push_back(Time::frameCount()); }
  void Other() {}
  std::vector<int> ticks;
};

class InvokeTest : public CoreTest {
 protected:
  // Four frames make a second of game time, so a delay of 0.5 falls due on frame 2. The ticker
  // already exists here, since members are initialized before SetUp runs.
  void SetUp() override { runtime.SetFrameStep(0.25); }
  Ticker& ticker = CreateObject("Ticker").AddComponent<Ticker>();
};

TEST_F(InvokeTest, EachInvokeAddsOneRunOnGameTime) {
  ticker.Invoke("Tick", 0.5f);
  // A second invoke of the same name is added to the first and doesn't replace it, so frame 2 gets
  // two calls.
  ticker.Invoke("Tick", 0.5f);
  ticker.Invoke("Tick", 0.0f);
  EXPECT_TRUE(ticker.IsInvoking("Tick"));
  runtime.StepFrames(3);
  EXPECT_THAT(ticker.ticks, ElementsAre(1, 2, 2)) << "a delay of 0 runs on the next frame";
  EXPECT_FALSE(ticker.IsInvoking());
}

TEST_F(InvokeTest, RepeatingCallsRunUntilCancelled) {
  // Due first at 0.5 seconds and then every 0.25, which is frames 2, 3 and 4.
  ticker.InvokeRepeating("Tick", 0.5f, 0.25f);
  ticker.InvokeRepeating("Other", 0.5f, 0.25f);
  runtime.StepFrames(4);
  EXPECT_THAT(ticker.ticks, ElementsAre(2, 3, 4));
  // Cancelling by name leaves the other repeating call in place; the call without a name below
  // ends them all.
  ticker.CancelInvoke("Tick");
  EXPECT_FALSE(ticker.IsInvoking("Tick"));
  EXPECT_TRUE(ticker.IsInvoking("Other"));
  ticker.CancelInvoke();
  EXPECT_FALSE(ticker.IsInvoking());
  runtime.StepFrames(2);
  EXPECT_THAT(ticker.ticks, ElementsAre(2, 3, 4));
}

TEST_F(InvokeTest, GameTimeCallsWaitAtTimeScaleZeroAndRealTimeCallsDoNot) {
  // A second component of the same kind on the same object. An invoke belongs to the component it
  // was made on and doesn't reach others as a message would, so each keeps its own ticks.
  Ticker& real = ticker.sceneObject().AddComponent<Ticker>();
  ticker.Invoke("Tick", 0.5f);
  real.Invoke("Tick", 0.5f, TimeBase::Real);
  // Frames still pass, but only the real-time delay runs down: its call comes on frame 2 and the
  // game-time one never falls due.
  Time::SetTimeScale(0.0f);
  runtime.StepFrames(4);
  EXPECT_THAT(ticker.ticks, IsEmpty());
  EXPECT_THAT(real.ticks, ElementsAre(2));
}

TEST_F(InvokeTest, CallsRunWhileDisabledAndEndWithTheComponent) {
  // Disabling stops the updates but not the invokes, so the call still comes on frame 1.
  ticker.SetEnabled(false);
  ticker.InvokeRepeating("Tick", 0.25f, 0.25f);
  runtime.Step();
  EXPECT_THAT(ticker.ticks, ElementsAre(1));
  Destroy(ticker);
  // Runs past the end of the component, when a repeat left behind would have nothing to call. The
  // ticks aren't read here because they went with it.
  runtime.StepFrames(3);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(InvokeTest, UnknownNamesAndNonPositiveRatesAreErrors) {
  ticker.Invoke("Missing", 1.0f);
  // Refused when it is asked for, like the unknown name above, so nothing is left scheduled.
  ticker.InvokeRepeating("Tick", 0.0f, 0.0f);
  EXPECT_FALSE(ticker.IsInvoking());
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Trying to invoke \"Missing\" on Ticker (Ticker), which has no such message",
                          "InvokeRepeating \"Tick\" on Ticker (Ticker): the repeat rate must be above 0"));
}

}  // namespace
}  // namespace engine::testing
