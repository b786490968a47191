/*
 * Checks how an overlay gathers quads into draw calls without changing what ends up on top. Each
 * case adds its quads in order, then reads back the batches and the triangles: the first give the
 * number of quads in each draw call, the second the order in which they are drawn.
 */
#include <gtest/gtest.h>

#include "engine/render/Overlay.h"
#include "engine/render/Texture.h"

namespace Quorvale {
namespace {

// A square of side 10 whose bottom left corner is at x.
std::array<OverlayVertex, 4> Square(float x) {
  return {{{{x, 0}, {}}, {{x + 10, 0}, {}}, {{x + 10, 10}, {}}, {{x, 10}, {}}}};
}

TEST(OverlayTest, QuadsJoinAnEarlierDrawCallOnlyWhereNothingBetweenOverlapsThem) {
  const Texture disc(Bitmap(1, 1)), text(Bitmap(1, 1));
  // The clipped disc at 20 to 30 lies wholly inside this, so it stays apart because its clip
  // differs, not because it is cut.
  const Vec4 clip{0, 0, 50, 50};
  struct Quad {
    const Texture* texture;
    float x;
    bool clipped = false;
  };
  // Squares are 10 wide. In the first case the label at 0 to 10 misses the disc at 20, so the
  // discs can share one call and the labels another. In the second the label covers 15 to 25: if
  // the disc at 20 joined the first, it would be drawn before the label and end up under it.
  const struct {
    const char* what;
    std::vector<Quad> quads;
    bool placed;  // In the world.
    std::vector<int> batchSizes;
    std::vector<float> drawnFrom;  // The left edge of each quad, in the order they are drawn.
  } cases[] = {
      {"buttons side by side",
       {{&disc, 0}, {&text, 0}, {&disc, 20}, {&text, 20}, {&disc, 40}},
       false,
       {3, 2},
       {0, 20, 40, 0, 20}},
      {"a label over the next disc",
       {{&disc, 0}, {&text, 15}, {&disc, 20}},
       false,
       {1, 1, 1},
       {0, 15, 20}},
      {"another clip", {{&disc, 0}, {&text, 0}, {&disc, 20, true}}, false, {1, 1, 1}, {0, 0, 20}},
      {"in the world", {{&disc, 0}, {&text, 0}, {&disc, 20}}, true, {1, 1, 1}, {0, 0, 20}},
  };
  for (const auto& [what, quads, placed, batchSizes, drawnFrom] : cases) {
    Overlay overlay;
    overlay.Reset({100, 100});
    if (placed) overlay.SetTransform(Mat4(1));
    for (const auto& [texture, x, clipped] : quads) {
      overlay.Add(texture, Square(x), clipped ? clip : Overlay::kNoClip);
    }

    std::vector<int> sizes;
    int next = 0;
    for (const Overlay::Batch& batch : overlay.Batches()) {
      // Batches must follow one another in the triangles with no gap or overlap.
      EXPECT_EQ(batch.firstVertex, next) << what;
      next += batch.vertexCount;
      sizes.push_back(batch.vertexCount / 6);
    }
    EXPECT_EQ(sizes, batchSizes) << what;
    std::vector<float> lefts;
    // A quad is two triangles, six vertices, and the first of them is at its left edge.
    for (std::size_t i = 0; i < overlay.Triangles().size(); i += 6) {
      lefts.push_back(overlay.Triangles()[i].position.x);
    }
    EXPECT_EQ(lefts, drawnFrom) << what;
  }
}

}  // namespace
}  // namespace Quorvale
