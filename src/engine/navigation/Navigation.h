// The scene's navigation mesh and the agents that walk on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Quorvale {

class NavAgent;

// Lays a baked mesh into the scene, in world space. A scene has at most one.
class NavMeshSurface : public Component {
 public:
  static void Describe(Description<NavMeshSurface>& type);

  void Awake() override;

  Asset<NavMesh> mesh;
};

class Navigation : public System {
 public:
  // Null in a scene without one.
  Asset<NavMesh> Mesh() const { return surface_ ? surface_->mesh : nullptr; }

  // The nearest point of the mesh, if one lies within that distance.
  std::optional<Vec3> Sample(const Vec3& point, float maxDistance, AreaMask mask = kAllAreas) const;

  void Run(Phase phase) override;

 private:
  friend class NavAgent;
  friend class NavMeshSurface;

  Ref<NavMeshSurface> surface_;
  std::vector<Ref<NavAgent>> agents_;
};

}  // namespace Quorvale
