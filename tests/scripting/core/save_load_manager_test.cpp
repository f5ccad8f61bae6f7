/*
 * Checks saving and loading of profiles, from participants' state to the text in the store. A
 * participant registers under a unique name and a priority; a save turns its state into JSON under
 * a key built from profile and name, beside the profile's key list, the scene layout and an index
 * of profiles. A load restores the scenes first when they are included, then resets and loads the
 * participants in priority order. The state of a destroyed participant is kept, to be written or
 * handed to a successor of the same name. The last tests cover identifiers and the default data
 * provider.
 */
#include "scripting/core/save_load_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/json_record.h"
#include "engine/storage/preferences.h"
#include "scripting/core/data_provider_default.h"
#include "scripting/core/database_general.h"
#include "scripting/core/remember_active.h"
#include "scripting/core/remember_transform.h"
#include "scripting/core/save_store.h"
#include "tests/scripting/save_participant.h"
#include "tests/scripting/scripting_test.h"

namespace {

using scripting_test::CounterKeeper;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Velmora::Core::RememberActive;
using Velmora::Core::RememberTransform;
using Velmora::Core::SaveLoadManager;

class SaveLoadManagerTest : public scripting_test::ScriptingTest {
 protected:
  SaveLoadManager& manager = *SaveLoadManager::Instance();

  CounterKeeper& Keeper(std::string name, int value, int priority = SaveLoadManager::Priority::Normal) {
    CounterKeeper& keeper = engine::CreateObject(name).AddComponent<CounterKeeper>();
    keeper.journal = &journal;
    // Set before registration, because registering can load a kept state over it.
    keeper.value = value;
    return keeper.Registered(std::move(name), priority);
  }
  // For loads in the test's own scene, which is no scene of the build list.
  static void WithoutScenes() { Velmora::Core::DatabaseGeneral::Load()->saveScenes = false; }
  // Steps until the load in progress has ended; answers whether it did within a second.
  bool LoadEnds() {
    // The bound keeps a load that never ends from hanging the test.
    for (int frame = 0; frame < 60 && SaveLoadManager::IsLoading(); ++frame) runtime.Step();
    return !SaveLoadManager::IsLoading();
  }
  std::vector<std::string> StoredKeys(int profile) {
    // at() throws when the profile has no key list, so a missing list cannot pass for an empty
    // one.
    return engine::FromJson<Velmora::Core::KeysData::Data>(
               provider->values.at(Velmora::Core::StoreKey(profile, "key-references")))
        .keys;
  }

  std::vector<std::string> journal;
};

TEST_F(SaveLoadManagerTest, TheProfileTakesAtLeastTwoDigitsAndIsNeverCut) {
  Keeper("counter", 4);
  manager.Save(7);
  manager.Save(123);

  // 7 is padded to 07, while 123 keeps its three digits.
  EXPECT_EQ(provider->values.at("gamedata:07:counter"), R"({"value":4})");
  EXPECT_EQ(provider->values.at("gamedata:123:counter"), R"({"value":4})");
  EXPECT_TRUE(provider->values.contains("gamedata:07:scenes-data"));
  EXPECT_EQ(manager.GetSavesCount(), 2);
}

TEST_F(SaveLoadManagerTest, ALoadResetsAndLoadsByAscendingPriorityAndASecondRegistrationReplacesTheFirst) {
  WithoutScenes();
  Keeper("late", 1, SaveLoadManager::Priority::Low);
  Keeper("normal", 2);
  // A plain number serves as a priority too: 25 lies between High and Normal, so this record is
  // loaded between those two.
  Keeper("inventory", 3, 25);
  CounterKeeper& first = Keeper("first", 4, SaveLoadManager::Priority::Normal);
  // Moves the same participant from Normal to High; the journal then shows it once, at the front.
  first.Registered("first", SaveLoadManager::Priority::High);
  manager.Save(1);
  journal.clear();

  manager.Load(1);

  EXPECT_THAT(journal, ElementsAre("reset first", "load first", "reset inventory", "load inventory", "reset normal",
                                   "load normal", "reset late", "load late"));
}

TEST_F(SaveLoadManagerTest, SavingAgainListsEveryKeyOnceExistingOnesFirst) {
  Keeper("b", 1);
  manager.Save(2);
  Keeper("a", 2);
  manager.Save(2);

  // The key of b and the scene layout keep their places from the first save and a is appended,
  // though it would sort before them.
  EXPECT_THAT(StoredKeys(2), ElementsAre("gamedata:02:b", "gamedata:02:scenes-data", "gamedata:02:a"));
}

TEST_F(SaveLoadManagerTest, LoadLastTakesTheLatestDateAndDoesNothingOnAnEmptyIndex) {
  WithoutScenes();
  int called = 0;
  manager.LoadLast([&] { ++called; });
  EXPECT_FALSE(SaveLoadManager::IsLoading());
  EXPECT_EQ(called, 0);

  // Profile 2 gets the latest date but is neither the last one saved nor the highest number, so
  // neither of those can be mistaken for the rule.
  runtime.SetWallClock(engine::DateTime(2026, 12, 28, 10, 0, 0));
  manager.Save(4);
  runtime.SetWallClock(engine::DateTime(2026, 12, 28, 11, 0, 0));
  manager.Save(2);
  runtime.SetWallClock(engine::DateTime(2026, 12, 28, 9, 0, 0));
  manager.Save(9);
  manager.LoadLast([&] { ++called; });

  EXPECT_EQ(called, 1);
  EXPECT_EQ(SaveLoadManager::LoadedProfile(), 2);
  EXPECT_EQ(manager.GetProfileInfo(2)->date, "2026-12-28 11:00:00.000");
}

TEST_F(SaveLoadManagerTest, AProfileDateThatDoesNotReadCountsAsTheEarliest) {
  WithoutScenes();
  runtime.SetWallClock(engine::DateTime(2026, 1, 1));
  manager.Save(3);
  // Keys and values pair up by position: profile 5 has the unreadable date and profile 3 the good
  // one, so 3 is loaded although 5 is listed first.
  provider->values["gamedata:profiles"] =
      R"({"profiles":{"keys":[5,3],"values":[{"date":"yesterday"},{"date":"2026-01-01 00:00:00.000"}]}})";
  // The manager holds the index in memory, so a new one has to be made to read the text just
  // written. The fixture's reference must not be used after this.
  engine::Destroy(manager.sceneObject());
  runtime.Step();

  SaveLoadManager::Instance()->LoadLast();

  EXPECT_EQ(SaveLoadManager::LoadedProfile(), 3);
}

TEST_F(SaveLoadManagerTest, TheSceneLayoutIsReloadedOneScenePerFrameBeforeAnyParticipantLoads) {
  for (const char* name : {"Hall", "Lights", "Music", "Elsewhere"})
    engine::SceneManager::AddToBuildList(name, [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Hall");
  runtime.Step();
  engine::SceneManager::LoadScene("Lights", engine::LoadSceneMode::Additive);
  engine::SceneManager::LoadScene("Music", engine::LoadSceneMode::Additive);
  runtime.Step();
  SaveLoadManager& made = *SaveLoadManager::Instance();
  Keeper("counter", 1);
  made.Save(1);
  // Replaces the whole layout, so that the load has all three scenes to bring back.
  engine::SceneManager::LoadScene("Elsewhere");
  runtime.Step();

  std::vector<std::pair<std::string, int>> loads;
  engine::SceneManager::sceneLoaded.Add([&](engine::Scene scene, engine::LoadSceneMode) {
    loads.emplace_back(scene.name(), engine::Time::frameCount());
  });
  made.Load(1, [&] { loads.emplace_back("participants", engine::Time::frameCount()); });
  ASSERT_TRUE(LoadEnds());

  // Stops here on a wrong count, since the next line reads the first entry.
  ASSERT_EQ(loads.size(), 4u);
  // Frames are compared relative to the first scene: with Hall in frame n, Lights comes in n+1,
  // Music in n+2 and the callback in n+3.
  const int start = loads[0].second;
  EXPECT_THAT(loads,
              ElementsAre(std::pair<std::string, int>("Hall", start), std::pair<std::string, int>("Lights", start + 1),
                          std::pair<std::string, int>("Music", start + 2),
                          std::pair<std::string, int>("participants", start + 3)));
}

TEST_F(SaveLoadManagerTest, AParticipantRecreatedUnderItsNameGetsTheStateCapturedAtItsDestruction) {
  CounterKeeper& keeper = Keeper("counter", 8);
  engine::Destroy(keeper.sceneObject());
  runtime.Step();

  // Starts with 0, but registering under the kept name loads the 8 at once, and the journal shows
  // no reset before it.
  CounterKeeper& again = Keeper("counter", 0);

  EXPECT_EQ(again.value, 8);
  EXPECT_THAT(journal, ElementsAre("load counter"));
}

TEST_F(SaveLoadManagerTest, ADestroyedParticipantIsWrittenWithItsLastStateUntilItsNameRegistersAgain) {
  CounterKeeper& keeper = Keeper("counter", 8);
  engine::Destroy(keeper.sceneObject());
  runtime.Step();
  manager.Save(1);
  EXPECT_EQ(provider->values.at("gamedata:01:counter"), R"({"value":8})");

  // Registering gives it back the 8 and the 3 is set afterwards, so the second save has to read
  // the live object rather than the kept state.
  Keeper("counter", 0).value = 3;
  manager.Save(1);
  EXPECT_EQ(provider->values.at("gamedata:01:counter"), R"({"value":3})");
}

TEST_F(SaveLoadManagerTest, DeletingTheActiveProfileRemovesItAtOnceAndOnlyParticipantsThatRegisterAgainAreSaved) {
  Keeper("kept", 1);
  Keeper("forgotten", 2);
  manager.Save(1);
  manager.Save(2);

  // Profile 2 was saved last and is thus the active one; the records of profile 1 must stay.
  manager.DeleteProfile(2);
  EXPECT_FALSE(provider->values.contains("gamedata:02:kept"));
  EXPECT_FALSE(provider->values.contains("gamedata:02:key-references"));
  EXPECT_TRUE(provider->values.contains("gamedata:01:kept"));
  EXPECT_THAT(provider->values.at("gamedata:profiles"), ::testing::Not(HasSubstr("2,")));
  EXPECT_EQ(manager.GetSavesCount(), 1);

  // Deleting the active profile also dropped the registrations, so "kept" has to register again,
  // while "forgotten" stays out of the next save.
  Keeper("kept", 5);
  manager.Save(2);
  EXPECT_THAT(StoredKeys(2), ElementsAre("gamedata:02:kept", "gamedata:02:scenes-data"));
}

TEST_F(SaveLoadManagerTest, ARestartKeepsTheIndexWithoutADeletedProfile) {
  manager.Save(1);
  manager.Save(2);
  manager.DeleteProfile(1);
  auto stored = provider;
  RestartRuntime();
  // Put in place before the new manager is first asked for, so that it reads its index from the
  // old store.
  Velmora::Core::DatabaseGeneral::Load()->ChangeDataProvider(stored);

  EXPECT_EQ(SaveLoadManager::Instance()->GetSavesCount(), 1);
  EXPECT_FALSE(SaveLoadManager::Instance()->GetProfileInfo(1));
  EXPECT_TRUE(SaveLoadManager::Instance()->GetProfileInfo(2));
}

struct BadRecord {
  const char* label;
  const char* json;
};

class SaveLoadManagerBadRecordTest : public SaveLoadManagerTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(SaveLoadManagerBadRecordTest, LeavesItsParticipantResetAndTheLoadRunsToItsEnd) {
  WithoutScenes();
  CounterKeeper& broken = Keeper("broken", 6);
  // Loaded after the broken one, so its 7 shows that the load went on past the bad record.
  CounterKeeper& sound = Keeper("sound", 7, SaveLoadManager::Priority::Low);
  manager.Save(1);
  // Damaged after the save, so the key is still listed and the load tries to read it.
  provider->values["gamedata:01:broken"] = GetParam().json;
  int loaded = 0;
  manager.onLoad.Add([&](int) { ++loaded; });
  bool called = false;

  manager.Load(1, [&] { called = true; });

  EXPECT_FALSE(SaveLoadManager::IsLoading());
  EXPECT_TRUE(called);
  EXPECT_EQ(loaded, 1);
  // The reset runs before the record is read, so the value is 0 and not the 6 it had.
  EXPECT_EQ(broken.value, 0);
  EXPECT_EQ(sound.value, 7);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The saved record gamedata:01:broken does not read")));
}

// The records cover text that is not JSON, an object cut off before its end, a value of the wrong
// type and an array in place of the object.
INSTANTIATE_TEST_SUITE_P(Records, SaveLoadManagerBadRecordTest,
                         ::testing::Values(BadRecord{"corrupt", "{]"}, BadRecord{"truncated", R"({"value":6)"},
                                           BadRecord{"wrongly typed", R"({"value":"six"})"},
                                           BadRecord{"not an object", "[6]"}),
                         [](const auto& info) {
                           // Google Test allows just letters, digits and underscores in these
                           // names, so "wrongly typed" becomes "wrongly_typed".
                           std::string name = info.param.label;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// A participant whose record has no JSON form.
class OpaqueKeeper final : public engine::Behaviour, public Velmora::Core::IGameSave {
  ENGINE_COMPONENT(OpaqueKeeper)

 public:
  struct Opaque {
    int value = 0;
  };
  std::string GetUniqueName() override { return "opaque"; }
  const Velmora::Core::SaveDataType& GetSaveDataType() override { return Velmora::Core::SaveDataType::Of<Opaque>(); }
  Velmora::Core::SaveRecord GetSaveData() override { return Opaque{}; }
  void ResetData() override {}
  void OnLoad(const Velmora::Core::SaveRecord&) override {}
};

TEST_F(SaveLoadManagerTest, ASaveThatMeetsARecordWithoutJsonFormWritesNothingAtAll) {
  Keeper("counter", 1);
  manager.Initialize(engine::CreateObject("Opaque").AddComponent<OpaqueKeeper>(), SaveLoadManager::Priority::Normal,
                     false);
  int saves = 0;
  manager.onSave.Add([&](int) { ++saves; });

  // The inner catch checks the message and throws on, because EXPECT_THROW looks at the type
  // alone.
  EXPECT_THROW(
      {
        try {
          manager.Save(3);
        } catch (const SaveLoadManager::NonSerializableException& error) {
          EXPECT_THAT(error.what(), HasSubstr("Unable to serialize: (anonymous namespace)::OpaqueKeeper::Opaque."));
          throw;
        }
      },
      SaveLoadManager::NonSerializableException);
  // The counter has a JSON form and could have been written, yet the store is empty: records are
  // turned into text before the first write.
  EXPECT_TRUE(provider->values.empty());
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(manager.GetSavesCount(), 0);
  EXPECT_EQ(SaveLoadManager::ActiveProfile(), 0);
}

TEST_F(SaveLoadManagerTest, SavedRememberedObjectsComeBackAsTheyWereAndADestroyedOneStaysDestroyed) {
  engine::SceneManager::AddToBuildList("Yard", [](engine::Scene& scene) {
    scene.CreateObject("Crate").AddComponent<RememberTransform>().gid = "crate";
    scene.CreateObject("Door").AddComponent<RememberActive>().gid = "door";
    scene.CreateObject("Lamp").AddComponent<RememberActive>().gid = "lamp";
  });
  engine::SceneManager::LoadScene("Yard");
  runtime.StepFrames(2);
  engine::Transform& crate = engine::Find("Crate")->transform();
  crate.SetPosition({1, 2, 3});
  // JSON has no number for infinity, so this checks that the value survives as the text
  // "Infinity".
  crate.SetLocalScale({std::numeric_limits<float>::infinity(), 2, 2});
  engine::Find("Door")->SetActive(false);
  // Gone before the save, which records state 2 for it, so the load has to remove the lamp that
  // the scene builder makes anew.
  engine::Destroy(*engine::Find("Lamp"));
  runtime.Step();
  SaveLoadManager& made = *SaveLoadManager::Instance();
  made.Save(1);
  EXPECT_EQ(provider->values.at("gamedata:01:lamp"), R"({"state":2})");
  EXPECT_THAT(provider->values.at("gamedata:01:crate"), HasSubstr(R"("scale":{"x":"Infinity","y":2,"z":2})"));

  made.Load(1);
  ASSERT_TRUE(LoadEnds());
  runtime.Step();

  // The door comes back inactive, so the search has to include inactive objects.
  const engine::Ref<engine::SceneObject> door = engine::FindObjectOfType<RememberActive>(true)->sceneObject();
  EXPECT_EQ(engine::Find("Crate")->transform().position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(engine::Find("Crate")->transform().localScale(),
            engine::Vector3(std::numeric_limits<float>::infinity(), 2, 2));
  EXPECT_EQ(door->name(), "Door");
  EXPECT_FALSE(door->activeSelf());
  EXPECT_EQ(engine::FindObjectsOfType<RememberActive>(true).size(), 1u);
}

TEST_F(SaveLoadManagerTest, TheFirstSceneLoadMakesTheManagerBeforeItsObjectsAwake) {
  // The fixture has already made a manager; the restart takes it away, so that the scene load has
  // to make one.
  RestartRuntime();
  bool found = false;
  engine::SceneManager::AddToBuildList(
      "First", [&](engine::Scene&) { found = engine::FindObjectOfType<SaveLoadManager>().get() != nullptr; });
  engine::SceneManager::LoadScene("First");
  runtime.Step();

  EXPECT_TRUE(found);
  // Living in this scene, the manager outlasts the change from one scene to the next.
  EXPECT_EQ(engine::FindObjectOfType<SaveLoadManager>()->sceneObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(SaveLoadManagerTest, AnIdentifierIsMadeOnlyWhenNoneIsStoredAndASeededSessionMakesItAgain) {
  const std::string made = engine::CreateObject("Made").AddComponent<RememberActive>().GetID();
  engine::SceneObject& stored = engine::CreateObject("Stored");
  // Inactive until the identifier is set, or waking could make a new one first.
  stored.SetActive(false);
  stored.AddComponent<RememberActive>().gid = "kept";
  stored.SetActive(true);
  EXPECT_EQ(stored.GetComponent<RememberActive>()->GetID(), "kept");
  RestartRuntime();
  // The same seed repeats the sequence from its start, so the first identifier made now equals the
  // one made before the restart.
  engine::SessionSeed::Set(kSeed);

  EXPECT_THAT(made, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
  EXPECT_EQ(engine::CreateObject("Again").AddComponent<RememberActive>().GetID(), made);
}

// Built on the plain engine fixture, so no in-memory provider takes the place of the default one.
class DataProviderDefaultTest : public test_support::EngineTest {};

TEST_F(DataProviderDefaultTest, WithoutTheProviderResourceTheLocalPreferencesServeNatively) {
  const auto provider = Velmora::Core::DatabaseGeneral::Load()->GetDataProvider();
  ASSERT_NE(std::dynamic_pointer_cast<Velmora::Core::DataProviderDefault>(provider), nullptr);
  provider->SetInt("count", 3);
  provider->SetFloat("ratio", 0.5f);
  provider->SetString("word", "seven");

  // Read straight from the preferences, to show that the numbers are kept under their own types
  // and not as text.
  EXPECT_EQ(engine::Preferences::GetInt("count"), 3);
  EXPECT_EQ(engine::Preferences::GetFloat("ratio"), 0.5f);
  EXPECT_EQ(provider->GetString("word", ""), "seven");
  provider->DeleteKey("word");
  EXPECT_FALSE(provider->HasKey("word"));
}

}  // namespace
