// A shape prepared for having many rays cast at it.
#pragma once

#include <memory>
#include <optional>

#include "bake/common/Shape.h"

struct RTCSceneTy;

namespace Quorvale::Bake {

class RayTarget {
 public:
  explicit RayTarget(const Shape& shape);

  // How far the ray goes before it meets either side of a triangle.
  std::optional<float> Cast(const Ray& ray, float reach) const;

 private:
  std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> scene_;
};

}  // namespace Quorvale::Bake
