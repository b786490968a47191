/*
 * Bakes a tiny level of two box rooms, then reads the light back from the floor and from the air.
 * AddQuad and Room build geometry with known corners, which lets FloorTexel find a spot's place in
 * the lightmap from the baked vertices. The fixture bakes anew for each test, so dimming the
 * circuit in one does not reach another.
 */
#include <gtest/gtest.h>

#include "bake/light/LightBake.h"
#include "engine/render/BakedLight.h"

namespace Quorvale::Bake {
namespace {

// It faces along cross(u, v).
void AddQuad(MeshData& mesh, const Vec3& corner, const Vec3& u, const Vec3& v) {
  // Quads share no vertices, so each keeps its own normal at an edge; first shifts the indices
  // past what the mesh already holds.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec3& offset : {Vec3(0), u, u + v, v}) {
    mesh.vertices.push_back({corner + offset, Normalized(glm::cross(u, v))});
  }
  for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
}

UnlitLevel::Cell Room(const Vec3& min) {
  const Vec3 x(4, 0, 0);
  const Vec3 y(0, 3, 0);
  const Vec3 z(0, 0, 4);
  MeshData mesh{"plaster"};
  // Each triple runs in the cyclic order of the axes, so cross(u, v) points along across, into the
  // room. Swapping u and v turns the opposite face inward too: cross(z, x) is up for the floor,
  // cross(x, z) down for the ceiling.
  for (const auto& [u, v, across] : {std::tuple(z, x, y), {x, y, z}, {y, z, x}}) {
    AddQuad(mesh, min, u, v);
    AddQuad(mesh, min + across, v, u);
  }
  return {.bounds = {min, min + x + y + z}, .grime = 0, .shell = {{mesh}}};
}

// Two rooms a hand's breadth apart. The first has a lamp on a circuit of its own, over a table.
class LightBakeTest : public testing::Test {
 protected:
  static LevelData Baked() {
    UnlitLevel unlit{.cells = {Room({0, 0, 0}), Room({4.1F, 0, 0})}, .surfaces = {{"plaster", {}}}};
    MeshData table{"plaster"};
    // A quad faces one way, so the table top is two of them 2 cm apart, the upper facing up and
    // the lower down.
    AddQuad(table, {0.5F, 0.8F, 1.5F}, {0, 0, 1}, {1, 0, 0});
    AddQuad(table, {0.5F, 0.78F, 1.5F}, {1, 0, 0}, {0, 0, 1});
    unlit.cells[0].props.meshes = {table};
    unlit.portals.push_back({{.cells = {0, 1}}});
    unlit.circuits.push_back({"Ward"});
    unlit.lamps.push_back({{.position = {2, 2.7F, 2}, .light = Vec3(3), .circuit = 1}});
    return BakeLight(unlit);
  }

  IVec2 FloorTexel(int cell, float x, float z) {
    const std::vector<LevelVertex>& vertices = level.cells[cell].vertices;
    // Walls have vertices at the same corners, so the normal is needed to pick the floor's.
    // Positions can be compared exactly because this is the same sum that AddQuad made.
    const auto texelAt = [&](const Vec3& corner) {
      return std::ranges::find_if(vertices,
                                  [&](const LevelVertex& each) {
                                    return each.vertex.position ==
                                               level.cells[cell].bounds.min + corner &&
                                           each.vertex.normal == kUp;
                                  })
          ->lightTexel;
    };
    // The floor's two edges serve as axes, so it does not matter which way the floor lies in the
    // lightmap. An x of 1 goes a quarter of the way to the corner at 4.
    const Vec2 origin = texelAt({0, 0, 0});
    return origin + (texelAt({4, 0, 0}) - origin) * x / 4.0F +
           (texelAt({0, 0, 4}) - origin) * z / 4.0F;
  }

  float OnFloor(const Texture& lightmap, int cell, float x, float z) {
    const IVec2 texel = FloorTexel(cell, x, z);
    return DecodeLight(lightmap.Pixels().At(texel.x, texel.y)).g;
  }
  float OnFloor(int cell, float x, float z) { return OnFloor(light.Lightmap(cell), cell, x, z); }

  // Has to be declared before light, which is built from it.
  LevelData level = Baked();
  BakedLight light{level};
};

TEST_F(LightBakeTest, LampCastsShadowsThatItsBounceSoftensAndStaysInItsRoom) {
  const float open = OnFloor(0, 3.3F, 2);
  // The line from the lamp to this spot crosses the table's height at about x 1.09, and the table
  // spans 0.5 to 1.5, so the light found here has bounced.
  const float underTable = OnFloor(0, 0.7F, 2);
  EXPECT_NEAR(open, 0.35F, 0.12F);
  EXPECT_LT(underTable, open / 3);
  EXPECT_GT(underTable, 0.005F);
  EXPECT_GT(OnFloor(0, 4, 2), open / 3) << "the texel in the corner is buried in the wall";
  EXPECT_EQ(OnFloor(1, 0, 2), 0);
  EXPECT_EQ(level.cells[1].layers.size(), 1U);
}

TEST_F(LightBakeTest, CircuitDimsTheRoomAndWhatMovesInIt) {
  const float floor = OnFloor(0, 3, 2);
  // The first four faces are +x, -x, up and down. The lamp hangs at x 2, so from x 3 it lies
  // towards -x.
  const AmbientCube cube = light.Around({3, 1, 2});
  EXPECT_GT(cube[2].g, 2 * cube[3].g) << "above, against below";
  EXPECT_GT(cube[1].g, cube[0].g) << "towards the lamp, against away from it";

  light.SetBrightness(level.FindCircuit("Ward"), 0.25F);
  EXPECT_NEAR(OnFloor(0, 3, 2), floor / 4, 0.005F);
  EXPECT_NEAR(light.Around({3, 1, 2})[2].g, cube[2].g / 4, 0.005F);
}

// The lightmaps mix into one buffer as they are read, so none may show another's mix or an old one.
TEST_F(LightBakeTest, LightmapsShowTheirOwnLatestMix) {
  const Texture& lit = light.Lightmap(0);
  const Texture& dark = light.Lightmap(1);
  const float floor = OnFloor(lit, 0, 3, 2);
  // Reading the dark room in between puts another mix into the shared buffer before the lit one is
  // read again.
  EXPECT_EQ(OnFloor(dark, 1, 0, 2), 0);

  const int version = lit.Version();
  light.SetBrightness(level.FindCircuit("Ward"), 0.25F);
  EXPECT_EQ(&light.Lightmap(0), &lit);
  EXPECT_NE(lit.Version(), version) << "it would not go to the graphics card again";
  EXPECT_EQ(OnFloor(dark, 1, 0, 2), 0);
  EXPECT_NEAR(OnFloor(lit, 0, 3, 2), floor / 4, 0.005F);
  EXPECT_EQ(lit.Size(), IVec2(level.cells[0].layers.front().light.width,
                              level.cells[0].layers.front().light.height));
}

}  // namespace
}  // namespace Quorvale::Bake
