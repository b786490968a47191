// Gives every place of a cell at which light is measured a texel in the cell's light picture, and
// orders the cell's triangles for drawing.
#pragma once

#include <utility>
#include <vector>

#include "bake/light/UnlitLevel.h"

namespace Quorvale::Bake {

struct LightSample {
  enum class Kind { Unused, Shell, Prop, Probe };

  Kind kind = Kind::Unused;
  Vec3 position;
  Vec3 normal;
  bool doubleSided = false;
};

struct CellLayout {
  LevelCell cell;  // Complete but for its layers and lamps.
  int width = 0;
  std::vector<LightSample> samples;        // One for each texel, in whole rows.
  std::vector<std::pair<int, int>> links;  // Neighbouring samples, which may share their light.

  CellLayout() = default;
  CellLayout(const UnlitLevel& level, const UnlitLevel::Cell& source);

  int SampleAt(const Vec2& texel) const {
    return static_cast<int>(texel.y) * width + static_cast<int>(texel.x);
  }
};

}  // namespace Quorvale::Bake
