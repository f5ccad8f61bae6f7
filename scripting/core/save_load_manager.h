#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/static_reset.h"
#include "scripting/core/i_game_save.h"
#include "scripting/core/keys_data.h"
#include "scripting/core/saves_data.h"
#include "scripting/core/scenes_data.h"
#include "scripting/core/singleton.h"

namespace Velmora::Core {

// Saves game state into numbered profiles of the data provider and loads it back. Participants
// register with a priority; a save writes each one's record under "gamedata:{profile:D2}:{name}"
// and a load reloads the saved scenes one per frame, then resets and loads the participants in
// ascending priority. It is made before the first scene (a start-up hook) and lives for the run.
class SaveLoadManager final : public Singleton<SaveLoadManager> {
  ENGINE_COMPONENT(SaveLoadManager)

 public:
  static constexpr std::string_view STORE_KEYFMT = "gamedata:{0:D2}:{1}";
  struct Priority {
    static constexpr int High = 0;
    static constexpr int Normal = 50;
    static constexpr int Low = 100;
  };

  // A record without a JSON form: the save it was met in writes nothing.
  class NonSerializableException : public std::runtime_error {
   public:
    explicit NonSerializableException(const std::string& typeName);
  };

  static bool IsLoading() { return isLoading_.get(); }
  static bool IsProfileLoaded() { return isProfileLoaded_.get(); }
  static int ActiveProfile() { return activeProfile_.get(); }
  static int LoadedProfile() { return loadedProfile_.get(); }

  // Registers a participant (a component or manager). One of the same unique name is replaced,
  // with its priority. Unless limitOnLoad, a record captured under its name is handed to it at
  // once, else, once a profile has been loaded, its stored record.
  template <class T>
  requires std::derived_from<T, IGameSave> && std::derived_from<T, engine::Object>
  void Initialize(T& gameSave, int priority, bool limitOnLoad) { Register(gameSave, gameSave, priority, limitOnLoad); }
  // A participant being destroyed: its state now is kept for one that registers under its name
  // later, and (see Retire) written by the saves to come.
  void OnDestroyIGameSave(IGameSave& gameSave);
  // A destroyed participant's last word: its registration keeps what it answers now and writes
  // that in its place until one of the same name registers. Its object is never called again.
  void Retire(IGameSave& gameSave);

  // Checks every record first: a NonSerializableException leaves everything as it was.
  void Save(int profile);
  void Load(int profile, std::function<void()> callback = {});
  // The profile saved last; nothing happens (no callback) when none was saved.
  void LoadLast(std::function<void()> callback = {});

  void SetCurrentProfile(int profile);
  int GetCurrentProfile() const { return ActiveProfile(); }
  // Removes the profile's records and its index entry at once; deleting the active profile also
  // forgets every registration and captured record (participants register again).
  void DeleteProfile(int profile);
  int GetSavesCount() const { return savesData_->GetSavesCount(); }
  std::optional<SavesData::Profile> GetProfileInfo(int profile) const { return savesData_->GetProfileInfo(profile); }

  // At the start of every save, with the profile (the index has dated it already).
  engine::Event<int> onSave;
  // At the end of every load, with the profile.
  engine::Event<int> onLoad;
  // The active profile changed: (previous, new).
  engine::Event<int, int> eventOnChangeProfile;

 protected:
  void OnCreate() override;

 private:
  // A registration: the target is called only while its owner lives.
  struct Storage {
    engine::Ref<engine::Object> owner;
    IGameSave* target = nullptr;
    int priority = Priority::Normal;
    std::string name;
    // What a destroyed target answered last (Retire).
    std::optional<SaveRecord> retired;

    IGameSave* live() const { return owner ? target : nullptr; }
  };

  void Register(engine::Object& owner, IGameSave& gameSave, int priority, bool limitOnLoad);
  Storage* Find(const IGameSave& gameSave);
  void LoadItem(IGameSave& gameSave, int profile);
  engine::Routine LoadRoutine(int profile, std::function<void()> callback);
  engine::Routine ReloadScenes(ScenesData saved);
  engine::Routine LoadSceneAndWait(std::string name, engine::LoadSceneMode mode);
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void OnSceneUnloaded(engine::Scene scene);

  std::optional<SavesData> savesData_;
  ScenesData scenesData_;
  KeysData keysData_;
  std::vector<Storage> storage_;
  std::map<std::string, SaveRecord, std::less<>> data_;
  int scenesLoaded_ = 0;

  static inline engine::Resettable<bool> isLoading_{false};
  static inline engine::Resettable<bool> isProfileLoaded_{false};
  static inline engine::Resettable<int> activeProfile_{0};
  static inline engine::Resettable<int> loadedProfile_{0};
};

}  // namespace Velmora::Core
