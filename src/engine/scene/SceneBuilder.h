// Makes objects from their plans below an inactive holder, then reads their components' fields,
// which loads their assets and may be spread over several frames.
#pragma once

#include <vector>

#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeInfo.h"

namespace Quorvale {

class SceneBuilder {
 public:
  SceneBuilder(std::vector<ObjectPlan> plans, SceneObject& holder);

  // Reads up to that many components; returns whether all are read and have passed Validate.
  bool Read(std::size_t count = SIZE_MAX);

 private:
  template <class Subject>
  struct Pending {
    Subject* subject;
    const Data* data;
  };

  void Create(const ObjectPlan& plan, SceneObject& parent);
  void Apply(const Data& entry, SceneObject& object);

  std::vector<ObjectPlan> plans_;
  std::vector<Pending<SceneObject>> placements_;
  std::vector<Pending<Component>> components_;
  std::size_t read_ = 0;
};

}  // namespace Quorvale
