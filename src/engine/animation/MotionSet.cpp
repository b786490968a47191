/*
 * Samples evenly spaced frames by phase. FramesAt finds the two neighbours and the share between
 * them, from which BlendInto mixes a pose and Travel measures the distance covered.
 */
#include "engine/animation/MotionSet.h"

#include "engine/assets/Archive.h"

namespace Quorvale {
namespace {

struct Between {
  const Pose& before;
  const Pose& after;
  float share;
};

Between FramesAt(const FigureMotion& motion, float phase) {
  const std::size_t steps = motion.frames.size() - 1;
  const float place =
      (motion.loops ? glm::fract(phase) : Clamp01(phase)) * static_cast<float>(steps);
  // With 5 frames there are 4 steps, so phase 0.6 lies at 2.4: frames 2 and 3, share 0.4. The
  // limit matters at phase 1 without looping, which gives frames 3 and 4 with share 1.
  const std::size_t frame = std::min(static_cast<std::size_t>(place), steps - 1);
  return {motion.frames[frame], motion.frames[frame + 1], place - static_cast<float>(frame)};
}

}  // namespace

void FigureMotion::BlendInto(Pose& pose, float phase, float weight) const {
  if (weight <= 0) return;
  const auto [before, after, share] = FramesAt(*this, phase);
  pose.hips = Lerp(pose.hips, Lerp(before.hips, after.hips, share), weight);
  pose.rotations.resize(before.rotations.size());
  for (std::size_t joint = 0; joint < pose.rotations.size(); ++joint) {
    const Quat own = Lerp(before.rotations[joint], after.rotations[joint], share);
    // At full weight the pose's old rotations are ignored, so a first motion can fill an empty
    // pose.
    pose.rotations[joint] = weight >= 1 ? own : Lerp(pose.rotations[joint], own, weight);
  }
}

float FigureMotion::Travel(float phase) const {
  const auto [before, after, share] = FramesAt(*this, phase);
  return Lerp(before.travel, after.travel, share) +
         (loops ? std::floor(phase) * frames.back().travel : 0);
}

MotionSet MotionSet::Load(const std::string& name) {
  return LoadArchive<MotionSet>(ContentPath("motions/" + name + ".motions"));
}

void MotionSet::Save(const std::string& path) const { SaveArchive(path, *this); }

}  // namespace Quorvale
