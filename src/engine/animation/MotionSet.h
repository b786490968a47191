// All the baked movements of one figure, as evenly spaced poses of its skeleton.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/ModelData.h"

namespace Quorvale {

struct Pose {
  std::vector<Quat> rotations;  // Of each joint, relative to its parent.
  Vec3 hips;                    // Where the first joint is; the others only turn.
  float travel = 0;             // How far forward the motion has carried the figure so far.

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(rotations, hips, travel);
  }
};

struct FigureMotion {
  // Moves a pose part of the way towards this motion's. `phase` is 0 at its start and 1 at its end.
  void BlendInto(Pose& pose, float phase, float weight) const;
  // Goes on growing with every round of a loop.
  float Travel(float phase) const;

  std::string name;
  float length = 1;
  bool loops = false;
  std::vector<Pose> frames;  // At least two: the first at the start and the last at the end.

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(name, length, loops, frames);
  }
};

struct MotionSet {
  // Reads "motions/<name>.motions" from the content.
  static MotionSet Load(const std::string& name);
  void Save(const std::string& path) const;

  std::vector<Joint> joints;
  std::vector<FigureMotion> motions;

  template <class Archive>
  void Serialize(Archive& archive) {
    archive(joints, motions);
  }
};

}  // namespace Quorvale
