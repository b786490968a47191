/*
 * Turns each collider's measurements into a ColliderShape in metres. The shared Collider code
 * passes `Shape` the world size of a local unit, and each override bakes that into its form, so
 * the body built from it carries no scale of its own. Boxes and meshes follow each axis
 * separately, while spheres and capsules grow by a single factor. Meshes end up as a flat list of
 * corners, three to a triangle.
 */
#include "engine/physics/Colliders.h"

#include <array>

#include "engine/assets/ModelData.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Description.h"

namespace Quorvale {
namespace {

// Round forms cannot be stretched unevenly, so the longest axis decides and its sign is dropped: a
// scale of (1, -3, 2) gives 3.
float Largest(const Vec3& scale) {
  return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void AppendBox(const Bounds& box, std::vector<Vec3>& corners) {
  // Bits 0, 1 and 2 of a corner's number choose the far side along x, y and z.
  constexpr std::array kFaces = std::to_array<std::array<int, 4>>(
      {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}});
  // Each face becomes two triangles that share the diagonal from its first to its third corner, so
  // a box adds 36 corners. Corner 5, for instance, has bits 0 and 2 set: far in x and z, near in
  // y.
  for (const auto& face : kFaces) {
    for (const int corner : {face[0], face[1], face[2], face[0], face[2], face[3]}) {
      corners.push_back(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    }
  }
}

}  // namespace

QUORVALE_COMPONENT(BoxCollider);
QUORVALE_COMPONENT(SphereCollider);
QUORVALE_COMPONENT(CapsuleCollider);
QUORVALE_COMPONENT(MeshCollider);

void BoxCollider::Describe(Description<BoxCollider>& type) {
  Collider::Describe(type);
  type.Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape(const Vec3& scale) const {
  // A mirrored object has a negative scale, which must not become a negative size.
  return {ColliderShape::Box{glm::abs(size * scale)}};
}

void SphereCollider::Describe(Description<SphereCollider>& type) {
  Collider::Describe(type);
  type.Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape(const Vec3& scale) const {
  return {ColliderShape::Sphere{radius * Largest(scale)}};
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& type) {
  Collider::Describe(type);
  type.Field("radius", &CapsuleCollider::radius);
  type.Field("height", &CapsuleCollider::height);
  type.Field("axis", &CapsuleCollider::axis);
}

ColliderShape CapsuleCollider::Shape(const Vec3& scale) const {
  const float factor = Largest(scale);
  // The capsule form is upright, so a quarter turn about z lays it along x, and one about x lays
  // it along z.
  return {.form = ColliderShape::Capsule{radius * factor, height * factor},
          .turn = Euler(axis == Axis::Z ? 90 : 0, 0, axis == Axis::X ? 90 : 0)};
}

void MeshCollider::Describe(Description<MeshCollider>& type) {
  Collider::Describe(type);
  type.Field("model", &MeshCollider::model).Required();
}

void MeshCollider::Validate() {
  if (!model || (model->collisionBoxes.empty() && model->TriangleCount() == 0)) {
    throw ContentError("the model has nothing to collide with");
  }
  const Rigidbody* rigidbody = Object().Get<Rigidbody>();
  // The form becomes a Bullet triangle mesh shape, which is meant for bodies that the simulation
  // does not move.
  if (rigidbody != nullptr && !rigidbody->isKinematic) throw ContentError("a mesh cannot fall");
}

ColliderShape MeshCollider::Shape(const Vec3& scale) const {
  ColliderShape::Triangles triangles;
  for (const Bounds& box : model->collisionBoxes) AppendBox(box, triangles.corners);
  // Triangles are read only when no collision box has supplied corners. Indices are expanded, so a
  // vertex shared by several triangles is repeated.
  if (triangles.corners.empty()) {
    for (const MeshData& mesh : model->meshes) {
      for (const auto index : mesh.indices) {
        triangles.corners.push_back(mesh.vertices[index].position);
      }
    }
  }
  for (Vec3& corner : triangles.corners) corner *= scale;
  return {std::move(triangles)};
}

}  // namespace Quorvale
