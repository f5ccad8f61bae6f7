/*
 * Loads resources from several folders and checks their order: folders as requested, and templates
 * before assets within each. Audio mixes a registered asset, a registered template and a text file
 * on disk, so the three sources meet in one result. A ResourceManager component then loads a
 * folder by itself and must log no error.
 */
#include "foundation/settings/resource_manager.h"

#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "tests/foundation/foundation_test.h"
#include "tests/support/temp_folder.h"

namespace foundation_testing {
namespace {

class Playlist : public engine::DataAsset {};

// A loaded resource by its name.
std::string NameOf(const ResourceManager::LoadedResource& resource) {
  // The variant holds either a template reference or a shared asset; std::get below throws if it
  // is neither.
  if (const auto* object = std::get_if<engine::Ref<engine::SceneObject>>(&resource)) return (*object)->name();
  return std::get<std::shared_ptr<engine::DataAsset>>(resource)->name;
}

TEST_F(FoundationTest, ResourceFoldersLoadFolderByFolderTemplatesBeforeAssets) {
  test_support::TempFolder files;
  std::filesystem::create_directories(files.path() / "Audio");
  std::ofstream(files.path() / "Audio" / "readme.txt") << "notes";
  engine::Resources::SetFolder(files.path());
  engine::Resources::RegisterAsset("Audio/Menu", [] { return std::make_shared<Playlist>(); });
  engine::Resources::RegisterTemplate("Audio/Speaker", [](engine::SceneObject&) {});
  engine::Resources::RegisterTemplate("Effects/Spark", [](engine::SceneObject&) {});

  std::vector<std::string> names;
  // Effects comes first though it was registered last. The unknown folder adds nothing, so the
  // total is 1 + 3 = 4.
  for (const auto& resource : ResourceManager::LoadResources({"Effects", "Audio", "Nothing"})) {
    names.push_back(NameOf(resource));
  }
  EXPECT_EQ(names.size(), 4u);
  // Stops the case before begin() + 2 could run past a shorter list.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "Spark");
  EXPECT_EQ(names[1], "Speaker");
  EXPECT_EQ(std::vector<std::string>(names.begin() + 2, names.end()), (std::vector<std::string>{"Menu", "readme"}));

  engine::SceneObject& object = engine::CreateObject("_Resources");
  // The folder paths have to be set before activation, as the component reads them when it loads.
  object.SetActive(false);
  object.AddComponent<ResourceManager>().resourceFolderPaths = {"Effects"};
  object.SetActive(true);
  runtime.Step();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace foundation_testing
