// Arbitrary text as every record the save manager and its participants read from the store: the
// profile index, the profile's key list and scenes record, a remembered transform and active
// state, the language. Then the profile is loaded, saved and loaded again: nothing may crash,
// every load must reach its end, and each record the save writes must read back as written.
// A new save participant adds its record's key here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/preferences.h"
#include "fuzz/fuzz_input.h"
#include "scripting/core/localization/localization_manager.h"
#include "scripting/core/remember_active.h"
#include "scripting/core/remember_transform.h"
#include "scripting/core/save_load_manager.h"
#include "scripting/core/save_store.h"

namespace {

using Velmora::Core::SaveLoadManager;

constexpr std::array<std::string_view, 6> kStoredKeys{
    "gamedata:profiles", "gamedata:01:key-references", "gamedata:01:scenes-data",
    "gamedata:01:crate", "gamedata:01:door",           "gamedata:01:localization",
};

void BuildYard(engine::Scene& scene) {
  scene.CreateObject("Crate").AddComponent<Velmora::Core::RememberTransform>().gid = "crate";
  scene.CreateObject("Door").AddComponent<Velmora::Core::RememberActive>().gid = "door";
}

// The records a save writes, with their types.
std::array<std::pair<std::string_view, const Velmora::Core::SaveDataType&>, 4> WrittenRecords() {
  using Velmora::Core::SaveDataType;
  return {
      {{"gamedata:01:scenes-data", SaveDataType::Of<Velmora::Core::ScenesData>()},
       {"gamedata:01:crate", SaveDataType::Of<Velmora::Core::RememberTransform::Memory>()},
       {"gamedata:01:door", SaveDataType::Of<Velmora::Core::RememberActive::Memory>()},
       {"gamedata:01:localization", SaveDataType::Of<Velmora::Localization::LocalizationManager::SavedLanguage>()}}};
}

// Each saved scene takes a frame: the text bounds how many it can name.
void LoadToItsEnd(engine::Runtime& runtime, std::size_t frames) {
  SaveLoadManager::Instance()->Load(1);
  for (std::size_t frame = 0; frame < frames && SaveLoadManager::IsLoading(); ++frame) runtime.Step();
  if (SaveLoadManager::IsLoading()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);
  engine::LogCapture quiet;
  engine::Runtime runtime;
  for (const std::string_view key : kStoredKeys) engine::Preferences::SetString(key, text);
  engine::SceneManager::AddToBuildList("Yard", BuildYard);
  engine::SceneManager::LoadScene("Yard");
  runtime.StepFrames(2);
  Velmora::Localization::LocalizationManager::Instance()->WakeUp();

  LoadToItsEnd(runtime, size + 8);
  SaveLoadManager::Instance()->Save(1);
  for (const auto& [key, type] : WrittenRecords()) {
    const std::string json = engine::Preferences::GetString(key);
    if (!json.empty() && type.Read(json).ToJson() != json) __builtin_trap();
  }
  LoadToItsEnd(runtime, size + 8);
  return 0;
}
