/*
 * Puts the level's light-blocking triangles into one Embree scene and its doors into another, then
 * answers ray queries against them. Trace looks only at the solid scene and turns a hit into a
 * cell, a sample and a colour, while IsShadowed asks both scenes. The link between Embree and the
 * level is faces_, whose order must match the order of the triangles in the solid scene.
 */
#include "bake/light/LevelTracer.h"

#include <numeric>

#include <embree3/rtcore.h>

namespace Quorvale::Bake {
namespace {

using EmbreeDevice = std::unique_ptr<RTCDeviceTy, decltype(&rtcReleaseDevice)>;
using EmbreeScene = std::unique_ptr<RTCSceneTy, decltype(&rtcReleaseScene)>;

// Each run of three corners is one triangle with vertices of its own, so a primitive's number is
// its first corner divided by 3. With no corners the scene is committed empty and stops no ray.
EmbreeScene BuildScene(RTCDevice device, const std::vector<Vec3>& corners) {
  EmbreeScene scene(rtcNewScene(device), rtcReleaseScene);
  if (!corners.empty()) {
    RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
    auto* vertices = static_cast<Vec3*>(rtcSetNewGeometryBuffer(
        geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), corners.size()));
    auto* indices = static_cast<unsigned*>(
        rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                3 * sizeof(unsigned), corners.size() / 3));
    std::ranges::copy(corners, vertices);
    std::iota(indices, indices + corners.size(), 0);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene.get(), geometry);
    // The attached scene holds its own reference, so this gives up only the local one.
    rtcReleaseGeometry(geometry);
  }
  rtcSetSceneFlags(scene.get(), RTC_SCENE_FLAG_ROBUST);
  rtcCommitScene(scene.get());
  return scene;
}

RTCRay ToEmbree(const Ray& ray, float length) {
  const auto& [from, along] = ray;
  return {from.x, from.y, from.z, 0, along.x, along.y, along.z, 0, length, ~0U, 0, 0};
}

bool Blocks(const EmbreeScene& scene, const Ray& ray, float length) {
  RTCIntersectContext context{};
  rtcInitIntersectContext(&context);
  RTCRay query = ToEmbree(ray, length);
  rtcOccluded1(scene.get(), &context, &query);
  // Embree marks a blocked ray by setting tfar to minus infinity, so length must not be negative
  // to begin with.
  return query.tfar < 0;
}

}  // namespace

// Members are destroyed in reverse order, which releases both scenes before the device.
struct LevelTracer::Scenes {
  EmbreeDevice device{rtcNewDevice("threads=1"), rtcReleaseDevice};
  EmbreeScene solid{nullptr, rtcReleaseScene};
  EmbreeScene doors{nullptr, rtcReleaseScene};
};

LevelTracer::LevelTracer(const UnlitLevel& level, const std::vector<CellLayout>& layouts)
    : layouts_(layouts), scenes_(std::make_unique<Scenes>()) {
  std::vector<Vec3> corners;
  for (int cellIndex = 0; cellIndex < std::ssize(layouts); ++cellIndex) {
    const LevelCell& cell = layouts[cellIndex].cell;
    for (const LevelMesh& mesh : cell.meshes) {
      const UnlitLevel::Surface& surface = level.surfaces.at(mesh.material);
      if (!surface.blocksLight) continue;
      const std::uint32_t end = mesh.clusters.back().firstIndex + mesh.clusters.back().indexCount;
      for (std::uint32_t i = mesh.clusters.front().firstIndex; i < end; ++i) {
        // One face for every three corners, which needs each mesh to start at a multiple of 3. The
        // face points into the level's surfaces, so the level must outlive the tracer too.
        if (i % 3 == 0) faces_.push_back({cellIndex, i, &surface});
        corners.push_back(cell.vertices[cell.indices[i]].vertex.position);
      }
    }
  }
  scenes_->solid = BuildScene(scenes_->device.get(), corners);

  corners.clear();
  for (const UnlitLevel::Portal& portal : level.portals) {
    if (!portal.door) continue;
    for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(portal.corners[corner]);
  }
  scenes_->doors = BuildScene(scenes_->device.get(), corners);
}

// Defined here because Scenes must be a complete type when its unique_ptr is destroyed.
LevelTracer::~LevelTracer() = default;

std::optional<LevelTracer::Hit> LevelTracer::Trace(const Ray& ray, float length) const {
  RTCIntersectContext context{};
  rtcInitIntersectContext(&context);
  RTCRayHit query{ToEmbree(ray, length)};
  // Embree writes this only on a hit, so it must start out invalid for the test below to work.
  query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
  rtcIntersect1(scenes_->solid.get(), &context, &query);
  const RTCHit& hit = query.hit;
  if (hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;

  const Face& face = faces_[hit.primID];
  const CellLayout& layout = layouts_[face.cell];
  const auto corner = [&](int i) -> const LevelVertex& {
    return layout.cell.vertices[layout.cell.indices[face.firstIndex + i]];
  };
  Vec2 texel = corner(0).lightTexel;
  if (layout.samples[layout.SampleAt(texel)].kind != LightSample::Kind::Prop) {
    // Texels (4,2), (8,2) and (4,6) with u = 0.25 and v = 0.5 give (5,4). A Prop face skips the
    // blend and uses its first corner's sample.
    texel += (corner(1).lightTexel - texel) * hit.u + (corner(2).lightTexel - texel) * hit.v;
  }
  // A ray that runs along with the face's normal has struck its back.
  const bool fromBehind = glm::dot(Vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z), ray.direction) > 0;
  return Hit{query.ray.tfar, fromBehind && !face.surface->doubleSided, face.cell,
             layout.SampleAt(texel),
             face.surface->albedo * ToLinear(corner(0).vertex.color.ToColor())};
}

bool LevelTracer::IsShadowed(const Ray& ray, float length) const {
  return Blocks(scenes_->solid, ray, length) || Blocks(scenes_->doors, ray, length);
}

}  // namespace Quorvale::Bake
