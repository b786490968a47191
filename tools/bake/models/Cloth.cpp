/*
 * Makes cloth from vertex grids. Drape drops rays onto the shape beneath to find each height, lets
 * Tension bridge the hollows, and only then bends whatever lies beyond the table edge downwards.
 * Curtain casts no rays and sets its folds directly as a sine wave. Both take their irregularities
 * from seeded noise.
 */
#include "bake/models/Cloth.h"

#include "bake/common/Noise.h"
#include "bake/models/RayTarget.h"

namespace Quorvale::Bake {
namespace {

constexpr float kThickness = 0.012F;
constexpr float kWrinkleHeight = 0.04F;
constexpr float kTautHeight = 0.15F;  // Cloth lifted this far has no wrinkles left.
constexpr float kFoldDepth = 0.075F;
constexpr float kSagPerStep = 0.45F;
constexpr int kTensionPasses = 6;
constexpr int kHangingRows = 2;

// Where the sheet's threads lie along one side: close together on the table, sparse in the fall.
std::vector<float> Threads(float length, float hang, float step) {
  const int spans = static_cast<int>(std::ceil(length / step));
  // Without a hang these rows would all land on the edge itself and make facets of no size.
  const int beyond = hang > 0 ? kHangingRows : 0;
  std::vector<float> threads;
  for (int i = -beyond; i <= spans + beyond; ++i) {
    const int onTable = std::clamp(i, 0, spans);
    const float fall = static_cast<float>(i - onTable) / kHangingRows;
    // The square puts the first hanging row at a quarter of the hang and the second at all of it.
    // A length of 2, a hang of 0.4 and a step of 0.5 end in 1, 1.1 and 1.4.
    threads.push_back(length * onTable / spans - length / 2 + hang * fall * std::abs(fall));
  }
  return threads;
}

// Lifts the hollows between high points, as the pull of the cloth does, and rounds off the peaks.
void Tension(Shape& sheet, int columns, float sag) {
  const int count = static_cast<int>(sheet.vertices.size());
  const auto height = [&](int i) -> float& { return sheet.vertices[i].position.y; };
  // Six passes only ever raise; the extra one smooths. Heights change in place, so a lift reaches
  // later vertices within the same pass. A step of 0.1 means a sag of 0.045, so a hollow between
  // two points at 0.2 rises to 0.155.
  for (int pass = 0; pass <= kTensionPasses; ++pass) {
    for (int i = columns; i < count - columns; ++i) {
      // The outer columns lack a neighbour on one side and keep the height their ray found.
      if (i % columns == 0 || i % columns == columns - 1) continue;
      const float across = (height(i - 1) + height(i + 1)) / 2;
      const float along = (height(i - columns) + height(i + columns)) / 2;
      height(i) = pass < kTensionPasses ? std::max(height(i), std::max(across, along) - sag)
                                        : (3 * height(i) + across + along) / 5;
    }
  }
}

float Ridges(Vec3 position, int seed) {
  // Peaks where the noise crosses 0.5, and the cube narrows the peak to a crease: noise of 0.5
  // gives 1, but 0.25 gives 0.125.
  const float ridge = 1 - std::abs(2 * Noise(position, seed) - 1);
  return ridge * ridge * ridge;
}

}  // namespace

Shape Drape(Vec2 size, Vec2 hang, const Shape& under, float step, int seed) {
  constexpr float kAbove = 2;
  const RayTarget target(under);
  const std::vector<float> warp = Threads(size.x, hang.x, step);
  const std::vector<float> weft = Threads(size.y, hang.y, step * 1.15F);
  Shape sheet;
  for (const float z : weft) {
    for (const float x : warp) {
      const float drop = target.Cast({{x, kAbove, z}, -kUp}, kAbove).value_or(kAbove);
      sheet.AddVertex({x, kAbove - drop, z}, kUp, {x, z});
    }
  }
  sheet.AddGrid(static_cast<int>(warp.size()), static_cast<int>(weft.size()));
  Tension(sheet, static_cast<int>(warp.size()), kSagPerStep * step);

  return sheet.Deform([&](const Vertex& vertex) {
    const Vec3 half(size.x / 2, kAbove, size.y / 2);
    const Vec3 onTable = glm::clamp(vertex.position, -half, half);
    const Vec3 beyond = vertex.position - onTable;
    if (glm::length(beyond) < 1e-4F) {
      const Vec3 slanted(onTable.x * 3 + onTable.z * 2, 0, onTable.z * 5);
      const float slack = 1 - InverseLerp(0, kTautHeight, onTable.y);
      return onTable + kUp * (kThickness + slack * kWrinkleHeight * Ridges(slanted, seed));
    }
    const Vec3 outward = glm::normalize(beyond);
    // Depends on the edge point and the direction but not on the distance beyond, so a fold runs
    // straight down. Round a corner, where `onTable` stays the same, the direction alone varies
    // the folds.
    const Vec3 hem = Flattened(onTable) + outward * 0.2F;
    const float fall = glm::length(beyond) * (0.8F + 0.4F * Noise(hem * 1.7F, seed + 1));
    const float fold = kFoldDepth * Ridges(hem * 5.0F, seed) * InverseLerp(0, 0.25F, fall);
    return Flattened(onTable) + outward * (kThickness + fold) - kUp * fall;
  });
}

Shape Curtain(Vec2 size, int folds, int seed) {
  constexpr int kRows = 5;
  // Four spans a fold put vertices on crests, troughs and the crossings between: 2 folds take 9
  // columns.
  const int columns = folds * 4 + 1;
  const float depth = 0.3F * size.x / folds;
  Shape curtain;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 t = Vec2(column, row) / Vec2(columns - 1, kRows - 1);
      const Vec3 place(t.x * folds, t.y * 0.8F, 0);
      const float wave = std::sin(2 * kPi * place.x) * (0.3F + Noise(place, seed));
      const float drift = (Noise(place * 0.8F, seed + 1) - 0.5F) * depth * 3 * t.y;
      const float hem = 1 + 0.05F * (Noise(place * 0.6F, seed + 2) - 0.5F);
      curtain.AddVertex(
          {(t.x - 0.5F) * size.x + drift, -t.y * size.y * hem, wave * depth * (0.5F + 0.5F * t.y)},
          kForward, t * size * Vec2(1.4F, 1));
    }
  }
  curtain.AddGrid(columns, kRows);
  return curtain.SmoothNormals();
}

}  // namespace Quorvale::Bake
