// The preference keys and limits that the home scene's settings and the pause menu share.
#pragma once

#include <array>

namespace Quorvale::StoredSettings {

inline constexpr const char* kCharacter = "SelectedCharacterIndex";

inline constexpr const char* kQuality = "QualityValue";
inline constexpr int kDefaultQuality = 1;

inline constexpr const char* kEnviroStyle = "EnviroStyle";
inline constexpr int kDefaultEnviroStyle = 1;

inline constexpr const char* kOverallVolume = "OverallVolume";
// In decibels. The mixer's parameters have the same names.
inline constexpr std::array kMixerVolumes{"Game Music Volume", "VFX Volume", "SFX Volume",
                                          "Voice Over Volume"};

inline constexpr const char* kCameraSensitivity = "CameraSensitivity";
inline constexpr float kCameraSensitivityDefault = 1;
inline constexpr float kCameraSensitivityMin = 0.1F;
inline constexpr float kCameraSensitivityMax = 2;

}  // namespace Quorvale::StoredSettings
