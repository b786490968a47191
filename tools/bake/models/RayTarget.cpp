/*
 * Copies a shape's triangles into an Embree scene once, so that many rays can then be cast at it.
 * The constructor fills, commits and attaches a single geometry and then commits the scene, which
 * Cast only reads. Each target owns its scene, but all of them share one device, created on first
 * use.
 */
#include "bake/models/RayTarget.h"

#include <embree3/rtcore.h>

namespace Quorvale::Bake {
namespace {

RTCDevice Device() {
  static const std::unique_ptr<RTCDeviceTy, void (*)(RTCDevice)> kDevice(rtcNewDevice("threads=1"),
                                                                         rtcReleaseDevice);
  return kDevice.get();
}

}  // namespace

RayTarget::RayTarget(const Shape& shape) : scene_(rtcNewScene(Device()), rtcReleaseScene) {
  RTCGeometry geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
  auto* positions = static_cast<Vec3*>(rtcSetNewGeometryBuffer(
      geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), shape.vertices.size()));
  std::ranges::transform(shape.vertices, positions, &Vertex::position);
  auto* indices = static_cast<uint32_t*>(
      rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                              3 * sizeof(uint32_t), shape.indices.size() / 3));
  std::ranges::copy(shape.indices, indices);
  rtcCommitGeometry(geometry);
  rtcAttachGeometry(scene_.get(), geometry);
  // Attaching gave the scene its own reference, so this one can go.
  rtcReleaseGeometry(geometry);
  rtcCommitScene(scene_.get());
}

std::optional<float> RayTarget::Cast(const Ray& ray, float reach) const {
  RTCRayHit query{};
  query.ray.org_x = ray.origin.x;
  query.ray.org_y = ray.origin.y;
  query.ray.org_z = ray.origin.z;
  query.ray.dir_x = ray.direction.x;
  query.ray.dir_y = ray.direction.y;
  query.ray.dir_z = ray.direction.z;
  // The zeroed query leaves tnear at 0, so hits count from the origin up to `reach`.
  query.ray.tfar = reach;
  query.ray.mask = ~0U;
  query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  rtcIntersect1(scene_.get(), &context, &query);
  if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
  // Embree shortens tfar to the hit, measured in lengths of the direction: a direction 2 long that
  // hits 6 away gives 3.
  return query.ray.tfar;
}

}  // namespace Quorvale::Bake
