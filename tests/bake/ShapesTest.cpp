/*
 * Measures generated solids by their volume, and checks that noise repeats from one tile to the
 * next and that painting is clipped at a picture's edge.
 */
#include <gtest/gtest.h>

#include "bake/common/Noise.h"
#include "bake/common/Picture.h"
#include "bake/common/Shapes.h"

namespace Quorvale::Bake {
namespace {

// Comes out right only for a surface that is closed and faces outward everywhere.
float Volume(Shape shape) {
  // Away from the origin, a missing or inward face changes the sum of signed tetrahedra below; on
  // a closed surface the shift cancels out.
  shape.Move({3, 2, 1});
  float volume = 0;
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return shape.vertices[shape.indices[i + k]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutward) {
  // A 3 by 2 plate less a 1 by 1 notch has an area of 5, which makes 2.5 at a thickness of 0.5.
  const std::vector<Vec2> notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}};
  const std::vector<Vec3> elbow{{0, 0, 0}, {0, 2, 0}, {0, 2, 2}};
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}), 6},
      {"box with hubs", Box({1, 2, 3}, {.hubs = true}), 6},
      {"bevelled box", Box(Vec3(1), {.bevel = 0.1F}), 0.945F},
      {"mirrored box", Box({1, 2, 3}).Scale({-1, 1, 1}), 6},
      {"cylinder", Cylinder(1, 2, 64), 2 * kPi},
      {"ball", Ball({2, 2, 1}, 48), 2 * kPi / 3},
      {"bent tube", Tube(RoundCorners(elbow, 0.5F, 12), 0.2F, 48), 3.81F * kPi * 0.04F},
      {"concave clockwise plate", Extrusion(notched, 0.5F), 2.5F},
  };
  for (const auto& each : cases) {
    EXPECT_NEAR(Volume(each.shape), each.volume, each.volume / 100) << each.name;
  }
}

TEST(Shapes, NoiseTiles) {
  for (const Vec2& uv : {Vec2(0, 0.3F), Vec2(0.7F, 0.01F)}) {
    // The second period leads to negative coordinates, which have to wrap too.
    for (const Vec2& period : {Vec2(1, 0), Vec2(0, -1)}) {
      EXPECT_NEAR(Fbm(uv, {3, 5}, 4), Fbm(uv + period, {3, 5}, 4), 1e-4);
      EXPECT_EQ(Cells(uv, {3, 5}).id, Cells(uv + period, {3, 5}).id);
    }
  }
}

TEST(Picture, PaintingStopsAtTheEdgeAndKeepsItsColourOnAClearGround) {
  Picture picture(8, 8);
  picture.Ellipse({0, 4}, Vec2(3), {1, 0, 0, 0.5F});
  EXPECT_EQ(picture.At(0, 4), Color(1, 0, 0, 0.5F));
  // Seven pixels from the centre of an ellipse of radius 3, this would be painted only if the part
  // beyond the left edge wrapped round.
  EXPECT_EQ(picture.At(7, 4).a, 0);
}

}  // namespace
}  // namespace Quorvale::Bake
