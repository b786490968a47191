// A baked navigation mesh as it lies on disk: the names of its areas and its polygons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvale {

// A set of navigation areas, one bit for each. A polygon can lie in several areas at once.
using AreaMask = std::uint16_t;

// A polygon's mask doubles as its cost class, and there are only 63 of those.
inline constexpr int kMaxAreas = 5;
inline constexpr AreaMask kAllAreas = (1 << kMaxAreas) - 1;

struct NavMeshData {
  std::vector<std::string> areas;  // In the order of their bits.
  std::vector<unsigned char> tile;

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(areas, tile);
  }
};

}  // namespace Quorvale
