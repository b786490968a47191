/*
 * Paints the decals by formula and puts them on one sheet, from which DecalSheet picks them by
 * name. Each painter maps a point of its tile, 0 to 1 with y downwards, to a colour whose alpha
 * says how much of the surface it hides; Blot, Drops and Runs give the common outlines.
 * PaintDecals and DecalSheet both take a decal's tile from its place in kDecals, so after a change
 * to that table both the sheet and the shapes must be made again.
 */
#include "bake/level/Decals.h"

#include "bake/common/Noise.h"
#include "bake/common/Picture.h"
#include "bake/common/Shapes.h"
#include "bake/jobs/Job.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr int kColumns = 4;
constexpr int kTileSize = 320;

constexpr Vec3 kFreshBlood{0.3F, 0.025F, 0.02F};
constexpr Vec3 kDriedBlood{0.15F, 0.035F, 0.025F};

// 1 in the middle, falling to 0 at a ragged rim that stays inside the tile.
float Blot(Vec2 uv, float raggedness, int seed) {
  // With a raggedness of 0.5 and the noise at 0.5, this is 0.75 in the middle and reaches 0 at
  // 0.375 from it, short of the tile's edge at 0.5.
  return 0.85F - raggedness * 0.2F - 2 * glm::distance(uv, Vec2(0.5F)) +
         (Fbm(uv, Vec2(4), 5, seed) - 0.5F) * 2 * raggedness;
}

Color Blood(Vec2 uv, float coverage) {
  return {Lerp(kDriedBlood, kFreshBlood, InverseLerp(0.35F, 0.65F, Fbm(uv, Vec2(7), 4, 3))),
          Clamp01(coverage)};
}

// Round drops on a grid of cells, with radii up to `size` of a cell.
float Drops(Vec2 uv, float cells, float size, int seed) {
  const NoiseCell cell = Cells(uv, Vec2(cells), seed);
  // Cubing the id shrinks the drops: 0.5 gives an eighth of the full radius. The last factor is
  // the pixels in a cell, so a drop's edge is about one pixel soft.
  return Clamp01((size * cell.id * cell.id * cell.id - cell.toCenter) * kTileSize / cells);
}

// Trickles that start at the top and run down, each as far as it gets.
float Runs(Vec2 uv, int seed) {
  // How far down the tile a trickle gets. With the noise at 0.5 it is 0.75 in the middle and below
  // 0 at the sides, which stay bare.
  const float reach =
      Fbm({uv.x, 0}, {14, 1}, 4, seed) * 2.2F - 0.35F - 1.6F * std::abs(uv.x - 0.5F);
  return Clamp01((reach - uv.y) * 2) * Lerp(0.3F, 1.3F, Fbm(uv, {40, 2}, 3, seed + 1));
}

Color BloodPool(Vec2 uv) {
  const float depth = Blot(uv, 0.55F, 11) - 0.15F;
  const float cover = InverseLerp(0, 0.02F, depth) * Lerp(0.75F, 0.97F, depth * 5);
  // Drops still have a size down to a depth of -0.35, so they lie scattered beyond the rim of the
  // pool.
  return Blood(uv, std::max(cover, Drops(uv, 22, Clamp01(depth + 0.35F), 12) * 0.9F));
}

Color Drag(Vec2 uv) {
  const float across = uv.x - 0.5F + (Noise({0, uv.y}, {1, 4}, 21) - 0.5F) * 0.25F;
  const float band = InverseLerp(0.32F, 0.12F, std::abs(across));
  const float strands =
      Fbm({across, uv.y}, {22, 4}, 4, 22) + (Fbm(uv, {6, 24}, 3, 23) - 0.5F) * 0.4F;
  const float ends = InverseLerp(0.5F, 0.25F, std::abs(uv.y - 0.5F));
  return Blood(uv, InverseLerp(0.42F, 0.62F, strands * Lerp(0.4F, 1.08F, band * ends)) * 0.88F);
}

Color Spatter(Vec2 uv) {
  // Lifts the splash by 0.12 of the tile; the trickles use a narrower blot set lower, and so run
  // out beneath it.
  const Vec2 high = uv + Vec2(0, 0.12F);
  const float density = Clamp01(Blot(high, 0.5F, 31));
  const float trickle =
      InverseLerp(0.8F, 0.86F, Noise(uv, {110, 2}, 35)) *
      InverseLerp(0.3F, 0.34F, Blot({uv.x * 1.5F - 0.25F, uv.y - 0.05F}, 0.4F, 36));
  return Blood(uv, 0.92F * std::max({InverseLerp(0.56F, 0.59F, density), Drops(uv, 16, density, 32),
                                     Drops(uv, 44, density * 1.3F, 33), trickle}));
}

Color Footprints(Vec2 uv) {
  constexpr float kSteps = 5;
  const float step = std::floor(uv.y * kSteps);
  const float side = static_cast<int>(step) % 2 == 0 ? -1 : 1;
  // Puts the point in the frame of its own print, where the foot spans about -1 to 1 both ways.
  // Even steps stand at x = 0.34 and odd ones at 0.66.
  const Vec2 foot{(uv.x - 0.5F - side * 0.16F) / 0.085F, (uv.y * kSteps - step - 0.5F) / 0.25F};
  const auto pad = [&](Vec2 center, Vec2 radii) {
    return 1 - glm::length((foot - center) / radii);
  };
  const float sole =
      std::max({pad({0, -0.45F}, {0.95F, 0.52F}), pad({side * 0.3F, 0.1F}, {0.5F, 0.6F}),
                pad({0, 0.68F}, {0.7F, 0.32F})});
  // Adding uv.y makes the prints stronger towards the bottom, so the trail fades the way the toes
  // point.
  return Blood(uv,
               Clamp01(sole * 6) * Clamp01(Fbm(uv, {20, 60}, 3, 41) * 2.4F - 0.7F + uv.y * 0.4F));
}

Color Puddle(Vec2 uv) {
  const float depth = Blot(uv, 0.7F, 51);
  return {0.045F, 0.055F, 0.05F,
          InverseLerp(0, 0.15F, depth) * 0.25F + InverseLerp(0.17F, 0.19F, depth) * 0.35F};
}

Color Damp(Vec2 uv) {
  // The blot is stretched downwards with its middle near the top of the tile, at 0.15, so the
  // stain seems to hang from there.
  const float depth = Blot({uv.x, 0.42F + uv.y * 0.52F}, 0.5F, 61);
  // Peaks where the depth passes a multiple of 0.2 and dies off quickly inward: 1 at 0.2, about
  // 0.59 at 0.22. That draws the rings a drying stain leaves.
  const float tideMarks = std::pow(1 - glm::fract(depth * 5), 5.0F);
  return {0.3F, 0.23F, 0.11F,
          InverseLerp(0, 0.015F, depth) * (0.12F + depth * 0.5F + tideMarks * 0.3F)};
}

Color Mould(Vec2 uv) {
  const float growth = Clamp01(Blot(uv, 0.7F, 71));
  // Growth lowers the bar for a spot: at 0 the noise has to pass 0.62, at 0.4 only 0.44.
  const float spots = InverseLerp(0.62F, 0.8F, Fbm(uv, Vec2(40), 3, 72) + growth * 0.45F);
  return {0.06F, 0.08F, 0.05F, Clamp01(growth * 6) * (growth * 0.45F + spots * 0.55F)};
}

Color Streaks(Vec2 uv) { return {0.13F, 0.12F, 0.08F, Runs(uv, 81) * 0.75F}; }

Color Rust(Vec2 uv) {
  return {0.36F, 0.17F, 0.06F, Runs(uv, 91) * InverseLerp(0, 0.15F, uv.y) * 0.8F};
}

Color Cracks(Vec2 uv) {
  const Vec2 warped =
      uv + (Vec2(Fbm(uv, Vec2(9), 4, 101), Fbm(uv, Vec2(9), 4, 102)) - 0.5F) * 0.12F;
  const float width = Clamp01(Blot(uv, 0.6F, 103)) * 0.035F;
  return {0.08F, 0.07F, 0.06F,
          Clamp01((width - Cells(warped, Vec2(4), 104).toBorder) * 110) * 0.85F};
}

// The plaster has come away, down to the brick.
Color Plaster(Vec2 uv) {
  const float depth = Blot({uv.x, 0.5F + (uv.y - 0.5F) * 1.3F}, 0.7F, 111);
  const float course = std::floor(uv.y * 18);
  const float run = uv.x * 6 + course * 0.5F;
  // Bricks are three times as long as they are high, 6 and 18 to the tile; the factor of 3 makes
  // upright and level joints equally thick.
  const float joint = std::min(glm::fract(run) * 3, glm::fract(uv.y * 18));
  const Vec3 brick = Vec3(0.42F, 0.24F, 0.17F) *
                     Lerp(0.65F, 1.1F, Hash(static_cast<int>(run), static_cast<int>(course)));
  const Vec3 masonry = Lerp(Vec3(0.3F, 0.28F, 0.24F), brick, InverseLerp(0.12F, 0.22F, joint));
  // Bare brick starts at 0.22, darkest at the edge as if in shadow; from 0.1 to 0.22 the broken
  // rim of the plaster shows.
  const Vec3 color = depth > 0.22F
                         ? masonry * Lerp(0.35F, 1.0F, (depth - 0.22F) * 12)
                         : Vec3(0.52F, 0.5F, 0.44F) * Lerp(0.55F, 1.0F, (depth - 0.1F) * 30);
  return {color * Lerp(0.7F, 1.3F, Fbm(uv, Vec2(40), 3, 112)), InverseLerp(0.09F, 0.1F, depth)};
}

// Four fingernails, dragged down again and again.
Color Scratches(Vec2 uv) {
  float cover = 0;
  for (int stroke = 0; stroke < 5; ++stroke) {
    const Vec2 start{Lerp(0.15F, 0.7F, Hash(stroke, 1)), Lerp(0.05F, 0.4F, Hash(stroke, 2))};
    // This goes from 0 to 1 along the stroke, and `finger` from 0 to 4 across it, one unit for
    // each nail.
    const float down = (uv.y - start.y) / 0.5F;
    const float finger = (uv.x - start.x - down * down * (Hash(stroke, 3) - 0.5F) * 0.25F) / 0.028F;
    if (down < 0 || down > 1 || finger < 0 || finger > 4) continue;
    const float width = 0.3F * std::sin(down * kPi) * Noise(uv, {30, 14}, stroke);
    cover = std::max(cover, Clamp01((width - std::abs(glm::fract(finger) - 0.5F)) * 9));
  }
  return Blood(uv, cover);
}

struct Decal {
  std::string_view name;
  Color (*paint)(Vec2 uv);
};

constexpr std::array<Decal, 12> kDecals{{{"blood-pool", BloodPool},
                                         {"drag", Drag},
                                         {"spatter", Spatter},
                                         {"footprints", Footprints},
                                         {"puddle", Puddle},
                                         {"damp", Damp},
                                         {"mould", Mould},
                                         {"streaks", Streaks},
                                         {"rust", Rust},
                                         {"cracks", Cracks},
                                         {"plaster", Plaster},
                                         {"scratches", Scratches}}};
// Rounds up to whole rows: 12 decals take 3, a 13th would take 4.
constexpr IVec2 kTiles{kColumns, (kDecals.size() + kColumns - 1) / kColumns};

IVec2 TileOf(std::ptrdiff_t index) { return {index % kColumns, index / kColumns}; }

}  // namespace

Shape DecalSheet(const Data& name, Vec2 size) {
  const auto* decal = std::ranges::find(kDecals, name.Text(), &Decal::name);
  if (decal == kDecals.end()) name.Fail("there is no decal '" + name.Text() + "'");
  const Vec2 corner = TileOf(decal - kDecals.begin());
  return Sheet(size, corner / Vec2(kTiles), (corner + 1.0F) / Vec2(kTiles));
}

void PaintDecals(const Output& output) {
  Picture sheet(kTiles.x * kTileSize, kTiles.y * kTileSize);
  for (int i = 0; i < std::ssize(kDecals); ++i) {
    Picture tile(kTileSize, kTileSize);
    tile.Shade([i](Vec2 uv, Color /*blank*/) {
      // A clear border keeps each decal out of its neighbours' smaller mipmaps.
      const Vec2 fromMiddle = glm::abs(uv - 0.5F);
      const float border = InverseLerp(0.49F, 0.46F, std::max(fromMiddle.x, fromMiddle.y));
      return kDecals[i].paint(uv) * Color(1, 1, 1, border);
    });
    const IVec2 corner = TileOf(i) * kTileSize;
    for (int y = 0; y < kTileSize; ++y) {
      for (int x = 0; x < kTileSize; ++x) sheet.At(corner.x + x, corner.y + y) = tile.At(x, y);
    }
  }
  sheet.Save(output.Path("textures/decals.png"));
  WriteFile(output.Path("materials/decals.yaml"),
            "albedo: decals\nroughness: 0.45\nblend: alpha\n");
}

}  // namespace Quorvale::Bake
