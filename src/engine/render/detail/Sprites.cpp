/*
 * Gathers shadows under objects, lamp halos and particles as textured-free quads in one list of
 * world-space triangles. Begin empties the list and takes the camera's position and axes, which
 * the halos and particles need to face it, so it comes before any of the Add calls. All colours
 * are premultiplied, which lets darkening, covering and glowing sprites share one blend mode and
 * one draw.
 */
#include "engine/render/detail/Sprites.h"

#include "engine/render/LevelData.h"
#include "engine/render/ParticleSystem.h"

namespace Quorvale::Gpu {
namespace {

constexpr float kShadowDarkness = 0.75F;
constexpr float kShadowSpread = 0.9F;  // Its radius, against the width of what casts it.
// Keeps the shadow just clear of the floor, so the two do not fight over depth.
constexpr float kShadowLift = 0.012F;
constexpr float kHaloBrightness = 0.27F;
constexpr float kHaloSpread = 1.6F;

}  // namespace

void Sprites::Begin(const SceneObject& camera) {
  eye_ = camera.Position();
  right_ = camera.Right();
  up_ = camera.Up();
  vertices_.clear();
}

void Sprites::AddContactShadow(const Bounds& bounds, float floor) {
  const Vec3 reach = bounds.Size() * kShadowSpread;
  // Laid flat along the world's axes, not turned to the camera. Black with some alpha only darkens
  // what is under it.
  Add(Flattened(bounds.Center()) + kUp * (floor + kShadowLift), kRight * reach.x,
      kForward * reach.z, {0, 0, 0, kShadowDarkness});
}

// Drawn nearer and smaller, so that the ceiling does not cut it, and gone before it fills the view.
void Sprites::AddHalo(const LevelLamp& lamp, float brightness) {
  if (lamp.glow * brightness <= 0) return;
  const float away = Distance(eye_, lamp.position);
  // The share of the way from the eye to the lamp. With glow 0.4 and a lamp 5 away it is 1 - 1 / 5
  // = 0.8, so the halo sits 4 away. The radius shrinks by the same share, which keeps its apparent
  // size. It never comes nearer than 0.55 of the way.
  const float nearer = std::max(1 - 2.5F * lamp.glow / away, 0.55F);
  const float radius = lamp.glow * nearer * kHaloSpread;
  const Vec3 color =
      glm::sqrt(lamp.light * brightness) * kHaloBrightness * InverseLerp(0.7F, 2.5F, away);
  // Alpha 0 in a premultiplied colour adds light and covers nothing.
  Add(glm::mix(eye_, lamp.position, nearer), right_ * radius, up_ * radius, {color, 0});
}

void Sprites::AddParticles(const ParticleSystem& system) {
  for (const ParticleSystem::Particle& particle : system.Particles()) {
    const Color straight = system.ColorOf(particle);
    // An additive particle loses its alpha but keeps its colour scaled by it: (1, 0.5, 0) at alpha
    // 0.5 becomes (0.5, 0.25, 0) with alpha 0, or 0.5 if it is not additive.
    const Color color = Color(Vec3(straight), system.additive ? 0 : 1) * straight.a;
    const float radius = system.SizeOf(particle) / 2;
    if (system.stretch > 0) {
      // Square to both the flight and the line of sight, so the streak shows its broad side to the
      // eye.
      const Vec3 across = Normalized(glm::cross(particle.velocity, particle.position - eye_));
      Add(particle.position, across * radius, particle.velocity * system.stretch, color);
    } else {
      Add(particle.position, right_ * radius, up_ * radius, color);
    }
  }
}

// Across and along reach from the centre to the edges, so the quad is twice as large each way. The
// corner is stored with each vertex to give its place within the sprite.
void Sprites::Add(const Vec3& center, const Vec3& across, const Vec3& along,
                  const Color& premultiplied) {
  constexpr std::array<Vec2, 6> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
  for (const Vec2& corner : kCorners) {
    vertices_.push_back({center + across * corner.x + along * corner.y, corner, premultiplied});
  }
}

}  // namespace Quorvale::Gpu
