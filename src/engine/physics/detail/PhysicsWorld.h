// Bullet's world, and the three questions that are asked of it.
#pragma once

#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Query.h"

namespace Quorvale {

class Body;
class SceneObject;

// Which bodies a query sees.
struct BodyFilter {
  QueryFilter query;
  // When set, nothing that belongs to this object is seen.
  const SceneObject* except = nullptr;
  bool triggersOnly = false;

  bool Accepts(const btBroadphaseProxy& proxy) const;
};

// Where a query met a body. The normal points away from the body.
struct Touch {
  Body* body;
  Vec3 point;
  Vec3 normal;
  // How far a cast travelled, or how deep an overlap is.
  float distance;

  RaycastHit ToHit() const;
};

// What a sweep makes of something that it touches before it has moved.
enum class StartingContact { Ignore, Block };

class PhysicsWorld {
 public:
  PhysicsWorld();

  btDiscreteDynamicsWorld& Native() { return world_; }

  std::optional<Touch> Ray(Vec3 from, Vec3 motion, const BodyFilter& filter) const;
  std::optional<Touch> Sweep(const btConvexShape& shape, Vec3 from, Vec3 motion,
                             const BodyFilter& filter, StartingContact start) const;
  // The deepest touch with each body that the shape overlaps, valid until the next call.
  const std::vector<Touch>& Overlaps(btCollisionShape& shape, const btTransform& pose,
                                     const BodyFilter& filter);

 private:
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<Touch> overlaps_;
};

}  // namespace Quorvale
