/*
 * Tints vertex colours by two things: noise that stands for grime, and how much of the space in
 * front of each vertex is blocked. Weather first gathers occlusion per triangle corner, then
 * averages it per vertex and multiplies both tints into the existing colour, so a second call
 * would darken the shape again. The mount is a plane through the origin, so shape and target must
 * share the model's own space.
 */
#include "bake/models/Weathering.h"

#include <span>

#include "bake/common/Noise.h"

namespace Quorvale::Bake {
namespace {

constexpr int kRaysPerCorner = 16;
constexpr float kClearance = 0.003F;
constexpr Color kCreviceColor{0.46F, 0.43F, 0.39F, 1};
constexpr Color kGrimeColor{0.66F, 0.6F, 0.5F, 1};
constexpr float kSplashHeight = 0.35F;

// Divides the height above the mount's plane by the ray's speed towards it: from 0.5 up, a ray
// straight down gets 0.5 and one that sinks at half speed gets 1. Points behind the plane count as
// touching it.
std::optional<float> DistanceToMount(const Ray& ray, Mount mount) {
  if (mount == Mount::free) return std::nullopt;
  const Vec3 away = mount == Mount::wall ? kForward : mount == Mount::floor ? kUp : -kUp;
  const float approach = -glm::dot(ray.direction, away);
  if (approach <= 0) return std::nullopt;
  return std::max(glm::dot(ray.origin, away), 0.0F) / approach;
}

// From 0 in the open to 1 when walled in.
float Occlusion(Vec3 point, Vec3 normal, const RayTarget& whole, float reach, Mount mount) {
  constexpr float kGoldenAngle = 2.39996F;
  const Quat toSurface = FromToRotation(kForward, normal);
  float sum = 0;
  for (int i = 0; i < kRaysPerCorner; ++i) {
    const float spread = (i + 0.5F) / kRaysPerCorner;
    // A golden-angle spiral fills the unit disc evenly, and lifting it onto the hemisphere favours
    // directions near the normal. Each direction has length 1, so the distances below compare
    // directly with `reach`.
    const Vec2 across =
        std::sqrt(spread) * Vec2(std::cos(kGoldenAngle * i), std::sin(kGoldenAngle * i));
    const Ray ray{point + normal * kClearance, toSurface * Vec3(across, std::sqrt(1 - spread))};
    const float free = std::min({whole.Cast(ray, reach).value_or(reach),
                                 DistanceToMount(ray, mount).value_or(reach), reach});
    sum += 1 - free / reach;
  }
  return sum / kRaysPerCorner;
}

}  // namespace

void Weather(Shape& shape, const RayTarget& whole, float reach, Mount mount) {
  // Vertices are often buried in a neighbouring part, so each is judged from a little way into the
  // triangles that it belongs to.
  constexpr float kInset = 0.35F;
  std::vector<Vec2> sumAndCount(shape.vertices.size());
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const std::span<const uint32_t> corners(&shape.indices[i], 3);
    Vec3 middle(0);
    for (const uint32_t index : corners) middle += shape.vertices[index].position / 3.0F;
    for (const uint32_t index : corners) {
      const Vertex& vertex = shape.vertices[index];
      const Vec3 point = Lerp(vertex.position, middle, kInset);
      sumAndCount[index] += Vec2(Occlusion(point, vertex.normal, whole, reach, mount), 1);
    }
  }

  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    Vertex& vertex = shape.vertices[i];
    float grime = InverseLerp(0.45F, 0.9F, Fbm(vertex.position * 2.5F, 2));
    if (mount == Mount::floor)
      grime += InverseLerp(kSplashHeight, 0, vertex.position.y) * reach * 2;
    // A vertex that no triangle uses has a count of 0 and comes out unoccluded instead of dividing
    // by zero.
    const float occlusion = sumAndCount[i].x / std::max(sumAndCount[i].y, 1.0F);
    vertex.color = Rgba8::From(vertex.color.ToColor() * Lerp(Color(1), kGrimeColor, grime) *
                               Lerp(Color(1), kCreviceColor, occlusion));
  }
}

}  // namespace Quorvale::Bake
