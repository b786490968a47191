// A skeleton as scene objects, which the animator poses and the renderer reads.
#pragma once

#include <vector>

#include "engine/assets/ModelData.h"
#include "engine/scene/SceneObject.h"

namespace Quorvale {

// The object for each joint, below `owner`. Those that do not exist yet are made, in the bind pose.
std::vector<Ref<SceneObject>> BuildJoints(SceneObject& owner, const std::vector<Joint>& joints);

}  // namespace Quorvale
