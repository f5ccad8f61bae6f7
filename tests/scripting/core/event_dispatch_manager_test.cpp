/*
 * Checks how event names are normalised and how long a subscription lasts. A listener component
 * writes its own name and the invoker's to a list for each call it gets, and the tests compare
 * that list after dispatching under differently written names. The fixture supplies the manager
 * and one listener, which the test subscribes itself.
 */
#include "scripting/core/event_dispatch_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/scripting/scripting_test.h"

namespace {

using ::testing::ElementsAre;
using Velmora::Core::EventDispatchManager;
using Velmora::Core::Target;

class Listener final : public engine::Behaviour {
  ENGINE_COMPONENT(Listener)

 public:
  // Shared, so it can be read after the listener is gone.
  std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
  void OnEvent(Target invoker) { heard->push_back(name() + " heard " + (invoker ? invoker->name() : "none")); }
};

class EventDispatchManagerTest : public scripting_test::ScriptingTest {
 protected:
  EventDispatchManager& manager = *EventDispatchManager::Instance();
  Listener& listener = engine::CreateObject("Listener").AddComponent<Listener>();
};

TEST_F(EventDispatchManagerTest, ANameWithBlanksAndCapitalsReachesItsTrimmedLowerCaseHyphenatedForm) {
  manager.Subscribe("door-opened-now", listener, &Listener::OnEvent);

  // Reaches nobody: blanks at the ends go and inner spaces become hyphens, but the inner tab
  // stays, so the key is door-opened\tnow and not door-opened-now.
  manager.Dispatch("  Door Opened\tNOW \n", player);
  manager.Dispatch("Door Opened NOW", player);

  EXPECT_THAT(*listener.heard, ElementsAre("Listener heard Player"));
  EXPECT_EQ(EventDispatchManager::Normalize("  Door Opened\tNOW \n"), "door-opened\tnow");
}

TEST_F(EventDispatchManagerTest, UnsubscribingAndDestroyingTheListenerBothEndItsCalls) {
  manager.Subscribe("Ring", listener, &Listener::OnEvent);
  Listener& other = engine::CreateObject("Other").AddComponent<Listener>();
  // One list for both listeners shows the order of their calls and stays readable after the second
  // is destroyed.
  other.heard = listener.heard;
  manager.Subscribe("ring", other, &Listener::OnEvent);

  manager.Dispatch("ring", {});
  manager.Unsubscribe("RING", listener, &Listener::OnEvent);
  engine::Destroy(other);
  runtime.Step();
  manager.Dispatch("ring", {});

  EXPECT_THAT(*listener.heard, ElementsAre("Listener heard none", "Other heard none"));
}

TEST_F(EventDispatchManagerTest, EveryNameUsedIsKnownInItsNormalisedForm) {
  manager.Dispatch("Nobody Listens", {});
  manager.Subscribe(" Heard ", listener, &Listener::OnEvent);

  // A dispatch without listeners records its name too, and the keys come sorted rather than in
  // order of use.
  EXPECT_THAT(manager.GetSubscribedKeys(), ElementsAre("heard", "nobody-listens"));
  EXPECT_TRUE(listener.heard->empty());
}

}  // namespace
