// The forms that a collider can have. Measurements are in the object's own space.
#pragma once

#include "engine/physics/Collider.h"

namespace Quorvale {

struct ModelData;

class BoxCollider : public Collider {
 public:
  static void Describe(Description<BoxCollider>& type);

  Vec3 size{1};

 protected:
  ColliderShape Shape(const Vec3& scale) const override;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Description<SphereCollider>& type);

  float radius = 0.5F;

 protected:
  ColliderShape Shape(const Vec3& scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  static void Describe(Description<CapsuleCollider>& type);

  float radius = 0.5F;
  float height = 2;  // From tip to tip.
  Axis axis = Axis::Y;

 protected:
  ColliderShape Shape(const Vec3& scale) const override;
};

// A model's collision boxes or, if it has none, its triangles. It can be moved but cannot fall.
class MeshCollider : public Collider {
 public:
  static void Describe(Description<MeshCollider>& type);

  void Validate() override;

  Asset<ModelData> model;

 protected:
  ColliderShape Shape(const Vec3& scale) const override;
};

}  // namespace Quorvale
