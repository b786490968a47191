// Darkens a model's vertex colours where light and cleaning rags fail to reach.
#pragma once

#include "bake/models/RayTarget.h"

namespace Quorvale::Bake {

// What a model stands or hangs on, which shades its near side.
enum class Mount { floor, wall, ceiling, free };

// `reach` is how far away a part of `whole` still casts shade on `shape`.
void Weather(Shape& shape, const RayTarget& whole, float reach, Mount mount);

}  // namespace Quorvale::Bake
