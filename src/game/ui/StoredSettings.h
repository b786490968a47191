// The preference keys and limits that the home scene's settings and the pause menu share, and the
// one table of every setting stored as a float.
#pragma once

#include <array>
#include <string_view>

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

// The factor on all look input, set on the kit's settings screen.
inline constexpr const char* kMouseSensitivity = "MouseSensivity";

// A setting kept as a float: the value it has until one is chosen, and the range that its slider
// can produce.
struct StoredFloat {
  std::string_view key;
  float usual;
  float least;
  float most;
};

// Every float the game stores.
const std::array<StoredFloat, 7>& StoredFloats();

// The value stored under a key of the table. One that is missing, of another type, or that its
// slider could never have produced (a file edited by hand or damaged) reads as the usual value, or
// as `whenMissing` where a screen has a usual value of its own.
float ReadFloat(std::string_view key);
float ReadFloat(std::string_view key, float whenMissing);

}  // namespace Quorvale::StoredSettings
