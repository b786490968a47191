// What is put to the physics world, and what it answers.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace Quorvale {

class Collider;

struct QueryFilter {
  LayerMask layers = ~LayerMask(Layer::IgnoreRaycast);
  bool triggers = false;  // Whether trigger colliders are met too.
};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

}  // namespace Quorvale
