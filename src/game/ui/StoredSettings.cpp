/*
 * Reads float settings from the preferences by way of a table that gives each key its usual value
 * and range. Both forms of ReadFloat look the key up before they return anything, and the shorter
 * one only hands the table's usual value to the longer one, which does the checking.
 */
#include "game/ui/StoredSettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"

namespace Quorvale::StoredSettings {
namespace {

// The ranges of the level sliders, in decibels, and of the kit's look slider.
constexpr float kQuietestLevel = -60;
constexpr float kLoudestLevel = 0;
constexpr float kMouseSensitivityMin = 0.2F;
constexpr float kMouseSensitivityMax = 2;

// A key outside the table is a mistake in the code rather than in the stored data, so it throws
// instead of falling back.
const StoredFloat& Find(std::string_view key) {
  const auto& table = StoredFloats();
  const auto* entry = std::ranges::find(table, key, &StoredFloat::key);
  if (entry == table.end()) throw std::logic_error("no stored float " + std::string(key));
  return *entry;
}

}  // namespace

const std::array<StoredFloat, 7>& StoredFloats() {
  // Built on the first call. The volumes pair with their mixer groups by position, so the order of
  // kMixerVolumes must match.
  static const std::array<StoredFloat, 7> table{{
      {kOverallVolume, 1, 0, 1},
      {kMixerVolumes[0], Audio::UsualVolume(MixerGroup::Music), kQuietestLevel, kLoudestLevel},
      {kMixerVolumes[1], Audio::UsualVolume(MixerGroup::VFX), kQuietestLevel, kLoudestLevel},
      {kMixerVolumes[2], Audio::UsualVolume(MixerGroup::SFX), kQuietestLevel, kLoudestLevel},
      {kMixerVolumes[3], Audio::UsualVolume(MixerGroup::VoiceOver), kQuietestLevel, kLoudestLevel},
      {kCameraSensitivity, kCameraSensitivityDefault, kCameraSensitivityMin, kCameraSensitivityMax},
      {kMouseSensitivity, 1, kMouseSensitivityMin, kMouseSensitivityMax},
  }};
  return table;
}

float ReadFloat(std::string_view key) { return ReadFloat(key, Find(key).usual); }

float ReadFloat(std::string_view key, float whenMissing) {
  const StoredFloat& entry = Find(key);
  const float value = Service<Preferences>().GetFloat(key, whenMissing);
  // Written so that a value that is not a number fails it too.
  const bool producible = value >= entry.least && value <= entry.most;
  // A stored mouse sensitivity of 3 is above the limit of 2 and reads as 1. The fallback itself is
  // not held to the range.
  return producible ? value : whenMissing;
}

}  // namespace Quorvale::StoredSettings
