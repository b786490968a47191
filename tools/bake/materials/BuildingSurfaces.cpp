// The materials of walls, floors and ceilings. Most are pale, so that each room can tint them.
#include <fmt/core.h>

#include "bake/common/Noise.h"
#include "bake/common/TilingTexture.h"
#include "bake/jobs/Job.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr Vec3 kDirt{0.5F, 0.45F, 0.34F};

// Where a point lies in a grid of tiles, boards or bricks.
struct Piece {
  IVec2 index;
  Vec2 within;   // 0 to 1.
  float toEdge;  // In heights of a piece.

  // The same piece and seed give the same number, so a piece keeps its traits over its whole face.
  // Another seed gives it another trait.
  float Random(int seed) const { return Hash(index.x, index.y, seed); }
};

// Finds the piece under `uv` when `count` pieces lie across and down the texture. Each row is
// shifted by `stagger` more than the one before.
Piece Lay(Vec2 uv, Vec2 count, float stagger = 0) {
  Vec2 place = uv * count;
  // Wrapping by the count lets a piece cut by the right border go on at the left one. With 10
  // bricks and a stagger of 0.5, 9.8 in row 1 becomes 10.3 and then 0.3, in brick 0.
  place.x = glm::mod(place.x + stagger * std::floor(place.y), count.x);
  const Vec2 within = glm::fract(place);
  // Scales the sideways distance to heights, so that joints are equally wide on all sides. In a
  // grid of 10 by 30 a brick is 3 heights long, and 0.1 of its length counts as 0.3.
  const Vec2 toEdges = glm::min(within, 1.0F - within) * Vec2(count.y / count.x, 1);
  return {IVec2(place), within, std::min(toEdges.x, toEdges.y)};
}

// Shifts the point by noise centred on zero. The two directions use different seeds, or points
// would move only along a diagonal.
Vec2 Warped(Vec2 uv, float cells, float amount, int seed) {
  return uv +
         amount * (Vec2(Fbm(uv, Vec2(cells), 3, seed), Fbm(uv, Vec2(cells), 3, seed + 1)) - 0.5F);
}

// Cracks along the borders of warped cells, 1 on the border and fading out over `width`. The warp
// follows the size of the cells, so fine and coarse cracks bend in proportion.
float Crazing(Vec2 uv, float cells, float width, int seed) {
  return 1 - Above(0, width,
                   Cells(Warped(uv, cells * 2, 0.5F / cells, seed), Vec2(cells), seed).toBorder);
}

// Multiplies, so dirt both darkens and tints. An amount of 0.5 turns white into (0.75, 0.725,
// 0.67).
Vec3 Soiled(const Vec3& color, float amount) { return color * Lerp(Vec3(1), kDirt, amount); }

// Dirt that water has carried down a wall.
float RunMarks(Vec2 uv, int seed) {
  // Noise with 48 cells across and only 3 down makes long upright streaks. The coarser noise it is
  // multiplied by keeps them to some parts of the wall.
  return Above(0.42F, 0.4F, Fbm(uv, {48, 3}, 3, seed)) *
         Above(0.35F, 0.4F, Fbm(uv, {5, 2}, 2, seed + 1));
}

// Paint that cracks into flakes, curls and drops off the plaster wherever `decay` is high enough.
Texel Flaking(Vec2 uv, float flakes, float sound, float roughness, int seed) {
  const NoiseCell flake = Cells(Warped(uv, flakes, 1.1F / flakes, seed), Vec2(flakes), seed);
  // Above zero the paint is gone, so a higher `sound` keeps more of it. Noise of 0.71 against 0.7
  // leaves 0.01 and bares the plaster, while 0.65 leaves -0.05, where the paint holds but lifts.
  // The flake's own share makes the edge of a bare patch follow whole flakes.
  const float decay = Fbm(uv, {15, 11}, 4, seed + 2) + (flake.id - 0.5F) * 0.06F - sound;
  const float bare = Above(0, 0.004F, decay);
  // Starts well before the paint falls, so that a rim of cracked and curling flakes surrounds each
  // bare patch.
  const float lifting = Above(-0.09F, 0.09F, decay);
  const float crack = (1 - Above(0, 0.09F, flake.toBorder)) * lifting;
  const float grain = Fbm(uv, Vec2(160), 2, seed + 3);
  const float dirt =
      0.3F * Above(0.35F, 0.45F, Fbm(uv, Vec2(7), 5, seed + 4)) + 0.4F * RunMarks(uv, seed + 5);

  const Vec3 paint = Soiled(Vec3(0.9F + 0.05F * grain), dirt) * (1 - 0.4F * crack);
  // Plaster is darker just inside a bare patch, next to the paint, than further in.
  const Vec3 plaster =
      Vec3(0.66F, 0.6F, 0.54F) * (0.72F + 0.25F * grain + 0.2F * Above(0, 0.03F, decay));
  // Strongest near a flake's border, but nothing in the crack itself, so the raised rims stand
  // beside a gap.
  const float curl = lifting * (1 - Above(0, 0.35F, flake.toBorder)) * (1 - crack);
  return {Lerp(paint, plaster, bare), (1 - bare) * (1 + curl) + grain * (0.25F + 0.5F * bare),
          Lerp(roughness + 0.3F * dirt, 1.0F, bare)};
}

Texel WallPaint(Vec2 uv) { return Flaking(uv, 80, 0.7F, 0.8F, 1); }
// Flaking uses seeds up to `seed` + 6, so starting ten apart keeps the patterns of the two paints
// from matching.
Texel WallGloss(Vec2 uv) { return Flaking(uv, 60, 0.74F, 0.42F, 11); }

Texel Tiles(Vec2 uv, float count, float grout, float fallen, int seed) {
  const Piece tile = Lay(uv, Vec2(count));
  const float grain = Fbm(uv, Vec2(150), 2, seed);
  const float dirt = Above(0.35F, 0.45F, Fbm(uv, Vec2(6), 5, seed + 1));
  // Decided once per tile, so a tile falls whole. A share of 0.018 takes about 10 of the 576 tiles
  // in a grid of 24 by 24.
  if (tile.Random(seed) < fallen) {
    // The ridges of the bed that held the tile, about 175 down the texture or 7 to a tile in a
    // grid of 24. The result lies 2 lower, beneath the faces around it.
    const float combing = std::sin((uv.y + 0.02F * Noise(uv, Vec2(20), seed)) * 1100);
    return {Vec3(0.5F, 0.43F, 0.38F) * (0.6F + 0.35F * grain + 0.3F * Above(0, 0.15F, tile.toEdge)),
            0.3F * combing + grain - 2, 1};
  }
  // 1 on the tile and 0 in the grout. Peaks of the noise take up to 0.05 off the distance, which
  // chips the rim but cannot reach the middle of a tile, 0.5 away.
  const float glaze =
      Above(grout, 0.025F, tile.toEdge - 0.05F * Above(0.72F, 0.1F, Noise(uv, Vec2(90), seed)));
  const float crack = tile.Random(seed + 2) < 0.16F ? Crazing(uv, count, 0.03F, seed) : 0;
  const float rim = 1 - Above(0, 0.25F, tile.toEdge);
  const Vec3 face = Soiled(Vec3(0.82F + 0.13F * tile.Random(seed + 3)) * (1 - 0.55F * crack),
                           dirt * (0.3F + 0.35F * rim) + 0.35F * RunMarks(uv, seed + 4));
  // Each tile leans a little its own way, so that light does not catch the whole wall alike. At
  // the most, a corner lies 1 above or below the middle.
  const Vec2 tilt = Vec2(tile.Random(seed + 5), tile.Random(seed + 6)) - 0.5F;
  return {Lerp(Soiled(Vec3(0.5F), 0.3F + 0.7F * dirt), face, glaze),
          glaze * (1.3F + 2 * glm::dot(tilt, tile.within - 0.5F)) - 0.5F * crack,
          Lerp(1.0F, 0.25F + 0.45F * dirt, glaze)};
}

Texel WallTile(Vec2 uv) { return Tiles(uv, 24, 0.012F, 0.018F, 21); }

// What feet, wheels and years of dust do to any floor.
Texel Trodden(Texel floor, Vec2 uv, int seed) {
  const float dust = Above(0.4F, 0.35F, Fbm(uv, Vec2(4), 6, seed));
  // Grit gathers in dust: without any, the noise must pass 0.95 to reach the threshold, but in
  // full dust 0.75 is enough.
  const float grit = Above(0.76F, 0.05F, Noise(uv, Vec2(170), seed + 1) * 0.8F + 0.16F * dust);
  const float scuffs =
      Crazing(uv, 5, 0.014F, seed + 2) * Above(0.5F, 0.25F, Noise(uv, Vec2(12), seed + 3));
  floor.color =
      Lerp(floor.color, Vec3(0.4F, 0.37F, 0.3F), 0.42F * dust) * (1 - 0.35F * grit - 0.3F * scuffs);
  return {floor.color, floor.height + 0.5F * grit, Lerp(floor.roughness, 1.0F, dust * 0.7F)};
}

Texel FloorTile(Vec2 uv) { return Trodden(Tiles(uv, 12, 0.012F, 0, 31), uv, 38); }

Texel Chequer(Vec2 uv) {
  Texel texel = Tiles(uv, 8, 0, 0, 41);
  // The count must be the one given to Tiles, or the dark squares would not fit the tiles.
  const Piece tile = Lay(uv, Vec2(8));
  // Eight is even, so dark still meets light where the texture repeats.
  if ((tile.index.x + tile.index.y) % 2 == 0) texel.color *= Vec3(0.3F, 0.33F, 0.33F);
  texel.color *= 0.78F + 0.25F * Noise(uv, Vec2(200), 47);
  return Trodden(texel, uv, 48);
}

Texel Lino(Vec2 uv) {
  const Piece tile = Lay(uv, Vec2(8));
  const bool turned = (tile.index.x + tile.index.y) % 2 == 0;
  // The streaks run along v on one tile and along u on the next, as sheets laid by turns.
  const float marbling = Fbm(uv, turned ? Vec2(120, 20) : Vec2(20, 120), 3, 51);
  // The distance to the edge counts against tearing, by up to 0.1 in the middle of a tile, so
  // tears tend to begin at the seams.
  const float torn =
      Above(0.765F, 0.006F, Fbm(uv, Vec2(7), 5, 52) + 0.06F * tile.Random(53) - 0.2F * tile.toEdge);
  const float seam = 1 - Above(0, 0.025F, tile.toEdge);
  const Vec3 lino((turned ? 0.66F : 0.58F) + 0.25F * marbling + 0.06F * tile.Random(54) -
                  0.35F * seam);
  const Vec3 screed = Vec3(0.5F, 0.45F, 0.42F) * (0.7F + 0.6F * Fbm(uv, Vec2(90), 2, 55));
  return Trodden({Lerp(lino, screed, torn), 3 * Noise(uv, Vec2(14), 56) - torn - 0.5F * seam,
                  Lerp(0.36F, 1.0F, torn)},
                 uv, 57);
}

// Boards along u.
Texel Boards(Vec2 uv, Vec2 count, float roughness, int seed) {
  const Piece board = Lay(uv, count, 0.37F);
  // A seed for each board keeps the grain from running on into the next. Seeds differ as long as a
  // row has no more than 7 boards.
  const int own = seed + board.index.y * 7 + board.index.x;
  // Taking the fraction of stretched noise turns its smooth slopes into bands, which look like the
  // figure of sawn wood.
  const float grain =
      0.5F * Fbm(uv, {5, 160}, 2, own) + 0.5F * glm::fract(Fbm(uv, {2, 22}, 2, own) * 9);
  const float solid = Above(0, 0.07F, board.toEdge);
  const Vec3 wood = Lerp(Vec3(0.3F, 0.21F, 0.14F), Vec3(0.5F, 0.38F, 0.26F), grain);
  return {wood * (0.75F + 0.4F * board.Random(seed)) * Lerp(0.3F, 1.0F, solid),
          1.5F * solid + 0.4F * grain, roughness};
}

Texel FloorBoards(Vec2 uv) { return Trodden(Boards(uv, {2, 20}, 0.5F, 61), uv, 62); }
// Swapping u and v stands the boards upright, 14 side by side.
Texel Panelling(Vec2 uv) { return Boards({uv.y, uv.x}, {1, 14}, 0.45F, 71); }

Texel Concrete(Vec2 uv) {
  const float grain = Fbm(uv, Vec2(110), 2, 81);
  const float pits = Above(0.86F, 0.06F, Noise(uv, Vec2(130), 82));
  const float crack = Crazing(uv, 3, 0.012F, 83) * Above(0.4F, 0.2F, Noise(uv, Vec2(4), 85));
  const Vec3 color(0.42F + 0.36F * Fbm(uv, Vec2(5), 6, 86) + 0.14F * grain);
  // Pits and cracks darken the colour and also lower the surface, so shade and relief agree.
  return {Soiled(color, 0.5F * Above(0.5F, 0.2F, Fbm(uv, Vec2(4), 6, 87))) *
              (1 - 0.3F * pits - 0.55F * crack),
          0.7F * grain - pits - crack, 0.9F};
}

Texel PaintedBrick(Vec2 uv) {
  const Piece brick = Lay(uv, {10, 30}, 0.5F);
  const float grain = Fbm(uv, Vec2(80), 4, 91);
  // 1 on the face of a brick and 0 in the mortar. The grain moves the edge in and out, so the
  // bricks look worn rather than cut.
  const float proud = Above(0.03F, 0.1F, brick.toEdge + (grain - 0.5F) * 0.14F);
  // Multiplied by `proud`, so paint wears off the faces and stays in the joints. The brick's own
  // share lets some bricks lose more than others.
  const float bare =
      proud * Above(0.72F, 0.015F, Fbm(uv, Vec2(12), 6, 92) + 0.07F * brick.Random(93));
  const Vec3 paint = Soiled(Vec3(0.76F + 0.1F * brick.Random(94) + 0.08F * grain),
                            0.5F * (1 - proud) + 0.5F * RunMarks(uv, 95));
  return {Lerp(paint, Vec3(0.6F, 0.48F, 0.42F) * (0.6F + 0.7F * grain), bare),
          proud * (3 + 1.5F * brick.Random(97)) + 2.6F * grain - 0.4F * bare,
          Lerp(0.65F, 1.0F, bare)};
}

Texel CeilingPanels(Vec2 uv) {
  const Piece panel = Lay(uv, Vec2(6));
  // The metal bars between the panels. With 6 panels over 3.6 metres, 0.022 on either side of a
  // joint makes a bar about 2.6 centimetres wide.
  if (panel.toEdge < 0.022F) return {Soiled(Vec3(0.55F), Fbm(uv, Vec2(12), 3, 101)), 1.5F, 0.6F};
  // The panel's own share shifts the waterline, so a stain can stop short at a bar.
  const float wet = Fbm(uv, Vec2(6), 5, 102) + 0.2F * panel.Random(103) - 0.76F;
  // Darkest along its rim, as dried water is: 0.63 at the waterline, and about 0.24 where `wet`
  // has reached 0.04.
  const float stain = Above(0, 0.01F, wet) * (0.18F + 0.45F * std::exp(-std::abs(wet) * 50));
  const float fissures = Above(0.68F, 0.15F, Noise(uv, {210, 150}, 104));
  const float shade =
      (0.74F + 0.18F * panel.Random(105)) * Lerp(0.7F, 1.0F, Above(0.02F, 0.05F, panel.toEdge));
  return {Soiled(Vec3(shade - 0.12F * fissures), stain), -0.5F * fissures, 1};
}

Texel Padding(Vec2 uv) {
  const Piece pad = Lay(uv, Vec2(6));
  // The low power makes broad cushions with steep seams: a product of 0.5 still swells to 0.78.
  // The absolute value keeps rounding near a seam from handing a negative number to the power.
  const float swell =
      std::pow(std::abs(std::sin(pad.within.x * kPi) * std::sin(pad.within.y * kPi)), 0.35F);
  const float dirt = Above(0.35F, 0.4F, Fbm(uv, Vec2(5), 6, 111));
  return {Soiled(Vec3(0.4F + 0.45F * swell + 0.06F * Noise(uv, Vec2(220), 112)),
                 0.6F * dirt + 0.4F * RunMarks(uv, 113)),
          14 * swell + 1.5F * Fbm(uv, Vec2(30), 2, 115), 0.9F};
}

// Mud, gravel and dead grass, with water standing in the hollows.
Texel Ground(Vec2 uv) {
  const float level = Fbm(uv, Vec2(5), 6, 131);
  const float gravel = Fbm(uv, Vec2(150), 2, 132);
  // Hollows below the threshold fill up. There the gravel's relief is cancelled and the roughness
  // falls to 0.12, so the water lies flat and shines.
  const float water = 1 - Above(0.38F, 0.04F, level);
  const Vec3 earth =
      Lerp(Vec3(0.4F, 0.37F, 0.33F), Vec3(0.3F, 0.34F, 0.22F), Above(0.5F, 0.15F, level));
  return {Lerp(earth * (0.6F + 0.8F * gravel), Vec3(0.22F, 0.25F, 0.28F), water),
          2 * gravel * (1 - water), Lerp(0.8F, 0.12F, water)};
}

Texel Ironwork(Vec2 uv) {
  const float grain = Fbm(uv, Vec2(50), 3, 121);
  const float rust = Above(0.52F, 0.25F, Fbm(uv, Vec2(9), 5, 122));
  return {Lerp(Vec3(0.8F + 0.15F * grain), Vec3(0.6F, 0.38F, 0.24F) * (0.5F + grain), rust),
          rust * grain, Lerp(0.5F, 1.0F, rust)};
}

struct BuildingMaterial {
  const char* name;
  Texel (*surface)(Vec2 uv);
  int pixels;
  // The length that one copy of the texture covers, written out as its inverse: 3.6 metres becomes
  // a tiling of about 0.28 per metre.
  float metres;
};

constexpr auto kMaterials = std::to_array<BuildingMaterial>({
    {"wall-paint", WallPaint, 1024, 3.6F},
    {"wall-gloss", WallGloss, 512, 2.3F},
    {"wall-tile", WallTile, 1024, 3.6F},
    {"wall-brick", PaintedBrick, 1024, 2.7F},
    {"wall-panelling", Panelling, 512, 1.8F},
    {"wall-padding", Padding, 512, 2.4F},
    {"floor-lino", Lino, 512, 3.2F},
    {"floor-tile", FloorTile, 512, 2.4F},
    {"floor-chequer", Chequer, 512, 3.2F},
    {"floor-boards", FloorBoards, 512, 2.4F},
    {"ceiling-panels", CeilingPanels, 512, 3.6F},
    {"concrete", Concrete, 512, 2.8F},
    {"ground", Ground, 512, 9},
    {"ironwork", Ironwork, 256, 1.3F},
});

const Planner kPlanner([](std::vector<Job>& jobs) {
  for (const BuildingMaterial& material : kMaterials) {
    Job& job = jobs.emplace_back();
    job.name = fmt::format("materials/building/{}", material.name);
    job.inputs = {"tools/bake/common", "tools/bake/materials/BuildingSurfaces.cpp"};
    // Capturing by reference holds because `kMaterials` lasts as long as the program, while the
    // job runs after this loop has ended.
    job.run = [&material](const Output& output) {
      const std::string texture = fmt::format("building/{}", material.name);
      BakeTilingTexture(texture, material.pixels, material.surface, output);
      WriteFile(output.Path(fmt::format("materials/{}.yaml", material.name)),
                fmt::format("albedo: {0}\nnormal: {0}-normal\nroughness: 1\ntiling: {1}\n", texture,
                            1 / material.metres));
    };
  }
});

}  // namespace
}  // namespace Quorvale::Bake
