// Turns a file of content/motions into poses. Each entry is a motion:
//
//   Walk:
//     from: Stooped        # starts as a copy of that entry; one with no length is only for copying
//     length: 1.1
//     loop: true
//     gait: {speed: 1.4}   # see Gait.h; the hands step too if they are placed
//     tremor: {Head: [3, 2]}   # degrees, and jerks a second
//     pose:                # each a value, or a map from times to values
//       Spine: [10, 0, 0]  # any joint's turn
//       move: [0, -0.1, 0] # of the hips
//       travel: 0.5        # metres forward, as root motion
//
// The limbs take these in `pose`, for both sides or as "Left.reach" for one. Their x is outward.
//   reach   the wrist from the shoulder, in arm lengths     place  the wrist in the figure's space
//   elbow   the way it points                               wrist  [bend, turn to the thumb, twist
//   palm down] curl    of the fingers, 1 for a fist                    step   the ankle from where
//   it rests knee    the way it points                               foot   its turn in the
//   figure's space
#pragma once

#include "engine/animation/MotionSet.h"
#include "engine/assets/ModelData.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

MotionSet BakeMotions(const ModelData& model, const Data& recipes);

}  // namespace Quorvale::Bake
