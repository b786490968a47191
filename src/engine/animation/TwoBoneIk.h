// Bends an arm or a leg so that its end reaches a target.
#pragma once

#include "engine/base/Math.h"

namespace Quorvale {

struct TwoBones {
  Vec3 root;
  Vec3 middle;
  Vec3 end;

  // The same bones reaching for the target, or as far towards it as they can, with the middle
  // joint pushed out along `bend`.
  TwoBones Reaching(const Vec3& target, const Vec3& bend) const;
};

}  // namespace Quorvale
