/*
 * Sends lists of CallbackTrigger records through ProcessCallbacks and checks which handler runs,
 * with which argument and in what order. A record names a target behaviour, a method and optional
 * arguments, of which one is passed on. The receivers write what reaches them to a journal owned
 * by the fixture, and the tests compare its lines; those that run several passes clear it in
 * between. Bad records end a pass with an exception, while an unknown method is merely logged.
 */
#include "foundation/utils/callback_trigger.h"

#include "engine/text/culture.h"
#include "engine/text/format_error.h"
#include "tests/foundation/foundation_test.h"

namespace foundation_testing {
namespace {

using ::testing::ElementsAre;

// Records what each message brings, one handler per argument kind.
class Receiver : public engine::Behaviour {
  ENGINE_COMPONENT(Receiver)

 public:
  // The journal is kept as a plain pointer and not owned, so it has to outlive the receiver's last
  // message.
  explicit Receiver(std::vector<std::string>& journal) : journal_(&journal) {}

  void OnPlain() { Write("plain"); }
  void OnText(const std::string& text) { Write("text " + text); }
  void OnFloat(float value) { Write("float " + std::to_string(value)); }
  void OnInt(int value) { Write("int " + std::to_string(value)); }
  void OnObject(engine::Ref<engine::SceneObject> object) { Write("object " + object->name()); }
  void OnComponent(engine::Ref<engine::Component> component) { Write("component " + engine::ToText(*component)); }

  // Called after a plain message has been written, so that a test can change things in the middle
  // of a pass.
  std::function<void()> onPlain;

 private:
  // Messages are looked up by these names, so a handler that is not registered here cannot be
  // reached from a record's method string.
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("OnPlain", &Receiver::OnPlain);
    table.RegisterMessage("OnText", &Receiver::OnText);
    table.RegisterMessage("OnFloat", &Receiver::OnFloat);
    table.RegisterMessage("OnInt", &Receiver::OnInt);
    table.RegisterMessage("OnObject", &Receiver::OnObject);
    table.RegisterMessage("OnComponent", &Receiver::OnComponent);
  }
  void Write(const std::string& entry) {
    // The object's name comes first, so that lines from different targets can be told apart.
    journal_->push_back(sceneObject().name() + ": " + entry);
    if (onPlain && entry == "plain") onPlain();
  }
  std::vector<std::string>* journal_;
};

class CallbackTriggerTest : public FoundationTest {
 protected:
  CallbackTriggerTest()
      : target(engine::CreateObject("Target").AddComponent<Receiver>(journal)),
        other(engine::CreateObject("Other").AddComponent<Receiver>(journal)) {}

  CallbackTrigger Call(std::string method) const {
    CallbackTrigger trigger;
    trigger.targetBehavior = target;
    trigger.callbackMethod = std::move(method);
    return trigger;
  }

  // Declared before the receivers because members are built in this order and both are handed the
  // journal as they are created.
  std::vector<std::string> journal;
  Receiver& target;
  Receiver& other;
};

TEST_F(CallbackTriggerTest, TheFirstSetArgumentWins) {
  struct Case {
    const char* method;
    std::function<void(CallbackTrigger&)> set;
    const char* received;
  };
  const engine::Ref<engine::Component> dead(engine::CreateObject("Dead").AddComponent<Receiver>(journal));
  // Destroys the component, and the frame that follows lets this take effect. The reference is
  // still assigned but dead, and the last case shows that it counts as not set.
  engine::Destroy(dead);
  runtime.Step();
  // Taken together, the cases give the order of precedence: component, object, text, float, then
  // int. With none set, the method is called without an argument.
  const Case cases[] = {
      {"OnPlain", [](CallbackTrigger&) {}, "Target: plain"},
      {"OnText", [](CallbackTrigger& t) { t.stringParameter = "hi", t.intParameter = "3", t.floatParameter = "1"; },
       "Target: text hi"},
      {"OnFloat", [](CallbackTrigger& t) { t.floatParameter = "2.5", t.intParameter = "3"; }, "Target: float 2.500000"},
      {"OnInt", [](CallbackTrigger& t) { t.intParameter = "-42"; }, "Target: int -42"},
      {"OnObject", [&](CallbackTrigger& t) { t.gameObjectParameter = other.sceneObject(), t.stringParameter = "x"; },
       "Target: object Other"},
      {"OnComponent", [&](CallbackTrigger& t) { t.monoParameter = other, t.gameObjectParameter = other.sceneObject(); },
       "Target: component Other (Receiver)"},
      {"OnText", [&](CallbackTrigger& t) { t.monoParameter = dead, t.stringParameter = "alive"; },
       "Target: text alive"},
  };
  for (const Case& c : cases) {
    journal.clear();
    CallbackTrigger trigger = Call(c.method);
    c.set(trigger);
    CallbackTrigger::ProcessCallbacks({trigger});
    EXPECT_THAT(journal, ElementsAre(c.received)) << c.method;
  }
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CallbackTriggerTest, NumbersAreReadWithInvariantRulesWhateverTheCulture) {
  // German writes decimals with a comma and groups thousands with a point, so reading "2.5" by the
  // current culture could give 25.
  engine::Culture::SetCurrent(engine::Culture::German());
  CallbackTrigger decimal = Call("OnFloat");
  decimal.floatParameter = "2.5";
  CallbackTrigger whole = Call("OnInt");
  whole.intParameter = "1000";
  CallbackTrigger::ProcessCallbacks({decimal, whole});
  EXPECT_THAT(journal, ElementsAre("Target: float 2.500000", "Target: int 1000"));
}

TEST_F(CallbackTriggerTest, ABadNumberOrAMissingTargetStopsThePassThere) {
  CallbackTrigger bad_float = Call("OnFloat");
  bad_float.floatParameter = "2.5.1";
  CallbackTrigger bad_int = Call("OnInt");
  bad_int.intParameter = "12abc";
  CallbackTrigger no_target = Call("OnPlain");
  no_target.targetBehavior = {};
  // Each failing record stands between two good ones. The exception leaves ProcessCallbacks, so
  // the first record is delivered and the third is not. The number has to fill the whole text:
  // "12abc" is an error, not 12.
  for (const CallbackTrigger& failing : {bad_float, bad_int, no_target}) {
    journal.clear();
    try {
      CallbackTrigger::ProcessCallbacks({Call("OnPlain"), failing, Call("OnPlain")});
      ADD_FAILURE() << "the pass went on past " << failing.callbackMethod;
    } catch (const engine::FormatError&) {
      // OnPlain is the method of the record without a target, so the name tells whether the right
      // kind of exception arrived.
      EXPECT_NE(failing.callbackMethod, "OnPlain");
    } catch (const engine::MissingReference&) {
      EXPECT_EQ(failing.callbackMethod, "OnPlain");
    }
    EXPECT_THAT(journal, ElementsAre("Target: plain")) << "only the record before the bad one was delivered";
  }
}

TEST_F(CallbackTriggerTest, EveryComponentOfTheTargetsObjectReceivesTheCallEitherWay) {
  // A second receiver on the same object. The message goes to the object's components and not just
  // to the behaviour named in the record, whichever way useGameObject is set.
  auto& second = target.sceneObject().AddComponent<Receiver>(journal);
  (void)second;
  for (bool useGameObject : {true, false}) {
    journal.clear();
    CallbackTrigger trigger = Call("OnPlain");
    trigger.useGameObject = useGameObject;
    CallbackTrigger::ProcessCallbacks({trigger});
    EXPECT_THAT(journal, ElementsAre("Target: plain", "Target: plain")) << useGameObject;
  }
}

TEST_F(CallbackTriggerTest, AMethodNoComponentHasIsReportedByTheDispatch) {
  // An unknown method does not throw. The error is logged and the pass goes on to the next record,
  // unlike a bad number or a missing target.
  CallbackTrigger::ProcessCallbacks({Call("OnNothing"), Call("OnPlain")});
  EXPECT_THAT(TakeErrors(), ElementsAre("Message \"OnNothing\" has no receiver on Target (SceneObject)"));
  EXPECT_THAT(journal, ElementsAre("Target: plain"));
}

TEST_F(CallbackTriggerTest, RecordsAddedDuringAPassWaitForTheNextPass) {
  std::vector<CallbackTrigger> callbacks{Call("OnPlain")};
  // The handler grows the very list being processed. Adding to a vector can move its storage, so a
  // pass that kept iterating over the caller's vector would be left with invalid iterators.
  target.onPlain = [&] { callbacks.push_back(Call("OnInt")); };
  CallbackTrigger::ProcessCallbacks(callbacks);
  EXPECT_THAT(journal, ElementsAre("Target: plain"));
  EXPECT_EQ(callbacks.size(), 2u);
}

}  // namespace
}  // namespace foundation_testing
