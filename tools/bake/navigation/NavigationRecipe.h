// What content/navigation/<level>.yaml says about the navigation mesh of a level.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/navigation/NavMeshData.h"

namespace Quorvale {
class Data;
}

namespace Quorvale::Bake {

// A box, or the upright cylinder inside it, whose floor belongs to these areas only. With no areas
// it is cut out of the mesh.
struct AreaVolume {
  Bounds bounds;
  bool round = false;
  AreaMask areas = 0;
};

struct NavigationRecipe {
  std::vector<std::string> areas;  // The floor belongs to them all unless a volume says otherwise.
  std::vector<Vec3> seeds;         // Only floor that can be walked to from one of these is kept.
  std::vector<AreaVolume> volumes;

  static NavigationRecipe Read(const Data& data);

  AreaMask EveryArea() const { return static_cast<AreaMask>((1 << areas.size()) - 1); }
};

}  // namespace Quorvale::Bake
