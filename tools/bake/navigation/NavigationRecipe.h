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

// A box whose floor belongs to these areas only. With no areas it is cut out of the mesh.
struct AreaVolume {
  Bounds bounds;
  AreaMask areas = 0;
};

// Something solid that the scene stands at a mark, and that the level's collision therefore lacks.
struct Fixture {
  std::string marks;  // A name, or a pattern such as "Locker spot *".
  Bounds box;         // In the mark's own space.
};

struct NavigationRecipe {
  std::vector<std::string> areas;  // The floor belongs to them all unless a volume says otherwise.
  std::vector<Vec3> seeds;         // Only floor that can be walked to from one of these is kept.
  std::vector<AreaVolume> volumes;
  std::vector<Fixture> fixtures;  // A mark takes the first that fits its name.

  static NavigationRecipe Read(const Data& data);

  // The fixtures' boxes in the world, given the list of the level's marks.
  std::vector<Bounds> PlaceFixtures(const Data& marks) const;
  AreaMask EveryArea() const { return static_cast<AreaMask>((1 << areas.size()) - 1); }
};

}  // namespace Quorvale::Bake
