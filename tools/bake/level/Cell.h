// Everything that has been built in one room, in world space.
#pragma once

#include <map>
#include <span>

#include "bake/common/Shape.h"
#include "bake/level/Plan.h"

namespace Quorvale::Bake {

struct Lamp {
  Vec3 position;
  Color color{1};
  float intensity = 1;
  float range = 5;
  float size = 0.15F;  // The larger, the softer its shadows.
  float glow = 0;
  Vec3 direction;  // Zero for a lamp that shines all round.
  float angle = 0;
  std::string circuit;
};

// A named pose that scenes place their objects at.
struct Mark {
  std::string name;
  Vec3 position;
  float yaw = 0;
};

// Geometry merged by material.
class Batch {
 public:
  void Add(const Covering& covering, Shape shape);
  ModelData ToModel() const;

 private:
  std::map<std::string, Shape> shapes_;
};

struct Cell {
  Batch shell;  // Flat architecture, which gets a light map.
  Batch props;  // The rest, which is lit at its vertices.
  Shape collision;
  std::vector<Bounds> obstacles;  // Where nobody can stand.
  std::vector<Lamp> lamps;
  std::vector<Mark> marks;

  void AddSolid(const Covering& covering, const Shape& shape);
  void AddObstacle(const Bounds& box, const Mat4& placement = {});
};

// Flat shapes, textured by their place in the world so that neighbours join without a seam.
Shape Quad(const std::array<Vec3, 4>& corners, const Vec3& normal);
// The side of a block that faces along an axis, less whatever lies inside the holes.
Shape Face(const Bounds& block, const Vec3& normal, std::span<const Bounds> holes = {});

// A length of timber or steel with worn, bevelled edges.
Shape Bar(const Bounds& block, float bevel = 0.008F);
Shape Rod(const Vec3& from, const Vec3& to, float radius, int sides = 6);

inline const Covering kDarkIron{"ironwork", {0.3F, 0.31F, 0.3F, 1}};

}  // namespace Quorvale::Bake
