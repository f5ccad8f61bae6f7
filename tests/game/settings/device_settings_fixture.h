#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace game_test {

// The persistent manager object with the profile and its mixer, over preferences that live in
// memory for the test alone.
class DeviceSettingsTest : public test_support::EngineTest {
 protected:
  static constexpr std::string_view kParameters[] = {"AUDIO_VOLUME_MASTER",  "AUDIO_VOLUME_ACTION",
                                                     "AUDIO_VOLUME_AMBIENT", "AUDIO_VOLUME_SLOTS",
                                                     "AUDIO_VOLUME_MUSIC",   "AUDIO_VOLUME_UI"};

  DeviceSettingsTest() {
    engine::Preferences::Close();
    for (const std::string_view parameter : kParameters) mixer->ExposeParameter(std::string(parameter), 0.0f);
  }
  ~DeviceSettingsTest() override { engine::Preferences::Close(); }

  // A profile that loads the device settings stored so far as it comes up.
  SolvaneGames::PlayerInfo& CreateProfile() {
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    managers.SetActive(false);
    playerManager = &managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    auto& profile = managers.AddComponent<SolvaneGames::PlayerInfo>();
    profile.audioMixer = mixer;
    managers.SetActive(true);
    return profile;
  }

  float Decibels(std::string_view parameter) const {
    float decibels = 1.0f;
    EXPECT_TRUE(mixer->GetFloat(parameter, decibels)) << parameter;
    return decibels;
  }

  std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create("GameMixer");
  SolvaneGames::Managers::PlayerManager* playerManager = nullptr;
};

}  // namespace game_test
