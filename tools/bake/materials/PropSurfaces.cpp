// The tiling textures that all props share. They are pale, so that vertex colours can tint them.
#include <array>

#include "bake/common/Noise.h"
#include "bake/common/TilingTexture.h"
#include "bake/jobs/Job.h"
#include "bake/materials/PrintAtlas.h"
#include "bake/materials/PrintPainter.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr int kSide = 512;

// Hairlines along the borders of large cells, broken up so that no cell shows whole.
float Scratches(Vec2 uv, int seed) {
  // Only points within about 0.008 of a border pass the first threshold. The noise then rubs out
  // parts of the lines.
  return Above(0.992F, 0.008F, 1 - Cells(uv, {5, 9}, seed).toBorder) *
         Above(0.6F, 0.15F, Noise(uv, Vec2(14), seed));
}

// The rims that water leaves as it dries, with a fainter wash inside them.
float TideMarks(Vec2 uv, float cells, int seed) {
  const float depth = Fbm(uv, Vec2(cells), 6, seed) - 0.56F;
  // Strongest at the waterline, where the depth is 0; at a depth of 0.05 about half is left.
  return Above(0, 0.008F, depth) * (0.45F + 0.55F * std::exp(-std::abs(depth) * 45));
}

Texel Rust(Vec2 uv) {
  const float scale = Fbm(uv, Vec2(7), 6, 1);
  const float pits = Fbm(uv, Vec2(64), 3, 2);
  Vec3 color =
      Lerp(Vec3(0.2F, 0.15F, 0.13F), Vec3(0.42F, 0.26F, 0.16F), Above(0.35F, 0.25F, scale));
  // Lighter rust lies over the two darker tones, in a pattern of its own, so the three do not
  // simply follow one another.
  color = Lerp(color, Vec3(0.56F, 0.35F, 0.18F), Above(0.55F, 0.2F, Fbm(uv, {14, 5}, 5, 3)));
  // The narrow threshold raises scabs with a sharp edge, while the pits only roughen them.
  return {color * (0.7F + 0.6F * pits), 2 * pits + Above(0.5F, 0.02F, scale), 1};
}

Texel Enamel(Vec2 uv) {
  // The weights add up to 1, so the sum stays in the range of the noise and the thresholds below
  // keep their meaning. The coarse part picks the worn areas and the finer ones fray their edges.
  const float decay = 0.5F * Fbm(uv, Vec2(3), 4, 4) + 0.22F * Fbm(uv, Vec2(22), 2, 5) +
                      0.28F * Fbm(uv, Vec2(70), 3, 36);
  const float chip = Above(0.612F, 0.008F, decay);
  const float runs =
      Above(0.5F, 0.3F, Fbm(uv, {36, 2}, 3, 6)) * Above(0.4F, 0.3F, Noise(uv, Vec2(3), 7));
  const float dirt = Fbm(uv, Vec2(5), 6, 8);
  Vec3 paint = Vec3(0.95F) * (1 - 0.22F * Above(0.4F, 0.35F, dirt)) * (1 - 0.3F * Scratches(uv, 9));
  // Browning begins at a decay of 0.52, before the enamel chips at 0.612, so each chip sits in a
  // stained halo.
  paint *= Lerp(Vec3(1), Vec3(0.76F, 0.64F, 0.5F), 0.7F * Above(0.52F, 0.11F, decay) + 0.6F * runs);
  // A chip shows the rust texture itself at the same point, a little brighter, and lies lower than
  // the enamel.
  return {Lerp(paint, Rust(uv).color * 1.15F, chip),
          0.8F * (1 - chip) + 2.5F * Noise(uv, Vec2(12), 10),
          Lerp(0.5F + 0.45F * dirt, 1.0F, chip)};
}

Texel Steel(Vec2 uv) {
  // With 128 cells across and 3 along, the noise draws out into fine lines along v.
  const float brushing = Fbm(uv, {128, 3}, 2, 11);
  const float tarnish = Above(0.42F, 0.3F, Fbm(uv, Vec2(5), 6, 12));
  // Kept to 0.8 at most, so some steel still shows through the rust. The coarse noise gathers the
  // spots into groups.
  const float spots =
      0.8F *
      Above(0.68F, 0.08F, 0.65F * Fbm(uv, Vec2(90), 2, 13) + 0.35F * Fbm(uv, Vec2(4), 3, 14));
  Vec3 color = Vec3(0.72F, 0.76F, 0.79F) * (0.93F + 0.12F * brushing + 0.2F * Scratches(uv, 15));
  color *= Lerp(Vec3(1), Vec3(0.72F, 0.68F, 0.6F), 0.7F * tarnish + 0.3F * TideMarks(uv, 6, 16));
  return {Lerp(color, Rust(uv).color, spots), 0.15F * brushing + 3 * Noise(uv, Vec2(6), 17),
          0.5F + 0.35F * tarnish + 0.15F * spots};
}

Texel Wood(Vec2 uv) {
  // Each band climbs slowly from 0 to 1 and then drops back at once. Squared below, it leaves most
  // of a ring pale and darkens it towards one sharp edge.
  const float rings = glm::fract(Fbm(uv, {7, 1}, 2, 18) * 16);
  const float pores = Fbm(uv, {170, 7}, 2, 19);
  // The finer noise is stretched along the same direction as the pores, so worn patches break up
  // with the grain.
  const float worn =
      Above(0.56F, 0.06F, 0.6F * Fbm(uv, {5, 3}, 4, 20) + 0.4F * Fbm(uv, {70, 14}, 3, 37));
  Vec3 color = Lerp(Vec3(0.58F, 0.5F, 0.41F), Vec3(0.38F, 0.31F, 0.25F),
                    rings * rings * 0.7F + 0.4F * pores);
  color = Lerp(color, Vec3(0.66F, 0.66F, 0.63F), 0.45F * worn + 0.6F * Scratches(uv, 21));
  color *= 1 - 0.25F * TideMarks(uv, 3, 38);
  return {color * (0.8F + 0.4F * Fbm(uv, {12, 2}, 3, 22)), 0.6F * pores - 0.2F * rings,
          0.55F + 0.4F * worn};
}

Texel Cloth(Vec2 uv) {
  // Two noises stretched at right angles stand for the threads of the weave.
  const float weave = Noise(uv, {256, 40}, 23) + Noise(uv, {40, 256}, 24);
  const Vec2 bent = uv + 0.12F * Vec2(Noise(uv, Vec2(3), 25), Noise(uv, Vec2(3), 26));
  // Folds run where the noise passes 0.5: there the value is 1, and at 0.3 it is 0.6. Squaring it
  // for the height narrows them, to 11 and about 4. Bending the point first keeps folds from
  // running straight.
  const float creases = 1 - std::abs(2 * Fbm(bent, {7, 3}, 2, 27) - 1);
  const float mold =
      Above(0.62F, 0.2F, 0.35F * Fbm(uv, Vec2(128), 2, 28) + 0.65F * Fbm(uv, Vec2(3), 4, 29));
  Vec3 color =
      Vec3(0.84F + 0.07F * weave) * (1 - 0.2F * Above(0.4F, 0.4F, Fbm(uv, Vec2(4), 5, 30)));
  color *= Lerp(Vec3(1), Vec3(0.8F, 0.7F, 0.52F), 0.6F * TideMarks(uv, 3, 31));
  return {color * (1 - 0.4F * mold), 0.25F * weave + 11 * creases * creases, 1};
}

Texel Plain(Vec2 uv) {
  const float dirt = Above(0.38F, 0.4F, Fbm(uv, Vec2(6), 6, 32));
  const float grit = Fbm(uv, Vec2(110), 2, 33);
  // Dirt, tide marks and scratches share one colour, so they are added up and blended in once.
  // Only the dirt also roughens the surface.
  const float soil = 0.55F * dirt + 0.25F * TideMarks(uv, 5, 34) + 0.5F * Scratches(uv, 35);
  return {Lerp(Vec3(0.97F), Vec3(0.62F, 0.56F, 0.45F), soil) * (0.95F + 0.08F * grit), 0.25F * grit,
          0.6F + 0.4F * dirt};
}

const Planner kPlanner([](std::vector<Job>& jobs) {
  constexpr auto kSurfaces =
      std::to_array<std::pair<const char*, Texel (*)(Vec2)>>({{"rust", Rust},
                                                              {"enamel", Enamel},
                                                              {"steel", Steel},
                                                              {"wood", Wood},
                                                              {"cloth", Cloth},
                                                              {"plain", Plain}});
  for (const auto& surface : kSurfaces) {
    Job& job = jobs.emplace_back();
    job.name = std::string("materials/props/") + surface.first;
    job.inputs = {"tools/bake/common", "tools/bake/materials/PropSurfaces.cpp"};
    // The pair is captured by value, because the table belongs to this call and is gone when the
    // job runs.
    job.run = [surface](const Output& output) {
      BakeTilingTexture(std::string("props/") + surface.first, kSide, surface.second, output);
    };
  }

  Job& job = jobs.emplace_back();
  job.name = "materials/props/prints";
  job.inputs = {"content/props/prints", "tools/bake/common", "tools/bake/materials/PrintAtlas.cpp",
                "tools/bake/materials/PrintPainter.cpp"};
  // Prints can hold text, so the fonts must be there before they are painted.
  job.needs = {kFontsJob};
  job.run = [](const Output& output) {
    PrintAtlas::Load().Paint().Save(output.Path("textures/props/prints.png"));
  };

  // Prints that fill the screen, and so have a texture each.
  Job pages = job;
  pages.name = "materials/props/pages";
  // Replaces the first input, so the prints' folder must stay at the head of the list above.
  pages.inputs.front() = "content/props/pages.yaml";
  pages.run = [](const Output& output) {
    const Data recipes = Data::Load(ContentPath("props/pages.yaml"));
    for (const Data& page : recipes.Entries()) {
      PaintPrint(page).Save(output.Path("textures/pages/" + page.Key() + ".jpg"));
    }
  };
  jobs.push_back(std::move(pages));
});

}  // namespace
}  // namespace Quorvale::Bake
