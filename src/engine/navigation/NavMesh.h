// The floor of a level as walkers see it, and the questions that can be asked of it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/navigation/NavMeshData.h"

namespace Quorvale {

class MeshQuery;

struct NavPath {
  std::vector<Vec3> corners;  // From the start to the end, both included.
  bool complete = false;      // Otherwise it ends as near to the goal as one can get.

  float Length() const;
};

class NavMesh {
 public:
  explicit NavMesh(NavMeshData data);
  ~NavMesh();

  // Reads "navigation/<name>.navmesh" from the content.
  static std::shared_ptr<NavMesh> Load(const std::string& name);

  // The mask of the one area of that name. Throws if the mesh has none.
  AreaMask Area(std::string_view name) const;

  // The nearest point of the mesh, if one lies within that distance.
  std::optional<Vec3> Sample(const Vec3& point, float maxDistance, AreaMask mask = kAllAreas) const;

  // Both ends are first brought onto the mesh. No corners if either is nowhere near it.
  NavPath FindPath(const Vec3& from, const Vec3& to, AreaMask mask = kAllAreas) const;

 private:
  friend class NavCorridor;

  std::vector<std::string> areas_;
  std::unique_ptr<MeshQuery> query_;
};

}  // namespace Quorvale
