#pragma once

#include <string>

#include "scripting/core/global_id.h"
#include "scripting/core/i_game_save.h"

namespace Velmora::Core {

// A scene component whose object's state is saved under its identifier: it registers with the
// save manager when it starts (priority 50) and, when destroyed, leaves its last state with it.
class RememberBase : public GlobalID, public IGameSave {
 public:
  bool isDestroyed = false;

  std::string GetUniqueName() override { return gid; }

  void Start() override;
  void OnDestroy() override;

 protected:
  RememberBase() = default;
  RememberBase(const RememberBase&) = default;

  // Between the capture of the state it had and the last word it leaves with its registration.
  virtual void OnRememberDestroyed() {}
};

}  // namespace Velmora::Core
