/*
 * Finds or makes an object for each joint, in the order of the list.
 */
#include "engine/scene/Joints.h"

namespace Quorvale {

std::vector<Ref<SceneObject>> BuildJoints(SceneObject& owner, const std::vector<Joint>& joints) {
  std::vector<Ref<SceneObject>> objects;
  for (const Joint& joint : joints) {
    // Parents must come before their children, as the index looks into the objects gathered so
    // far.
    SceneObject& parent = joint.parent < 0 ? owner : *objects[joint.parent];
    const auto existing = std::ranges::find(parent.Children(), joint.name, &SceneObject::name);
    if (existing != parent.Children().end()) {
      // An object that is already there keeps its present pose.
      objects.emplace_back(existing->get());
      continue;
    }
    SceneObject& made = parent.CreateChild(joint.name);
    made.SetLocalPosition(joint.position);
    made.SetLocalRotation(joint.rotation);
    objects.emplace_back(&made);
  }
  return objects;
}

}  // namespace Quorvale
