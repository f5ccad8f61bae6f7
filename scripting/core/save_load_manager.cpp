#include "scripting/core/save_load_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/call_game_code.h"
#include "engine/core/scene.h"
#include "engine/core/startup_hook.h"
#include "scripting/core/database_general.h"
#include "scripting/core/save_store.h"

namespace Velmora::Core {

namespace {
// Made before the first scene, so that every participant of that scene finds it with its index read.
const engine::StartupHook kMakeSaveManager("save manager", [] {
  if (const engine::Ref<SaveLoadManager> manager = SaveLoadManager::Instance()) manager->WakeUp();
});
}  // namespace

SaveLoadManager::NonSerializableException::NonSerializableException(const std::string& typeName)
    : std::runtime_error(fmt::format("Unable to serialize: {0}. Give it Fields()", typeName)) {}

void SaveLoadManager::OnCreate() {
  savesData_.emplace();
  scenesData_.ResetData();
  engine::SceneManager::sceneLoaded.Add(*this, &SaveLoadManager::OnSceneLoaded);
  engine::SceneManager::sceneUnloaded.Add(*this, &SaveLoadManager::OnSceneUnloaded);
}

void SaveLoadManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
  ++scenesLoaded_;
  scenesData_.Add(scene.name(), mode);
}

void SaveLoadManager::OnSceneUnloaded(engine::Scene scene) { scenesData_.Remove(scene.name()); }

void SaveLoadManager::Register(engine::Object& owner, IGameSave& gameSave, int priority, bool limitOnLoad) {
  const std::string name = gameSave.GetUniqueName();
  std::erase_if(storage_, [](const Storage& entry) { return !entry.live() && !entry.retired; });
  const auto same =
      std::find_if(storage_.begin(), storage_.end(), [&](const Storage& entry) { return entry.name == name; });
  Storage entry{owner, &gameSave, priority, name, std::nullopt};
  if (same != storage_.end()) {
    *same = std::move(entry);
  } else {
    storage_.push_back(std::move(entry));
  }
  if (limitOnLoad) return;
  // One that comes back after its destruction (a scene reload, say) gets the state it had.
  if (const auto captured = data_.find(name); captured != data_.end()) {
    const SaveRecord record = captured->second;
    gameSave.OnLoad(record);
    return;
  }
  if (IsProfileLoaded()) LoadItem(gameSave, ActiveProfile());
}

SaveLoadManager::Storage* SaveLoadManager::Find(const IGameSave& gameSave) {
  const auto found =
      std::find_if(storage_.begin(), storage_.end(), [&](const Storage& entry) { return entry.target == &gameSave; });
  return found != storage_.end() ? &*found : nullptr;
}

void SaveLoadManager::OnDestroyIGameSave(IGameSave& gameSave) {
  if (isExiting()) return;
  // The scenes a load replaces go before their records are read: their state is no one's to keep,
  // unless the load reloads the profile already loaded.
  if (IsLoading() && !(IsProfileLoaded() && ActiveProfile() == LoadedProfile())) return;
  SaveRecord record = gameSave.GetSaveData();
  if (record.IsNone()) {
    data_.erase(gameSave.GetUniqueName());
  } else {
    data_.insert_or_assign(gameSave.GetUniqueName(), std::move(record));
  }
}

void SaveLoadManager::Retire(IGameSave& gameSave) {
  if (isExiting()) return;
  Storage* entry = Find(gameSave);
  if (entry == nullptr) return;
  SaveRecord record = gameSave.GetSaveData();
  if (record.IsNone()) {
    entry->retired.reset();
  } else {
    entry->retired = std::move(record);
  }
}

void SaveLoadManager::Save(int profile) {
  // Every record is asked for and checked before anything changes, so a record without a JSON
  // form leaves the store, the index and the captured records as they were.
  std::erase_if(storage_, [](const Storage& entry) { return !entry.live() && !entry.retired; });
  const std::vector<Storage> participants = storage_;
  std::vector<std::pair<std::string, SaveRecord>> records;
  for (const Storage& entry : participants) {
    IGameSave* target = entry.live();
    SaveRecord record = target != nullptr ? target->GetSaveData() : *entry.retired;
    if (record.IsNone()) continue;
    if (!record.type()->serializable()) throw NonSerializableException(record.type()->name());
    records.emplace_back(entry.name, std::move(record));
  }

  savesData_->OnSave(profile);
  onSave.Raise(profile);
  SetCurrentProfile(profile);
  if (DatabaseGeneral::Load()->saveScenes) data_.insert_or_assign(std::string(ScenesData::kUniqueName), scenesData_);
  for (auto& [name, record] : records) data_.insert_or_assign(name, std::move(record));

  std::vector<std::pair<std::string, std::string>> written;
  for (const auto& [name, record] : data_) written.emplace_back(StoreKey(profile, name), record.ToJson());
  IDataProvider& store = SaveStore();
  std::vector<std::string> keys;
  for (const auto& [key, json] : written) {
    store.SetString(key, json);
    keys.push_back(key);
  }
  keysData_.Update(profile, keys);
}

void SaveLoadManager::Load(int profile, std::function<void()> callback) {
  SetCurrentProfile(profile);
  isLoading_ = true;
  loadedProfile_ = profile;
  data_.clear();
  std::stable_sort(storage_.begin(), storage_.end(),
                   [](const Storage& a, const Storage& b) { return a.priority < b.priority; });
  StartRoutine(LoadRoutine(profile, std::move(callback)));
}

engine::Routine SaveLoadManager::LoadRoutine(int profile, std::function<void()> callback) {
  if (DatabaseGeneral::Load()->saveScenes) {
    const std::optional<SaveRecord> scenes =
        ReadStoredRecord(StoreKey(profile, ScenesData::kUniqueName), SaveDataType::Of<ScenesData>());
    if (scenes) co_await ReloadScenes(*scenes->As<ScenesData>());
  }

  // Participants may register or go while others load: the walk is over the registrations of now,
  // and each is asked whether it still lives when its turn comes.
  std::erase_if(storage_, [](const Storage& entry) { return !entry.live(); });
  const std::vector<Storage> participants = storage_;
  for (const Storage& entry : participants) {
    IGameSave* target = entry.live();
    if (target == nullptr) continue;
    engine::CallGameCode("Loading a saved record", entry.owner.get(), [&] {
      target->ResetData();
      LoadItem(*target, profile);
    });
  }

  isLoading_ = false;
  isProfileLoaded_ = true;
  if (callback) callback();
  onLoad.Raise(profile);
}

engine::Routine SaveLoadManager::ReloadScenes(ScenesData saved) {
  co_await LoadSceneAndWait(saved.mainScene, engine::LoadSceneMode::Single);
  for (const std::string& scene : saved.additiveScenes)
    co_await LoadSceneAndWait(scene, engine::LoadSceneMode::Additive);
  scenesData_ = std::move(saved);
}

engine::Routine SaveLoadManager::LoadSceneAndWait(std::string name, engine::LoadSceneMode mode) {
  // A load asked between frames takes effect with the next one, as does one asked inside a frame:
  // waiting for it to have happened keeps one scene per frame either way.
  const int loadedBefore = scenesLoaded_;
  const std::function<bool()> loaded = [this, loadedBefore] { return scenesLoaded_ > loadedBefore; };
  if (engine::SceneManager::LoadScene(name, mode)) {
    co_await engine::Until(loaded);
  } else {
    co_await engine::NextFrame();
  }
}

void SaveLoadManager::LoadItem(IGameSave& gameSave, int profile) {
  if (const std::optional<SaveRecord> record =
          ReadStoredRecord(StoreKey(profile, gameSave.GetUniqueName()), gameSave.GetSaveDataType())) {
    gameSave.OnLoad(*record);
  }
}

void SaveLoadManager::LoadLast(std::function<void()> callback) {
  const int last = savesData_->GetLastSave();
  if (last < 0) return;
  Load(last, std::move(callback));
}

void SaveLoadManager::SetCurrentProfile(int profile) {
  const int previous = std::exchange(activeProfile_.get(), profile);
  if (previous != profile) eventOnChangeProfile.Raise(previous, profile);
}

void SaveLoadManager::DeleteProfile(int profile) {
  keysData_.Delete(profile);
  // Rewritten at once: a deleted profile must not come back after a restart without its records.
  savesData_->Delete(profile);
  if (profile != ActiveProfile()) return;
  data_.clear();
  storage_.clear();
}

}  // namespace Velmora::Core
