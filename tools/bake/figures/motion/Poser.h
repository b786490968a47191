// Puts a skeleton into one pose: joints are turned, and limbs reach for places in the figure's
// space.
#pragma once

#include <string>

#include "engine/animation/MotionSet.h"
#include "engine/assets/ModelData.h"

namespace Quorvale::Bake {

class Poser {
 public:
  explicit Poser(const std::vector<Joint>& joints);

  bool Has(const std::string& joint) const;
  Vec3 RestPosition(const std::string& joint) const;
  Vec3 Position(const std::string& joint) const { return PositionOf(Find(joint)); }

  void MoveHips(const Vec3& offset) { pose_.hips += offset; }
  // Adds to the joint's turn, about the axes that it has at rest.
  void Turn(const std::string& joint, const Quat& turn);
  // Sets its rotation in the figure's space, whatever its parents do.
  void Aim(const std::string& joint, const Quat& rotation) { AimJoint(Find(joint), rotation); }
  // Brings a wrist or an ankle to a place. The elbow or knee, which at rest points along
  // `restBend`, comes to point along `bend`.
  void Reach(const std::string& end, const Vec3& target, const Vec3& restBend, const Vec3& bend);

  const Pose& Result() const { return pose_; }

 private:
  int Find(const std::string& joint) const;
  Vec3 PositionOf(int joint) const;
  Quat RotationOf(int joint) const;
  void AimJoint(int joint, const Quat& rotation);

  const std::vector<Joint>& joints_;
  Pose pose_;
};

}  // namespace Quorvale::Bake
