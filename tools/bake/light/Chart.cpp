/*
 * Cuts a mesh into flat patches and finds, for the texels of each patch, the surface points at
 * which light can be measured. Cut groups triangles by facing and shared corners, then builds one
 * Chart from each group. The constructor fixes the texel axes and the rectangle, and SurfacePoints
 * walks the triangles in that texel space by way of Project. A chart keeps a pointer to its mesh,
 * so the mesh must outlive it.
 */
#include "bake/light/Chart.h"

#include <map>
#include <numeric>

namespace Quorvale::Bake {
namespace {

constexpr float kReach = 1.5F;    // Texels further than this from a patch are never read.
constexpr float kInset = 0.015F;  // Keeps samples out of the wall that a patch ends at.

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// The weights of the corners that give the point of a triangle nearest to another point.
Vec3 NearestWeights(const std::array<Vec2, 3>& corners, const Vec2& point) {
  Vec3 weights;
  for (int i = 0; i < 3; ++i) {
    // Twice the signed area opposite each corner; dividing by the sum cancels the winding. For
    // corners (0,0), (4,0), (0,4) and point (1,1) this gives 8, 4 and 4, so weights of 0.5, 0.25
    // and 0.25.
    weights[i] = Cross(corners[(i + 1) % 3] - point, corners[(i + 2) % 3] - point);
  }
  weights /= weights.x + weights.y + weights.z;
  if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) return weights;

  // A negative weight puts the point outside, so the answer lies on an edge, and the clamp keeps
  // it between that edge's ends.
  float nearest = kInfinity;
  for (int i = 0; i < 3; ++i) {
    const Vec2 edge = corners[(i + 1) % 3] - corners[i];
    const float along = Clamp01(glm::dot(point - corners[i], edge) / glm::dot(edge, edge));
    const float away = glm::distance(corners[i] + edge * along, point);
    if (away >= nearest) continue;
    nearest = away;
    weights = Vec3(0);
    weights[i] = 1 - along;
    weights[(i + 1) % 3] = along;
  }
  return weights;
}

Vertex InsetPoint(const std::array<Vertex, 3>& corners, Vec3 weights) {
  const Vec3& a = corners[0].position;
  const float doubleArea =
      glm::length(glm::cross(corners[1].position - a, corners[2].position - a));
  for (int i = 0; i < 3; ++i) {
    const float base = Distance(corners[(i + 1) % 3].position, corners[(i + 2) % 3].position);
    // base / doubleArea is one over the height above that edge, so the point stays about kInset
    // away from it: at height 2 the least weight is 0.0075. The cap keeps three such minimums
    // below a sum of 1 on tiny triangles.
    weights[i] = std::max(weights[i], std::min(kInset * base / doubleArea, 0.3F));
  }
  weights /= weights.x + weights.y + weights.z;
  Vertex point;
  for (int i = 0; i < 3; ++i) {
    point.position += corners[i].position * weights[i];
    point.normal += corners[i].normal * weights[i];
  }
  point.normal = Normalized(point.normal);
  return point;
}

}  // namespace

std::vector<Chart> Chart::Cut(const MeshData& mesh, float texelsPerMeter) {
  // Triangles that face the same way and share a corner are joined in a union-find forest.
  const int count = static_cast<int>(mesh.indices.size() / 3);
  std::vector<int> parents(count);
  std::iota(parents.begin(), parents.end(), 0);
  const auto root = [&](int triangle) {
    while (parents[triangle] != triangle) triangle = parents[triangle] = parents[parents[triangle]];
    return triangle;
  };

  std::vector<Vec3> normals(count);
  std::map<std::array<int, 6>, int> firstAtCorner;
  for (int triangle = 0; triangle < count; ++triangle) {
    const auto corner = [&](int i) {
      return mesh.vertices[mesh.indices[triangle * 3 + i]].position;
    };
    normals[triangle] = Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)) * 1e3F);
    const glm::ivec3 facing = glm::round(normals[triangle] * 50.0F);
    for (int i = 0; i < 3; ++i) {
      const glm::ivec3 at = glm::round(corner(i) * 1000.0F);
      const std::array key{at.x, at.y, at.z, facing.x, facing.y, facing.z};
      // The map keeps the first triangle seen with this corner and facing; root then finds the
      // group it belongs to by now.
      const int joined = root(firstAtCorner.try_emplace(key, triangle).first->second);
      parents[root(triangle)] = joined;
    }
  }

  std::map<int, std::vector<std::uint32_t>> patches;
  for (int triangle = 0; triangle < count; ++triangle) {
    if (normals[triangle] == Vec3(0)) continue;
    for (int i = 0; i < 3; ++i) patches[root(triangle)].push_back(mesh.indices[triangle * 3 + i]);
  }
  std::vector<Chart> charts;
  for (auto& [first, indices] : patches) {
    charts.push_back({mesh, std::move(indices), normals[first], texelsPerMeter});
  }
  return charts;
}

Chart::Chart(const MeshData& mesh, std::vector<std::uint32_t> indices, const Vec3& normal,
             float texelsPerMeter)
    : mesh_(&mesh), indices_(std::move(indices)) {
  axisU_ = Normalized(glm::cross(std::abs(normal.y) > 0.99F ? kForward : kUp, normal));
  // With this length, which axisV_ inherits, a dot product comes out in texels.
  axisU_ *= texelsPerMeter;
  axisV_ = glm::cross(normal, axisU_);
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const std::uint32_t index : indices_) {
    // origin_ is still zero here, so these bounds are counted from the world's origin.
    low = glm::min(low, Project(mesh.vertices[index].position));
    high = glm::max(high, Project(mesh.vertices[index].position));
  }
  origin_ = glm::floor(low);
  // Bounds of 2.3 and 5.6 give an origin of 2 and a size of 6 - 2 + 1 = 5.
  size_ = IVec2(glm::ceil(high) - origin_) + 1;
}

Vec2 Chart::Project(const Vec3& position) const {
  return Vec2(glm::dot(position, axisU_), glm::dot(position, axisV_)) - origin_;
}

std::vector<std::optional<Vertex>> Chart::SurfacePoints() const {
  std::vector<std::optional<Vertex>> points(static_cast<std::size_t>(size_.x) * size_.y);
  std::vector<float> nearest(points.size(), kReach);
  for (std::size_t first = 0; first < indices_.size(); first += 3) {
    std::array<Vertex, 3> corners;
    std::array<Vec2, 3> flat;
    for (int i = 0; i < 3; ++i) {
      corners[i] = mesh_->vertices[indices_[first + i]];
      flat[i] = Project(corners[i].position);
    }
    const IVec2 low = glm::max(IVec2(glm::min(flat[0], glm::min(flat[1], flat[2]))), 0);
    const IVec2 high =
        glm::min(IVec2(glm::max(flat[0], glm::max(flat[1], flat[2]))) + 1, size_ - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec3 weights = NearestWeights(flat, Vec2(x, y));
        const Vec2 found = flat[0] * weights.x + flat[1] * weights.y + flat[2] * weights.z;
        const float away = glm::distance(found, Vec2(x, y));
        const int texel = y * size_.x + x;
        // Where triangles compete for a texel the nearest wins, and the first wins a tie. Distance
        // is taken before the inset, which would otherwise count against points at the rim.
        if (away < nearest[texel]) {
          nearest[texel] = away;
          points[texel] = InsetPoint(corners, weights);
        }
      }
    }
  }
  return points;
}

}  // namespace Quorvale::Bake
