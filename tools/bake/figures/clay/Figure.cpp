/*
 * Places sculpted pieces in the figure and answers distance queries across all of them. `Piece`
 * carries a point into its own frame, measures there and scales the result back. `Solid` keeps one
 * box per piece to skip distant ones, and probes above a surface to see how enclosed it is.
 */
#include "bake/figures/clay/Figure.h"

#include <array>

namespace Quorvale::Bake {
namespace {

constexpr float kDeepestRelief = 3;

}  // namespace

float Piece::Distance(Vec3 point) const {
  const Vec3 local = frame.ToLocal(point);
  float distance = field.Distance(local);
  // Relief is worked out only near the surface. Beyond 6 units, relief of up to 3 could not change
  // the sign.
  if (relief && std::abs(distance) < 2 * kDeepestRelief) distance -= relief(local);
  return distance * frame.scale;
}

Vec3 Piece::Normal(Vec3 point) const {
  constexpr std::array<Vec3, 4> kTetrahedron{{{1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {1, 1, 1}}};
  // The tiny start keeps `normalize` from dividing by zero where the four samples cancel out.
  Vec3 slope{0, 1e-9F, 0};
  for (const Vec3& corner : kTetrahedron)
    slope += corner * Distance(point + corner * (cell * 0.15F));
  return glm::normalize(slope);
}

// Expects a piece with `side` 1, since only the second copy has it set.
void Figure::AddPair(Piece piece) {
  Add(piece);
  piece.frame.side = -1;
  Add(std::move(piece));
}

Bounds Piece::Box() const {
  const Bounds box =
      field.Extent().Transformed(Compose({}, Quat(), {frame.side, 1, 1}) *
                                 Compose(frame.origin, frame.rotation, Vec3(frame.scale)));
  const float margin = 3 * cell + (relief ? kDeepestRelief * frame.scale : 0);
  return {box.min - margin, box.max + margin};
}

// Boxes match pieces by index and the figure is held by reference, so it must outlive this and its
// pieces must stay as they are.
Solid::Solid(const Figure& figure) : figure_(figure) {
  for (const Piece& piece : figure.pieces) boxes_.push_back(piece.Box());
}

Solid::Nearest Solid::Find(Vec3 point, float limit) const {
  Nearest nearest{limit, nullptr};
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const Vec3 outside = point - glm::clamp(point, boxes_[i].min, boxes_[i].max);
    if (glm::length(outside) > std::max(nearest.distance, 0.0F)) continue;
    const Piece& piece = figure_.pieces[i];
    float distance = piece.Distance(point);
    // Trimming can only raise the distance, so a piece that already loses needs no call to `Trim`.
    if (distance >= nearest.distance) continue;
    // A trimmed piece is a sheet with nothing inside it.
    if (piece.trim) distance = std::max(std::abs(distance), piece.Trim(point));
    if (distance < nearest.distance) nearest = {distance, &piece};
  }
  return nearest;
}

Spot Solid::SpotAt(const Piece& piece, Vec3 point, Vec3 normal) const {
  // The surface is shut in by as much as something else is nearer than itself to points above it.
  constexpr std::array kProbes{2.0F, 6.0F, 14.0F};
  float shut = 0;
  for (const float probe : kProbes) {
    const float height = probe * std::min(piece.cell, 0.5F);
    // Over open, flat ground the distance equals the height and adds 0. A distance of 0.5 at
    // height 1 adds 0.5.
    shut += 1 - std::max(Find(point + normal * height, height).distance, 0.0F) / height;
  }
  return {piece.frame.ToLocal(point), point, normal, Ramp(0.05F, 0.85F, shut / kProbes.size())};
}

}  // namespace Quorvale::Bake
