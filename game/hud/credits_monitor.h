#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

namespace KORVEX::Messages {
class SystemMessages;
}
namespace SolvaneGames::Managers {
class GameManager;
class PlayerManager;
}  // namespace SolvaneGames::Managers

// The balance readout: each frame its labels show the player manager's balance ("N0"), and a rise
// during play (RUNNING or PAUSED) floats "+" and the gain from the pool of `gainsFlyTextPrefab`
// in the system message display's container, with a sound. The first reading never floats;
// without a pool nothing floats.
class CreditsMonitor : public engine::Behaviour {
  ENGINE_COMPONENT(CreditsMonitor)

 public:
  engine::Ref<engine::SceneObject> gainsFlyTextPrefab;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::RichTextLabel> richLabel;
  std::int32_t lastValue = 0;
  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager;
  engine::Ref<SolvaneGames::Managers::GameManager> gameManager;
  engine::Ref<KORVEX::Messages::SystemMessages> systemMessages;

  // Shows `value` in the labels.
  void UpdateDisplay(std::int32_t value);

  void Awake() override;
  void Update() override;

 private:
  bool DuringPlay() const;
  void FloatGain(std::int32_t gain);
};
