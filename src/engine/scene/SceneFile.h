// Scene files and prefabs, with their includes, parameters and overrides worked out.
//
//   - include: play/ward             # content/scenes/play/ward.yaml; may have `with`
//   - name: Ward door
//     prefab: doors/ward             # content/prefabs/doors/ward.yaml: one object
//     with: {model: door_steel}      # its $parameters; the prefab's `params` gives defaults
//     at: Ward doorway               # position and rotation are then relative to that object
//     position: [0, 0, 1]            # also rotation, scale, active, tag, layer
//     Door: {isLocked: true}         # a component, laid over the prefab's
//     children: [{name: Leaf, ...}]  # one named like a child of the prefab is laid over that
//
// `skeleton: <model>` gives an object that model's joints at load, so that references can name
// them and a child can hang from one with `joint: <name>`. Children inherit the layer.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Data.h"

namespace Quorvale {

struct ObjectPlan {
  Data values;  // Its `children` entry is not kept up to date; the list below is.
  std::vector<ObjectPlan> children;
};

std::vector<ObjectPlan> PlanObjects(const Data& list);
std::vector<ObjectPlan> PlanScene(const std::string& name);

// An object to make copies of while the game runs: see Instantiate.
struct Prefab {
  static Prefab Load(const std::string& name);

  ObjectPlan plan;
};

}  // namespace Quorvale
