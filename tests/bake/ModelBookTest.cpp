/*
 * Builds models from short recipe texts and checks them by their bounding boxes or by the error
 * they raise. Build offers three finishes with a different material each, so that BoundsOf can
 * pick parts out of the finished model by material. A recipe text has to define one called "it",
 * as that is the model built.
 */
#include <gmock/gmock.h>

#include "bake/models/ModelBook.h"

namespace Quorvale::Bake {
namespace {

ModelData Build(const std::string& recipes) {
  ModelBook book(
      Data::Parse("{oak: {material: wood}, tin: {material: metal}, stain: {material: ink}}",
                  "finishes"),
      PrintAtlas(Data::Parse("{wide: {size: [900, 90]}, blot: {size: [64, 64]}}", "prints")));
  book.Add(Data::Parse(recipes, "recipes"));
  return book.Build("it");
}

Bounds BoundsOf(const ModelData& model, const std::string& material) {
  Bounds bounds;
  for (const MeshData& mesh : model.meshes) {
    // A later mesh of the same material replaces an earlier one, so this suits models with one
    // mesh to a material.
    if (mesh.material == material) bounds = Shape{mesh.vertices, mesh.indices}.Extent();
  }
  return bounds;
}

void ExpectSpans(const Bounds& bounds, Vec3 min, Vec3 max) {
  EXPECT_LT(Distance(bounds.min, min), 0.005F);
  EXPECT_LT(Distance(bounds.max, max), 0.005F);
}

TEST(ModelBook, PlacesCopiesOfUsedRecipesInTheNearestFinish) {
  const ModelData model = Build(R"(
.leg: {in: oak, parts: [{cylinder: [.1, 1], axis: z, sides: 8}]}
it:
  solid: [{box: [1, 2, 3], at: [4, 0, 0], mirror: x}]
  parts:
    - {use: .leg, at: [1, 0, 0], repeat: [3, 0, 1, 0], mirror: x}
    - {use: .leg, turn: [0, 90, 0], in: tin}
)");
  // Three legs 1 apart span y -0.1 to 2.1, and the mirror repeats them at x -1. The turned leg
  // lies along x and comes out in metal, since the finish given where it is used beats the one in
  // .leg.
  ExpectSpans(BoundsOf(model, "wood"), {-1.1F, -0.1F, -0.5F}, {1.1F, 2.1F, 0.5F});
  ExpectSpans(BoundsOf(model, "metal"), {-0.5F, -0.1F, -0.1F}, {0.5F, 0.1F, 0.1F});
  ASSERT_EQ(model.collisionBoxes.size(), 2);
  ExpectSpans(model.collisionBoxes[1], {-4.5F, -1, -1.5F}, {-3.5F, 1, 1.5F});
}

TEST(ModelBook, ADecalCoversOnlyTheFacingSurfaceWithinItsBox) {
  const ModelData model = Build(R"(
it:
  parts:
    - {box: [2, 2, .02], bevel: 0, in: oak}
    - {decal: blot, size: [.5, .4], at: [.9, 0, 0]}
)");
  // The decal would reach from 0.65 to 1.15, but the board ends at 1. Both z values are 0.01, so
  // the back of the board at -0.01 stays bare.
  ExpectSpans(BoundsOf(model, "ink"), {0.65F, -0.2F, 0.01F}, {1, 0.2F, 0.01F});
}

TEST(ModelBook, ADrapeRisesOverWhatItCoversAndFallsAtTheSides) {
  const Bounds cloth = BoundsOf(
      Build("it: {parts: [{drape: [1, 2], hang: [.4, 0], over: [{ball: .6}], in: oak}]}"), "wood");
  // The ball is 0.6 across, so its top is at 0.3 and the cloth lies just above it. Nothing hangs
  // along z, where the cloth ends at half its length of 2.
  EXPECT_NEAR(cloth.max.y, 0.31F, 0.03F);
  EXPECT_LT(cloth.min.y, -0.2F);
  EXPECT_NEAR(cloth.max.z, 1, 0.001F);
}

TEST(ModelBook, FaultyRecipesAreNamedWithTheirLine) {
  for (const auto& [part, message] : std::vector<std::pair<std::string, std::string>>{
           {"{box: 1, in: oak, bevil: 1}", "bevil"},
           {"{box: 1, in: gold}", "gold"},
           {"{box: 1}", "needs a finish"},
           {"{at: 1, in: oak}", "no shape"},
           {"{box: 1, in: oak, mirror: w}", "axis"},
           {"{tube: [[0, 0, 0], [0, 0, 0]], r: 1, in: oak}", "points"},
           {"{decal: smudge, size: 1}", "smudge"},
           {"{use: other}", "other"},
           {"{use: it}", "uses itself"},
       }) {
    // Puts the part on the third line, which is the one the message has to name.
    const std::string recipes = "it:\n  parts:\n    - " + part;
    EXPECT_THAT([&] { Build(recipes); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("recipes:3"), testing::HasSubstr(message))));
  }
}

}  // namespace
}  // namespace Quorvale::Bake
