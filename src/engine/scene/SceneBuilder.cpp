/*
 * Turns planned objects into live ones in stages. The constructor creates the whole tree, attaches
 * components with their fields still unread, and then moves the objects that are placed at marks.
 * Read fills in the fields a few components at a time and validates them after the last.
 * References can therefore point to objects that come later in the plans.
 */
#include "engine/scene/SceneBuilder.h"

#include <cctype>

#include "engine/scene/Description.h"
#include "engine/scene/Joints.h"

namespace Quorvale {
namespace {

constexpr std::string_view kMarkTag = "Mark";

struct Skeleton {
  static Skeleton Load(const std::string& name) { return {ModelData::Load(name).joints}; }

  std::vector<Joint> joints;
};

bool IsSpentInPlanning(std::string_view key) {
  return key == "prefab" || key == "with" || key == "params" || key == "children";
}

SceneObject& FindJoint(const SceneObject& owner, const Data& name) {
  SceneObject* joint = owner.FindChild(name.Text());
  if (joint == nullptr) name.Fail("the parent's skeleton has no such joint");
  return *joint;
}

}  // namespace

SceneBuilder::SceneBuilder(std::vector<ObjectPlan> plans, SceneObject& holder)
    : plans_(std::move(plans)) {
  // Both lists point into the data of plans_, which must therefore stay unchanged while they are
  // used.
  for (const ObjectPlan& plan : plans_) Create(plan, holder);
  for (const auto& [object, markName] : placements_) {
    const SceneObject& mark = ResolveObject(*markName, object, kMarkTag);
    // A mark inside the object would move along with it.
    if (mark.IsWithin(*object)) markName->Fail("there is no such mark");
    // The object's own position and rotation are an offset from the mark: with an unturned mark at
    // (5, 0, 0) and a position of (0, 1, 0) it lands at (5, 1, 0).
    object->SetPose(mark.Position() + mark.Rotation() * object->LocalPosition(),
                    mark.Rotation() * object->LocalRotation());
  }
}

// Five components read two at a time give false, false and then true, with validation in the third
// call.
bool SceneBuilder::Read(std::size_t count) {
  for (; count > 0 && read_ < components_.size(); --count, ++read_) {
    const auto& [component, fields] = components_[read_];
    component->Type()->Read(InstanceOf(*component), *fields, &component->Object());
  }
  if (read_ < components_.size()) return false;
  for (const auto& [component, fields] : components_) {
    try {
      component->Validate();
    } catch (const std::exception& error) {
      fields->Fail(error.what());
    }
  }
  return true;
}

void SceneBuilder::Create(const ObjectPlan& plan, SceneObject& parent) {
  const Data* joint = plan.values.Find("joint");
  SceneObject& object = (joint != nullptr ? FindJoint(parent, *joint) : parent).CreateChild("");
  // Applied before the children are made, because a child's joint is looked up below this object,
  // where its skeleton is built.
  for (const Data& entry : plan.values.Entries()) Apply(entry, object);
  for (const ObjectPlan& child : plan.children) Create(child, object);
}

void SceneBuilder::Apply(const Data& entry, SceneObject& object) {
  const std::string& key = entry.Key();
  if (const TypeInfo* type = FindComponentType(key)) {
    components_.push_back({&object.Add(type->create(), type), &entry});
  } else if (std::isupper(static_cast<unsigned char>(key[0])) != 0) {
    // A capital marks the name of a component, so a misspelt one gets this message.
    entry.Fail("there is no such type of component");
  } else if (key == "name") {
    object.name = entry.Text();
  } else if (key == "position") {
    object.SetLocalPosition(entry.As<Vec3>());
  } else if (key == "rotation") {
    object.SetLocalRotation(entry.As<Quat>());
  } else if (key == "scale") {
    object.SetLocalScale(entry.As<Vec3>());
  } else if (key == "active") {
    object.SetActive(entry.As<bool>());
  } else if (key == "tag") {
    object.tag = entry.As<std::string>();
  } else if (key == "layer") {
    object.layer = entry.As<Layer>();
  } else if (key == "at") {
    placements_.push_back({&object, &entry});
  } else if (key == "skeleton") {
    Asset<Skeleton> skeleton;
    ReadValue(skeleton, entry, &object);
    if (skeleton) BuildJoints(object, skeleton->joints);
  } else if (key != "joint" && !IsSpentInPlanning(key)) {
    entry.Fail("an object has no such key");
  }
}

}  // namespace Quorvale
