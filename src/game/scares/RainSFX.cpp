/*
 * Polls on a slow loop whether there is a roof over the player and retunes the rain to match. Out
 * in the open it puts back the pitch and volume the source had at the start. Under cover it turns
 * the player's depth below this object into a row of AllRanges, eases the rain towards that row
 * and gives the thunder the row of the same number. The floor query shares that lookup.
 */
#include "game/scares/RainSFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "engine/scene/World.h"
#include "game/scares/ThunderManager.h"

namespace Quorvale {
namespace {

constexpr float kScanSeconds = 2;
constexpr float kEaseSeconds = 1;
constexpr float kShelterRadius = 1;
constexpr float kShelterReach = 20;

}  // namespace

QUORVALE_COMPONENT(RainSFX);

void RangeAndPitch::Describe(Description<RangeAndPitch>& type) {
  type.Field("Distance", &RangeAndPitch::Distance);
  type.Field("Pitch", &RangeAndPitch::Pitch);
  type.Field("Volume", &RangeAndPitch::Volume);
}

void RainSFX::Describe(Description<RainSFX>& type) {
  type.Field("isRunning", &RainSFX::isRunning);
  type.Field("AllRanges", &RainSFX::AllRanges);
  type.Field("AllRangesForLightNing", &RainSFX::AllRangesForLightNing);
}

void RainSFX::Validate() {
  // Muffle uses a row number found in AllRanges to index this table, where at() would throw if it
  // were shorter.
  if (isRunning && AllRangesForLightNing.size() < AllRanges.size()) {
    throw ContentError("AllRangesForLightNing needs a row for each row of AllRanges");
  }
}

void RainSFX::Awake() {
  Instance = this;
  player_ = FindWithTag("Player");
  rain_ = Object().Get<AudioSource>();
}

void RainSFX::Start() {
  // Scan reads the source at once, so it must not run without one.
  if (rain_) StartRoutine(Scan());
}

int RainSFX::WhichFloorObjectIs(const SceneObject& object) const {
  return RowAt(DepthOf(object)).value_or(0);
}

bool RainSFX::IsPlayerUnderShelter() const {
  return Service<Physics>()
      .SphereCast(player_->Position(), kShelterRadius, kUp, kShelterReach,
                  {.layers = LayerMask::All()})
      .has_value();
}

float RainSFX::DepthOf(const SceneObject& object) const {
  return Object().Position().y - object.Position().y;
}

std::optional<int> RainSFX::RowAt(float depth) const {
  // Takes the first match, so the rows must rise by Distance. With 3, 6 and 9, a depth of 3 gives
  // row 1 and a depth of 9 gives none.
  const auto row = std::ranges::find_if(
      AllRanges, [depth](const RangeAndPitch& range) { return depth < range.Distance; });
  if (row == AllRanges.end()) return std::nullopt;
  return static_cast<int>(row - AllRanges.begin());
}

Routine RainSFX::Scan() {
  const float openPitch = rain_->pitch;
  const float openVolume = rain_->volume;
  // The wait sits in the loop header, so continue still passes through it and an idle scan does
  // not spin.
  for (float lastDepth = 0;; co_await RealSeconds(kScanSeconds)) {
    if (!isRunning) continue;
    if (!IsPlayerUnderShelter()) {
      rain_->pitch = openPitch;
      rain_->volume = openVolume;
    } else if (DepthOf(*player_) != lastDepth) {
      lastDepth = DepthOf(*player_);
      // Deeper than the last row, the sound stays as it was.
      if (const std::optional<int> row = RowAt(lastDepth)) Muffle(*row);
    }
  }
}

void RainSFX::Muffle(int row) {
  // Read from the source now, so an ease that replaces a running one goes on without a jump.
  const RangeAndPitch from{.Pitch = rain_->pitch, .Volume = rain_->volume};
  Restart(easing_, Ease(kEaseSeconds, Clock::Game, [this, from, to = AllRanges[row]](float t) {
            rain_->pitch = Lerp(from.Pitch, to.Pitch, t);
            rain_->volume = Lerp(from.Volume, to.Volume, t);
          }));

  if (const ThunderManager* storm = Object().GetInParents<ThunderManager>()) {
    const Ref<AudioSource> thunder = storm->audioSource;
    thunder->pitch = AllRangesForLightNing.at(row).Pitch;
    thunder->volume = AllRangesForLightNing.at(row).Volume;
  }
}

}  // namespace Quorvale
