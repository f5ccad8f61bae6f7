#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace Velmora::Core {

// The base of saved scene components: a persistent identifier, made when the component is
// created only when `gid` is empty, so one that the scene stored stays.
class GlobalID : public engine::Behaviour {
 public:
  static constexpr int GUID_LENGTH = 16;

  // 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
  std::string gid;
  bool exitingApplication = false;

  const std::string& GetID() const { return gid; }

  void Awake() override;
  void OnApplicationQuit() override { exitingApplication = true; }

 protected:
  GlobalID() = default;
  GlobalID(const GlobalID&) = default;

  // Whether the game plays on (not quitting).
  bool IsPlaying() const;
};

}  // namespace Velmora::Core
