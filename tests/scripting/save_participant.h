#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/json_record.h"
#include "scripting/core/i_game_save.h"
#include "scripting/core/save_load_manager.h"

namespace scripting_test {

// A save participant that keeps one number and writes down, in a journal the test gives it, each
// reset and load it receives. When destroyed it leaves its state with the save manager.
class CounterKeeper final : public engine::Behaviour, public Velmora::Core::IGameSave {
  ENGINE_COMPONENT(CounterKeeper)

 public:
  struct Counter {
    int value = 0;
    static constexpr auto Fields() { return engine::JsonFields(engine::Field("value", &Counter::value)); }
  };

  std::string uniqueName = "counter";
  int value = 0;
  std::vector<std::string>* journal = nullptr;

  // Registers at once with the given priority.
  CounterKeeper& Registered(std::string name, int priority = Velmora::Core::SaveLoadManager::Priority::Normal) {
    uniqueName = std::move(name);
    Velmora::Core::SaveLoadManager::Instance()->Initialize(*this, priority, false);
    return *this;
  }

  std::string GetUniqueName() override { return uniqueName; }
  const Velmora::Core::SaveDataType& GetSaveDataType() override { return Velmora::Core::SaveDataType::Of<Counter>(); }
  Velmora::Core::SaveRecord GetSaveData() override { return Counter{value}; }
  void ResetData() override {
    value = 0;
    Note("reset ");
  }
  void OnLoad(const Velmora::Core::SaveRecord& record) override {
    if (const Counter* counter = record.As<Counter>()) value = counter->value;
    Note("load ");
  }
  void OnDestroy() override {
    if (const auto manager = Velmora::Core::SaveLoadManager::Instance()) {
      manager->OnDestroyIGameSave(*this);
      manager->Retire(*this);
    }
  }

 private:
  void Note(const std::string& what) {
    if (journal != nullptr) journal->push_back(what + uniqueName);
  }
};

}  // namespace scripting_test
