#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Quorvale::Bake {

// How strongly each bone of a skeleton pulls on one point.
using Weights = std::vector<float>;

// The bones of a figure at rest. Every joint is unrotated then, so each one's +Z is the figure's
// front.
class Skeleton {
 public:
  struct Bone {
    std::string name;
    int parent;
    Vec3 head;
    Vec3 tail;
    float girth;  // Radius of the flesh round it; 0 for a bone that only pulls where a binding says
                  // so.
  };

  void Add(std::string name, std::string_view parent, Vec3 head, Vec3 tail, float girth);
  // Adds "Right" + name as given and "Left" + name mirrored, each under the parent of its own side
  // if there is one.
  void AddPair(const std::string& name, const std::string& parent, Vec3 head, Vec3 tail,
               float girth);

  const std::vector<Bone>& Bones() const { return bones_; }
  Weights Only(std::string_view name) const;
  // Shares a point among the bones whose flesh is nearest to it.
  Weights Near(Vec3 point) const;

 private:
  int Find(std::string_view name) const;

  std::vector<Bone> bones_;
};

using Binding = std::function<Weights(const Skeleton&, Vec3)>;

Binding RigidTo(std::string bone);
Weights Blend(Weights from, const Weights& to, float amount);

}  // namespace Quorvale::Bake
