// The grade and screen effects of the finished picture, from "profiles/<name>.yaml".
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace Quorvale {

struct PostProfile {
  Vec3 filter{1};
  Vec3 shadows{1};  // Multiplies the dark parts, as `highlights` does the bright.
  Vec3 highlights{1};
  float saturation = 1;
  float contrast = 0;
  float gamma = 0;  // Above 0 lifts the middle tones.
  float vignette = 0;
  float grain = 0;
  float bloom = 0;  // From quality 1 up.

  static PostProfile Load(const std::string& name);
};

// What the game switches on over any profile, to show that the player is unwell.
struct PostEffects {
  struct DepthOfField {
    bool active = false;
    float focusDistance = 2;
  };
  struct Effect {
    bool active = false;
    float intensity = 1;
  };

  DepthOfField depthOfField;
  Effect chromaticAberration;
  Effect splitToning;
  Effect filmGrain;
};

}  // namespace Quorvale
