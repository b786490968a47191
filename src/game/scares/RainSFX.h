// Muffles the rain and the thunder by how deep under the roof the player is. Its table of depths
// is also what numbers the floors, from the top one down.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioSource;

struct RangeAndPitch {
  static void Describe(Description<RangeAndPitch>& type);

  float Distance = 0;  // The row is for depths below this.
  float Pitch = 0;
  float Volume = 0;
};

class RainSFX : public Component {
 public:
  static inline Ref<RainSFX> Instance;

  static void Describe(Description<RainSFX>& type);

  void Validate() override;
  void Awake() override;
  void Start() override;

  // 0 for an object deeper than every row.
  int WhichFloorObjectIs(const SceneObject& object) const;
  bool IsPlayerUnderShelter() const;

  bool isRunning = false;
  std::vector<RangeAndPitch> AllRanges;
  std::vector<RangeAndPitch> AllRangesForLightNing;

 private:
  float DepthOf(const SceneObject& object) const;
  std::optional<int> RowAt(float depth) const;
  Routine Scan();
  void Muffle(int row);

  Ref<SceneObject> player_;
  Ref<AudioSource> rain_;
  RoutineHandle easing_;
};

}  // namespace Quorvale
