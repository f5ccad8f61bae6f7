/*
 * Checks loading by path and the text of the log. Templates and assets are registered as factories
 * under a path, while data files come from a temporary folder that a test fills and then hands to
 * the resource system. Loading gives back a shared instance, so a user who wants private state has
 * to copy it. The log tests read captured lines, which hold their message apart from a reference
 * to the object they concern.
 */
#include <fstream>

#include "tests/engine/core/core_test.h"
#include "tests/support/temp_folder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Playlist : public DataAsset {
 public:
  int lastClipIndex = 0;
};

class Speaker : public Behaviour {
  ENGINE_COMPONENT(Speaker)
};

class ResourcesTest : public CoreTest {
 protected:
  // Creates the missing parent folders first, since opening a stream does not. The temporary
  // stream closes at the end of its statement, so the text is on disk before a load can read it.
  void Write(const std::string& relative, const std::string& text) {
    auto path = folder.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  test_support::TempFolder folder;
};

TEST_F(ResourcesTest, TemplatesAreBuiltOnceAndInstantiatedAsCopies) {
  // Counts runs of the factory: the three successful loads below must share one build.
  int builds = 0;
  Resources::RegisterTemplate("Data/Audio/SpeakerObj", [&](SceneObject& root) {
    ++builds;
    root.AddComponent<Speaker>();
  });
  Ref<SceneObject> source = Resources::Load<SceneObject>("Data/Audio/SpeakerObj");
  ASSERT_TRUE(source);
  // The name is the last segment of the path.
  EXPECT_EQ(source->name(), "SpeakerObj");
  // Asking for a component type gives the component on the same shared template.
  EXPECT_EQ(Resources::Load<Speaker>("Data/Audio/SpeakerObj"), source->GetComponent<Speaker>());
  SceneObject& copy = Instantiate(Resources::Load<SceneObject>("Data/Audio/SpeakerObj"));
  EXPECT_EQ(copy.name(), "SpeakerObj (Clone)");
  EXPECT_EQ(builds, 1);
  // A missing path loads as an absent reference without throwing. The exception comes when that
  // reference is instantiated.
  EXPECT_FALSE(Resources::Load<SceneObject>("Data/Audio/Missing"));
  EXPECT_THROW(Instantiate(Resources::Load<SceneObject>("Data/Audio/Missing")), std::invalid_argument);
}

TEST_F(ResourcesTest, AssetsAreSharedByEveryUserAndACopyIsIndependent) {
  Resources::RegisterAsset("Music/Menu", [] { return std::make_shared<Playlist>(); });
  std::shared_ptr<Playlist> first = Resources::Load<Playlist>("Music/Menu");
  std::shared_ptr<Playlist> second = Resources::Load<Playlist>("Music/Menu");
  // The write is seen through the second pointer because both loads returned the same object.
  first->lastClipIndex = 3;
  EXPECT_EQ(second->lastClipIndex, 3);
  EXPECT_EQ(first->name, "Menu");
  auto copy = std::make_shared<Playlist>(*first);
  copy->name = "PlayerPlaylist";
  copy->lastClipIndex = 0;
  EXPECT_EQ(first->lastClipIndex, 3);
  EXPECT_FALSE(Resources::Load<TextAsset>("Music/Menu")) << "another type loads as none";
}

TEST_F(ResourcesTest, DataFilesLoadAsTextByPathAndByFolderInFolderThenNameOrder) {
  // Files are written in an order unlike the expected one, so the result cannot come from creation
  // order.
  Write("Tables/b.txt", "second");
  Write("Tables/a.json", "first");
  Write("Tables/Sub/a.xml", "nested");
  Write("Other/c.txt", "elsewhere");
  Resources::SetFolder(folder.path());
  Resources::RegisterAsset("Tables/Registered", [] { return std::make_shared<Playlist>(); });
  // The path leaves out the extension, and asset names drop it too.
  ASSERT_TRUE(Resources::Load<TextAsset>("Tables/b"));
  EXPECT_EQ(Resources::Load<TextAsset>("Tables/b")->text(), "second");
  std::vector<std::string> names;
  for (const auto& asset : Resources::LoadAll<DataAsset>("Tables")) names.push_back(asset->name);
  // The registered asset comes first, then a.json and b.txt of the folder itself, then a.xml from
  // Sub. The file under Other stays out.
  EXPECT_THAT(names, ElementsAre("Registered", "a", "b", "a"));
  std::vector<std::string> texts;
  for (const auto& text : Resources::LoadAll<TextAsset>("Tables")) texts.push_back(text->text());
  // Playlist is no TextAsset, so the type filter drops the registered entry.
  EXPECT_THAT(texts, ElementsAre("first", "second", "nested"));
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("Missing").empty());
}

using LogTest = CoreTest;

TEST_F(LogTest, LinesAreFormattedAndCaptured) {
  SceneObject& object = CreateObject("Chip");
  Log::Info("hit {} at {}", object, Vector3(1, 2.5f, -3));
  Log::Warning("{0}/{0}", 7);
  Log::Error("absent: '{}'", Ref<SceneObject>());
  EXPECT_THAT(log.lines(), ElementsAre(LogLine{LogLevel::Info, "hit Chip (SceneObject) at (1.00, 2.50, -3.00)"},
                                       LogLine{LogLevel::Warning, "7/7"}, LogLine{LogLevel::Error, "absent: ''"}));
  EXPECT_TRUE(log.HasLine(LogLevel::Warning, "7/7"));
  EXPECT_THAT(TakeErrors(), ElementsAre("absent: ''"));
  // Both values are exact in binary and so are true midpoints. Rounding half to even would turn
  // 0.125 into 0.12.
  EXPECT_EQ(ToString(Vector2(0.125f, -0.375f)), "(0.13, -0.38)") << "midpoints round away from zero";
  EXPECT_EQ(Format("hit {0}", Vector3(1.0f, 2.5f, -3.0f)), "hit (1.00, 2.50, -3.00)")
      << "composite formats show vectors as the log does";
}

class Stats : public Behaviour {
  ENGINE_COMPONENT(Stats)
};

TEST_F(LogTest, ALineKeepsItsContextObjectWhileItLivesAndThePrintedLineNamesIt) {
  SceneObject& player = CreateObject("Player");
  Stats& stats = player.AddComponent<Stats>();
  // The context may be passed as a pointer, a Ref or a plain reference. It comes before the format
  // and uses up no placeholder.
  Log::Info(&player, "plain {}", 1);
  Log::Warning(Ref<Stats>(stats), "Stat {} not present", "hp");
  Log::Error(stats, "broken");
  Log::Info("none");
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));

  const std::vector<LogLine>& lines = log.lines();
  // Taking the errors does not remove their lines, so all four are still here.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (LogLine{LogLevel::Info, "plain 1", Ref<Object>(player)}));
  EXPECT_EQ(lines[1], (LogLine{LogLevel::Warning, "Stat hp not present", Ref<Object>(stats)}));
  EXPECT_EQ(lines[2].context, Ref<Object>(stats));
  EXPECT_FALSE(lines[3].context);
  EXPECT_EQ(lines[1].PrintedText(), "Stat hp not present (context: Player (Stats))");
  EXPECT_EQ(lines[3].PrintedText(), "none");

  // Destroying the object takes its component along, so the context of the component's line goes
  // absent and the printed suffix disappears with it.
  Destroy(Ref<Object>(player));
  runtime.Step();
  EXPECT_FALSE(lines[1].context);
  EXPECT_EQ(lines[1].PrintedText(), "Stat hp not present");
}

}  // namespace
}  // namespace engine::testing
