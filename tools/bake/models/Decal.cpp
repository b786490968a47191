/*
 * Cuts a patch out of a surface by clipping its triangles against a box. Each triangle that faces
 * the front is carried into the box's space, where Clip trims it against the faces of a unit cube,
 * then carried back, lifted and mapped to the picture. Normals are blended at every cut, so the
 * patch keeps the shading of the surface below.
 */
#include "bake/models/Decal.h"

namespace Quorvale::Bake {
namespace {

constexpr float kLift = 0.0015F;
constexpr float kLeastFacing = 0.15F;

struct Corner {
  Vec3 inBox;
  Vec3 normal;
};

// Keeps what lies on the inner side of one face of the unit cube.
std::vector<Corner> Clip(const std::vector<Corner>& polygon, int axis, float side) {
  std::vector<Corner> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    // Depth is the distance inside the face, negative beyond it. From 0.3 to 0.7 with side 1 the
    // depths are 0.2 and -0.2, so t is 0.5 and the cut lands on 0.5.
    const float fromDepth = 0.5F - side * from.inBox[axis];
    const float toDepth = 0.5F - side * to.inBox[axis];
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      const float t = fromDepth / (fromDepth - toDepth);
      kept.push_back({Lerp(from.inBox, to.inBox, t), Lerp(from.normal, to.normal, t)});
    }
  }
  return kept;
}

}  // namespace

Shape Decal(const Shape& surface, const Mat4& box, Vec2 uvMin, Vec2 uvMax) {
  const Mat4 intoBox = Inverse(box);
  const Vec3 front = glm::normalize(Vec3(box[2]));
  Shape decal;
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    std::vector<Corner> polygon;
    float facing = 0;
    for (size_t corner = i; corner < i + 3; ++corner) {
      const Vertex& vertex = surface.vertices[surface.indices[corner]];
      polygon.push_back({TransformPoint(intoBox, vertex.position), vertex.normal});
      facing += glm::dot(vertex.normal, front) / 3;
    }
    if (facing < kLeastFacing) continue;
    for (int axis = 0; axis < 3; ++axis) polygon = Clip(Clip(polygon, axis, -1), axis, 1);

    const auto first = static_cast<uint32_t>(decal.vertices.size());
    for (const Corner& corner : polygon) {
      const Vec3 normal = glm::normalize(corner.normal);
      const uint32_t index =
          decal.AddVertex(TransformPoint(box, corner.inBox) + normal * kLift, normal,
                          glm::mix(uvMin, uvMax, 0.5F - Vec2(corner.inBox)));
      // A clipped triangle is still convex, so a fan from its first corner fills it; one that was
      // cut away entirely adds nothing.
      if (index >= first + 2) decal.AddTriangle(first, index - 1, index);
    }
  }
  return decal;
}

}  // namespace Quorvale::Bake
