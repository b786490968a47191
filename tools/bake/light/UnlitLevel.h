// What the light bake starts from: the cells, portals and lamps listed in "levels/<name>.yaml",
// and what it needs to know of their materials.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/LevelData.h"

namespace Quorvale::Bake {

struct UnlitLevel {
  struct Cell {
    std::string name;
    Bounds bounds;
    Vec3 ambient;
    float grime = 1;
    ModelData shell;  // Gets a lightmap.
    ModelData props;  // Lit at the vertices.
  };

  struct Portal : LevelPortal {
    bool door = false;  // Stops direct light, but lets bounced light through.
  };

  struct Lamp : LevelLamp {
    float range = 7;
    float size = 0.15F;
    Vec3 direction = -kUp;
    float angle = 360;
    bool fitted = true;  // Whatever glows close to it is its fitting.
  };

  struct Surface {
    Vec3 albedo{0.5F};
    bool blocksLight = true;
    bool glows = false;
    bool doubleSided = false;
  };

  std::vector<Cell> cells;
  std::vector<Portal> portals;
  std::vector<Lamp> lamps;
  std::vector<LevelCircuit> circuits{{"", true}};
  std::map<std::string, Surface> surfaces;  // By material.

  static UnlitLevel Load(const std::string& name);
};

}  // namespace Quorvale::Bake
