#pragma once

#include <cstdint>

namespace SolvaneGames {

// The device settings the profile holds: sound toggles, volume settings (slider values 0 to 1)
// and their levels in decibels, stick sensitivities and inversions, camera style and view
// distance. They live in the device's local preferences, never in the backend record.
struct PlayerDeviceSettings {
  float masterVolumeSetting = 1.0f;
  bool enableActionSound = true;
  float actionVolumeSetting = 0.9f;
  bool enableAmbientSound = true;
  float ambientVolumeSetting = 0.9f;
  bool enableCasinoSound = true;
  float casinoVolumeSetting = 0.8f;
  bool enableMusic = true;
  float musicVolumeSetting = 0.8f;
  bool enableUISound = true;
  float uiVolumeSetting = 0.8f;

  // Levels start at 0 dB and change only through the volume setters.
  float masterVolume = 0.0f;
  float actionVolume = 0.0f;
  float ambientVolume = 0.0f;
  float casinoVolume = 0.0f;
  float musicVolume = 0.0f;
  float uiVolume = 0.0f;

  float leftHorizontalSensitivity = 1.0f;
  float leftVerticalSensitivity = 1.0f;
  bool invertLeftVertical = false;
  float leftTouchSensitivity = 0.5f;
  float rightHorizontalSensitivity = 1.0f;
  float rightVerticalSensitivity = 1.0f;
  bool invertRightVertical = false;
  float rightTouchSensitivity = 0.5f;
  std::int32_t cameraStyle = 0;
  float viewDistance = 500.0f;
};

}  // namespace SolvaneGames
