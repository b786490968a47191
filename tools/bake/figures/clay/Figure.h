#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/figures/clay/Field.h"
#include "bake/figures/clay/Skeleton.h"

namespace Quorvale::Bake {

// A place on a piece's surface that is about to be painted.
struct Spot {
  Vec3 local;  // In the piece's own frame.
  Vec3 at;  // In the figure's frame, so that stains run on from piece to piece and differ left and
            // right.
  Vec3 normal;  // In the figure's frame.
  float shut;   // 0 in the open, 1 at the bottom of a crease.
};

// What the surface is like at a spot. Paints start from a base and lay stains over it.
struct Coat {
  Coat& Stain(Vec3 stain, float amount) {
    color = Lerp(color, stain, amount);
    return *this;
  }

  Vec3 color{1};
  float roughness = 0.8F;
  float height = 0;  // Relief too fine for the mesh, in centimetres.
  float alpha = 1;
};

// Where a piece's own coordinates lie in the figure. `side` -1 mirrors the result onto the figure's
// left.
struct Frame {
  Vec3 ToLocal(Vec3 point) const {
    return glm::conjugate(rotation) * (point * Vec3(side, 1, 1) - origin) / scale;
  }
  Vec3 ToFigure(Vec3 point) const { return (origin + rotation * point * scale) * Vec3(side, 1, 1); }

  Vec3 origin{};
  Quat rotation;
  float scale = 1;
  float side = 1;
};

using Scalar = std::function<float(Vec3)>;
using Paint = std::function<Coat(const Spot&)>;

// One garment or stretch of flesh, meshed by itself so that its edges stay crisp.
struct Piece {
  // Distance to the untrimmed surface, from a point in the figure's frame.
  float Distance(Vec3 point) const;
  Vec3 Normal(Vec3 point) const;
  Bounds Box() const;
  float Trim(Vec3 point) const { return trim ? trim(frame.ToLocal(point)) * frame.scale : -1e6F; }

  Field field;
  Frame frame{};
  Scalar relief{};  // Pushes the surface outward: folds and ribs.
  Scalar trim{};  // The surface is cut away where this is positive, which leaves hems and openings.
  Paint paint;
  Binding binding{};  // Left empty, the piece follows the nearest bones.
  float cell = 0.8F;  // The smallest feature that the mesh can show.
  int triangles = 1000;
  float detail = 1;    // Texels to the centimetre, relative to the other pieces.
  bool glows = false;  // Shows in the dark, as eyes do.
};

// A creature as its recipe describes it: in centimetres, standing at the origin and facing +Z.
struct Figure {
  void Add(Piece piece) { pieces.push_back(std::move(piece)); }
  // Adds a piece on the right and its mirror image on the left.
  void AddPair(Piece piece);

  Skeleton skeleton;
  std::vector<Piece> pieces{};
  int textureSize = 1024;
  bool hasCutouts = false;
};

// Answers questions about all of a figure's pieces together.
class Solid {
 public:
  struct Nearest {
    float distance;
    const Piece* piece;
  };

  explicit Solid(const Figure& figure);
  // Pieces farther away than `limit` are not looked at.
  Nearest Find(Vec3 point, float limit) const;
  Spot SpotAt(const Piece& piece, Vec3 point, Vec3 normal) const;

 private:
  const Figure& figure_;
  std::vector<Bounds> boxes_;
};

}  // namespace Quorvale::Bake
