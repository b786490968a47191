/*
 * Sorts the enabled lights of a view into one shadowed torch and a list of moving lights, then
 * picks from these and from the level's lamps what each cell or model is shaded with. Gather must
 * run first, since the other methods read the camera, level and torch it stores as plain pointers,
 * which must outlive their use. Describe writes what the whole view shares; ForCell and ForModel
 * build one Illumination per thing drawn. Without a level, models get a fixed studio light instead
 * of baked light and lamps.
 */
#include "engine/render/detail/Lighting.h"

#include "engine/render/Camera.h"
#include "engine/render/CellVisibility.h"
#include "engine/render/LevelRenderer.h"
#include "engine/render/Light.h"

namespace Quorvale::Gpu {
namespace {

constexpr Vec3 kBulb{1, 0.8F, 0.56F};  // What a white torch really gives.
// The cone's apex lies this far behind the torch, so that the beam has some width at a near wall.
constexpr float kApexBehind = 0.6F;
// Measured from the apex, so the near plane lies 0.1 in front of the torch itself.
constexpr float kTorchNearClip = kApexBehind + 0.1F;
constexpr float kHaze = 0.0035F;
constexpr float kSpillOnHands = 0.05F;
constexpr float kLampFade = 2;  // Over this many metres a lamp hands its reflection to the next.
constexpr float kLampLead = 6;  // The lamps that a floor mirrors on screen are well ahead.
constexpr float kSunDistance = 1000;

Vec3 Radiance(const Light& light) { return ToLinear(light.color) * light.intensity; }

}  // namespace

void Lighting::Gather(const Camera& camera, LevelRenderer* level) {
  camera_ = &camera;
  level_ = level;
  torch_ = nullptr;
  moving_.clear();
  // Comes before anything reads a circuit's brightness, as Describe and ChooseLamps do later.
  if (level != nullptr) level->FollowLights();
  for (const Light* light : Light::AllEnabled()) {
    if (light->type == Light::Kind::Baked || light->intensity <= 0 ||
        !camera.Draws(light->Object()))
      continue;
    // The first shadowed spot becomes the torch; further ones are treated as moving lights.
    if (light->type == Light::Kind::Spot && light->shadows && torch_ == nullptr) {
      torch_ = light;
    } else {
      moving_.push_back(light);
    }
  }
  // Directional lights count as distance 0 and so come first. The order matters because
  // ChooseLights hands out its few slots from the front.
  std::ranges::sort(moving_, {}, [eye = camera.Object().Position()](const Light* light) {
    return light->type == Light::Kind::Directional ? 0 : Distance(light->Object().Position(), eye);
  });
}

Mat4 Lighting::TorchViewProjection() const {
  const Vec3 apex = torch_->Object().Position() - torch_->Object().Forward() * kApexBehind;
  return PerspectiveView(apex, torch_->Object().Rotation(), torch_->spotAngle, 1, kTorchNearClip,
                         kTorchNearClip + torch_->range);
}

void Lighting::Describe(ViewUniforms& view) const {
  if (level_ != nullptr) {
    view.fog = Vec4(ToLinear(level_->fogColor), level_->fogDensity);
    view.screen.w = level_->Baked().Brightness(level_->Geometry().FindCircuit(kLightningCircuit));
  }
  if (torch_ == nullptr) return;
  // Scales and shifts clip space from -1..1 to 0..1, the range of texture coordinates and stored
  // depth.
  view.torchMatrix = Compose(Vec3(0.5F), {}, Vec3(0.5F)) * TorchViewProjection();
  // The w part is 1 / range²: for a range of 10 it is 0.01, so squared distance times w reaches 1
  // just at the range.
  view.torchPosition = Vec4(torch_->Object().Position(), 1 / (torch_->range * torch_->range));
  view.torchColor = Vec4(Radiance(*torch_) * kBulb, kHaze);
}

Illumination Lighting::ForCell(int cell) const {
  Illumination illumination;
  // Every cell measures from the same point ahead of the camera, not from its own centre, so
  // neighbours that list the same lamps rank them alike. Needs a level.
  ChooseLamps(cell, camera_->Object().Position() + camera_->Object().Forward() * kLampLead,
              illumination);
  ChooseLights(level_->Geometry().cells[cell].bounds, illumination);
  return illumination;
}

Illumination Lighting::ForModel(const Bounds& bounds, bool heldInHand) const {
  Illumination illumination;
  if (level_ == nullptr) {
    LightAsInStudio(bounds, illumination);
  } else {
    // Things held in the hand are lit for where the camera stands, not for where their bounds lie.
    const Vec3 center = heldInHand ? camera_->Object().Position() : bounds.Center();
    illumination.ambient = level_->Baked().Around(center);
    ChooseLamps(level_->Baked().NearestCell(center), center, illumination);
  }
  ChooseLights(bounds, illumination);
  if (heldInHand && torch_ != nullptr) {
    // The hands are behind the beam, and lit by what it throws back.
    illumination.features &= ~kTorch;
    for (int face = 0; face < 6; ++face) {
      // With a level torch, the faces towards the beam and upwards get 1.5, those opposite 0.5 and
      // the sides 1. The sum of two unit vectors keeps the share from going below 0.
      const float share = 1 + 0.5F * glm::dot(kProbeFaces[face], torch_->Object().Forward() + kUp);
      illumination.ambient[face] += Vec4(Radiance(*torch_) * kBulb * kSpillOnHands * share, 0);
    }
  }
  return illumination;
}

void Lighting::ChooseLamps(int cell, const Vec3& near, Illumination& illumination) const {
  struct Candidate {
    float distance = kInfinity;
    const LevelLamp* lamp = nullptr;
  };
  // Two lamps are used; the third is kept only to work out their fade.
  std::array<Candidate, 3> nearest;
  const LevelData& level = level_->Geometry();
  for (const int index : level.cells[cell].lamps) {
    const LevelLamp& lamp = level.lamps[index];
    if (level_->Baked().Brightness(lamp.circuit) <= 0) continue;
    Candidate candidate{Distance(lamp.position, near), &lamp};
    for (Candidate& kept : nearest) {
      // Inserts in order, carrying the displaced lamp onwards: 4 put into 2, 5, 9 gives 2, 4, 5
      // and drops 9.
      if (candidate.distance < kept.distance) std::swap(candidate, kept);
    }
  }
  for (std::size_t i = 0; i < 2 && nearest[i].lamp != nullptr; ++i) {
    const LevelLamp& lamp = *nearest[i].lamp;
    // With lamps at 3, 4.5 and 5 the fades are 1 and 0.25. A lamp reaches 0 just as the third
    // draws level with it, so the swap does not show. With fewer than three lamps the missing
    // distance is infinite and the fade is 1.
    const float fade = Clamp01((nearest[2].distance - nearest[i].distance) / kLampFade);
    illumination.lamps[i * 2] = Vec4(lamp.position, 0);
    illumination.lamps[i * 2 + 1] =
        Vec4(lamp.light * level_->Baked().Brightness(lamp.circuit) * fade, 0);
  }
}

void Lighting::ChooseLights(const Bounds& bounds, Illumination& illumination) const {
  if (torch_ != nullptr) illumination.features |= kTorch;
  // Each light takes three vectors, so nine hold three lights; the rest of the list is passed
  // over.
  std::span<Vec4> free = illumination.lights;
  for (const Light* light : moving_) {
    const bool distant = light->type == Light::Kind::Directional;
    const Vec3 position = light->Object().Position();
    const Vec3 forward = light->Object().Forward();
    if (free.empty() || (!distant && DistanceTo(bounds, position) >= light->range)) continue;
    // A directional light becomes a point far up its beam, with w = 0 in place of the range term
    // so that distance does not dim it.
    free[0] = distant ? Vec4(bounds.Center() - forward * kSunDistance, 0)
                      : Vec4(position, 1 / (light->range * light->range));
    free[1] = Vec4(Radiance(*light), distant ? 0 : 1);
    // Without a direction, the cone term is 1 everywhere.
    free[2] = Vec4(0, 0, 0, 1);
    if (light->type == Light::Kind::Spot) {
      const float rim = std::cos(glm::radians(light->spotAngle / 2));
      // Dotted with the unit direction to the light, plus w, this gives 0 at the rim and 2 on the
      // axis. For a spotAngle of 60, rim is 0.866 and the factor about 14.9. The angle must be
      // above 0, or the divisor is 0.
      free[2] = Vec4(-forward, -rim) * (2 / (1 - rim));
    }
    free = free.subspan(3);
    illumination.features |= kMovingLights;
  }
}

// A warm key from the camera's upper left, and a cold fill from its right.
void Lighting::LightAsInStudio(const Bounds& bounds, Illumination& illumination) const {
  constexpr Vec3 kKeyColor{1.25F, 1.12F, 0.95F};
  constexpr Vec3 kFillColor{0.22F, 0.28F, 0.38F};
  constexpr float kKeyDistance = 4;
  const Quat rotation = camera_->Object().Rotation();
  const Vec3 toKey = rotation * Normalized({-0.6F, 0.7F, -0.6F});
  const Vec3 toFill = rotation * Normalized({1, 0.1F, 0});
  const float level = camera_->studioLight;
  for (int face = 0; face < 6; ++face) {
    const Vec3& normal = kProbeFaces[face];
    // The key stops at faces turned away from it, while the fill wraps round: its factor runs from
    // 0.2 to 1.2, so no face is left black by it.
    const Vec3 light = kKeyColor * std::max(glm::dot(normal, toKey), 0.0F) +
                       kFillColor * (0.7F + 0.5F * glm::dot(normal, toFill));
    illumination.ambient[face] = Vec4(light * level, 0);
  }
  illumination.lamps[0] = Vec4(bounds.Center() + toKey * kKeyDistance, 0);
  // The squared distance offsets an inverse-square falloff: at the centre of the bounds, 4 away,
  // 16 * 0.6 / 16 leaves 0.6 of the key colour.
  illumination.lamps[1] = Vec4(kKeyColor * level * kKeyDistance * kKeyDistance * 0.6F, 0);
}

}  // namespace Quorvale::Gpu
