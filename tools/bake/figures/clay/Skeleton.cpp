/*
 * Holds a figure's bones at rest and shares points among them. Parents are kept as indices into
 * one list, so a parent has to be added before its children, and Weights follow the order of that
 * list. A Binding from RigidTo looks its bone up by name only when it is run with a skeleton.
 */
#include "bake/figures/clay/Skeleton.h"

#include <algorithm>
#include <stdexcept>

#include "bake/figures/clay/Field.h"

namespace Quorvale::Bake {

void Skeleton::Add(std::string name, std::string_view parent, Vec3 head, Vec3 tail, float girth) {
  bones_.push_back({std::move(name), Find(parent), head, tail, girth});
}

void Skeleton::AddPair(const std::string& name, const std::string& parent, Vec3 head, Vec3 tail,
                       float girth) {
  for (const std::string side : {"Right", "Left"}) {
    Add(side + name, Find(side + parent) >= 0 ? side + parent : parent, head, tail, girth);
    head.x = -head.x;
    tail.x = -tail.x;
  }
}

Weights Skeleton::Only(std::string_view name) const {
  const int bone = Find(name);
  if (bone < 0) throw std::runtime_error("no bone named " + std::string(name));
  Weights weights(bones_.size());
  weights[bone] = 1;
  return weights;
}

Weights Skeleton::Near(Vec3 point) const {
  // Thick limbs bend over a longer stretch than fingers do.
  constexpr float kSoftness = 0.17F;
  Weights weights;
  for (const Bone& bone : bones_) {
    weights.push_back(bone.girth > 0 ? DistanceToSegment(point, bone.head, bone.tail) - bone.girth
                                     : 1e6F);
  }
  // These are still distances to the flesh, negative inside it. The least is copied because the
  // loop below overwrites it; taking it away gives the nearest bone exp(0) = 1, so the total
  // cannot shrink to 0 far from the figure.
  const auto nearest = std::ranges::min_element(weights);
  const float least = *nearest;
  const float falloff = kSoftness * bones_[nearest - weights.begin()].girth;
  float total = 0;
  for (float& weight : weights) {
    weight = std::exp((least - weight) / falloff);
    total += weight;
  }
  for (float& weight : weights) weight /= total;
  return weights;
}

int Skeleton::Find(std::string_view name) const {
  const auto bone = std::ranges::find(bones_, name, &Bone::name);
  return bone == bones_.end() ? -1 : static_cast<int>(bone - bones_.begin());
}

Binding RigidTo(std::string bone) {
  return [bone = std::move(bone)](const Skeleton& skeleton, Vec3) { return skeleton.Only(bone); };
}

// Both lists must come from the same skeleton. Two that each sum to 1 blend to one that does too.
Weights Blend(Weights from, const Weights& to, float amount) {
  for (size_t i = 0; i < from.size(); ++i) from[i] = glm::mix(from[i], to[i], amount);
  return from;
}

}  // namespace Quorvale::Bake
