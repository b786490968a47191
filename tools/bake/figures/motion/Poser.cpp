/*
 * Stores one turn per joint, relative to its parent, plus the place of the hips, and works out
 * figure-space positions and rotations from them by walking up the parents. Reach solves a limb
 * from those results and writes it back as turns. Nothing is cached, so a parent turned after a
 * Reach carries the limb off its target: pose the trunk first.
 */
#include "bake/figures/motion/Poser.h"

#include "engine/animation/TwoBoneIk.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

// The joint list is held by reference and must outlive the Poser. An empty list throws at `at(0)`.
Poser::Poser(const std::vector<Joint>& joints)
    : joints_(joints), pose_{std::vector<Quat>(joints.size()), joints.at(0).position} {}

bool Poser::Has(const std::string& joint) const {
  return std::ranges::find(joints_, joint, &Joint::name) != joints_.end();
}

Vec3 Poser::RestPosition(const std::string& joint) const {
  Vec3 position;
  for (int i = Find(joint); i >= 0; i = joints_[i].parent) position += joints_[i].position;
  return position;
}

void Poser::Turn(const std::string& joint, const Quat& turn) {
  Quat& rotation = pose_.rotations[Find(joint)];
  rotation = rotation * turn;
}

void Poser::Reach(const std::string& end, const Vec3& target, const Vec3& restBend,
                  const Vec3& bend) {
  const int last = Find(end);
  const int middle = joints_[last].parent;
  const int root = joints_[middle].parent;
  const TwoBones limb =
      TwoBones{PositionOf(root), PositionOf(middle), PositionOf(last)}.Reaching(target, bend);

  const Vec3 hinge = glm::cross(limb.end - limb.root, bend);
  const auto turned = [&](const Vec3& rest, const Vec3& posed) {
    return LookRotation(posed, hinge) *
           glm::conjugate(LookRotation(rest, glm::cross(rest, restBend)));
  };
  // The upper bone takes only half of its twist, or the skin at a raised shoulder is wrung to a
  // point.
  const Quat trunk = RotationOf(joints_[root].parent);
  // The trunk's rotation plus the shortest swing that lays the bone on its new line, so it carries
  // no twist of its own.
  const Quat untwisted =
      FromToRotation(trunk * joints_[middle].position, limb.middle - limb.root) * trunk;
  // The root goes first, because aiming the middle joint divides by its parent's rotation.
  AimJoint(root, Lerp(untwisted, turned(joints_[middle].position, limb.middle - limb.root), 0.5F));
  AimJoint(middle, turned(joints_[last].position, limb.end - limb.middle));
}

int Poser::Find(const std::string& joint) const {
  const auto found = std::ranges::find(joints_, joint, &Joint::name);
  if (found == joints_.end()) throw ContentError("the figure has no joint '" + joint + "'");
  return static_cast<int>(found - joints_.begin());
}

Vec3 Poser::PositionOf(int joint) const {
  const int parent = joints_[joint].parent;
  return parent < 0 ? pose_.hips
                    : PositionOf(parent) + RotationOf(parent) * joints_[joint].position;
}

Quat Poser::RotationOf(int joint) const {
  return joint < 0 ? Quat() : RotationOf(joints_[joint].parent) * pose_.rotations[joint];
}

void Poser::AimJoint(int joint, const Quat& rotation) {
  pose_.rotations[joint] = glm::conjugate(RotationOf(joints_[joint].parent)) * rotation;
}

}  // namespace Quorvale::Bake
