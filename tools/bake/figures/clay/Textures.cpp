/*
 * Bakes each chart of a figure into its place in the colour and normal maps. A ChartPainter first
 * gives the chart's texels to triangles, then paints them from the sculpted piece, and only then
 * derives normals, because relief is read from the heights of neighbouring texels. Charts are
 * painted in parallel into the same bitmaps without a lock, so their rectangles must not overlap.
 */
#include "bake/figures/clay/Textures.h"

#include <array>

#include "bake/jobs/Job.h"

namespace Quorvale::Bake {
namespace {

// Makes a normal map's file much smaller, and does not show.
Color Coarsened(const Color& color) { return glm::round(color * 48.0F) / 48.0F; }

// Texels this far outside a chart are painted too, so that filtering finds no seam.
constexpr float kOverhang = 2.5F;
constexpr float kCreaseDarkening = 0.72F;
// Recipes name colours as they should look; as albedo they would burn out under the torch.
constexpr float kExposure = 0.85F;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

class ChartPainter {
 public:
  explicit ChartPainter(const AtlasChart& chart)
      : chart_(chart), texels_(static_cast<size_t>(chart.size.x) * chart.size.y) {
    for (size_t first = 0; first < chart.surface.indices.size(); first += 3)
      Cover(&chart.surface.indices[first]);
  }

  void PaintInto(FigureTextures& textures, const Solid& solid) {
    for (Texel& texel : texels_) {
      if (texel.Covered()) Paint(texel, solid);
    }
    for (int y = 0; y < chart_.size.y; ++y) {
      for (int x = 0; x < chart_.size.x; ++x) {
        const Texel& texel = At({x, y});
        if (!texel.Covered()) continue;
        const Vec3 normal =
            Normalized(texel.tilt - Vec3(Slope({x, y}, {1, 0}), Slope({x, y}, {0, 1}), 0));
        const IVec2 place = chart_.corner + IVec2(x, y);
        textures.albedo.At(place.x, place.y) = Rgba8::From({texel.coat.color, texel.coat.alpha});
        // x and y are packed from -1..1 into 0..1. Blue is a constant 1, so a reader has to
        // rebuild z from the other two.
        textures.normal.At(place.x, place.y) =
            Rgba8::From(Coarsened({Vec2(normal) * 0.5F + 0.5F, 1, texel.coat.roughness}));
      }
    }
  }

 private:
  struct Texel {
    bool Covered() const { return outside < kOverhang; }

    float outside = kOverhang;
    Vec3 point{};
    Vec3 normal{};
    Vec3 alongU{};  // From one texel to the next, on the surface.
    Vec3 alongV{};
    Vec3 tilt{};  // The sculpted surface's normal, as the normal map holds it.
    Coat coat;
  };

  Texel& At(IVec2 place) { return texels_[static_cast<size_t>(place.y) * chart_.size.x + place.x]; }

  // Gives each texel to the triangle that it is in, or nearest to.
  void Cover(const uint32_t* corners) {
    std::array<Vec2, 3> flat;
    Mat3 points;
    Mat3 normals;
    for (int i = 0; i < 3; ++i) {
      flat[i] = chart_.texels[corners[i]] - Vec2(chart_.corner);
      points[i] = chart_.surface.points[corners[i]];
      normals[i] = chart_.surface.normals[corners[i]];
    }
    // Twice the signed area. The shares below are divided by it too, so either winding works.
    const float area = Cross(flat[1] - flat[0], flat[2] - flat[0]);
    if (std::abs(area) < 1e-6F) return;
    const Vec3 first = (points[1] - points[0]) / area;
    const Vec3 second = (points[2] - points[0]) / area;

    const IVec2 from =
        glm::max(IVec2(glm::min(flat[0], glm::min(flat[1], flat[2])) - kOverhang), 0);
    const IVec2 to =
        glm::min(IVec2(glm::max(flat[0], glm::max(flat[1], flat[2])) + kOverhang), chart_.size - 1);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const Vec2 center = Vec2(x, y) + 0.5F;
        Vec3 share;
        float outside = kOverhang;
        for (int i = 0; i < 3; ++i) {
          const Vec2 a = flat[(i + 1) % 3] - center;
          const Vec2 b = flat[(i + 2) % 3] - center;
          share[i] = Cross(a, b) / area;
          outside = std::min(outside, DistanceToSegment({}, {a, 0}, {b, 0}));
        }
        // Holds when no share is negative, which means that the texel's centre is inside the
        // triangle.
        if (share == glm::abs(share)) outside = 0;
        Texel& texel = At({x, y});
        if (outside >= texel.outside) continue;
        // Positions may run on past the triangle's edge, but not far: shares of (1.5, -0.5, 0) are
        // held to (1.5, -0.3, 0) and divided by 1.2, giving (1.25, -0.25, 0).
        const Vec3 held = glm::max(share, -0.3F);
        texel.outside = outside;
        texel.point = points * held / (held.x + held.y + held.z);
        texel.normal = glm::normalize(normals * glm::max(share, 0.0F));
        // With corners at (0, 0), (10, 0) and (0, 10) the area is 100, and alongU comes out as a
        // tenth of the first edge.
        texel.alongU = first * (flat[2].y - flat[0].y) - second * (flat[1].y - flat[0].y);
        texel.alongV = second * (flat[1].x - flat[0].x) - first * (flat[2].x - flat[0].x);
      }
    }
  }

  void Paint(Texel& texel, const Solid& solid) const {
    const Piece& piece = *chart_.piece;
    // Moves the point from the thinned mesh back to the sculpted surface, by one grid cell at most
    // so that a stray distance cannot throw it far.
    const Vec3 point = texel.point - texel.normal * std::clamp(piece.Distance(texel.point),
                                                               -piece.cell, piece.cell);
    const Vec3 normal = piece.Normal(point);
    const Spot spot = solid.SpotAt(piece, point, normal);
    texel.coat = piece.paint(spot);
    if (!piece.glows) texel.coat.color *= kExposure * (1 - kCreaseDarkening * spot.shut);

    const float upright = glm::dot(normal, texel.normal);
    // The part of the sculpted normal that leans off the mesh's own. The scale brings alongU and
    // alongV, which are centimetres for one texel, to about unit length.
    const Vec3 lean = (normal - texel.normal * upright) * chart_.texelsPerCentimeter;
    texel.tilt = {glm::dot(lean, texel.alongU), glm::dot(lean, texel.alongV),
                  std::max(upright, 0.3F)};
  }

  // A rise of 0.1 between the two neighbours, at 10 texels per centimetre, is a slope of 0.5.
  // Beside an unpainted texel, which has no height to compare, the slope is 0.
  float Slope(IVec2 place, IVec2 step) {
    const Texel& before = At(glm::max(place - step, 0));
    const Texel& after = At(glm::min(place + step, chart_.size - 1));
    if (!before.Covered() || !after.Covered()) return 0;
    return (after.coat.height - before.coat.height) * chart_.texelsPerCentimeter / 2;
  }

  const AtlasChart& chart_;
  std::vector<Texel> texels_;
};

}  // namespace

FigureTextures PaintCharts(const Figure& figure, const std::vector<AtlasChart>& charts) {
  const int size = figure.textureSize;
  // Texels that no chart covers keep these: a flat normal and a roughness of 200 / 255, about
  // 0.78.
  FigureTextures textures{Bitmap(size, size, {58, 52, 48, 255}),
                          Bitmap(size, size, {128, 128, 255, 200})};
  const Solid solid(figure);
  ParallelFor(static_cast<int>(charts.size()),
              [&](int chart) { ChartPainter(charts[chart]).PaintInto(textures, solid); });
  return textures;
}

}  // namespace Quorvale::Bake
