// The soft discs of one view, gathered for a single draw.
#pragma once

#include <vector>

#include "engine/render/Overlay.h"

namespace Quorvale {
struct LevelLamp;
class ParticleSystem;
class SceneObject;
}  // namespace Quorvale

namespace Quorvale::Gpu {

class Sprites {
 public:
  void Begin(const SceneObject& camera);

  // Grounds something that stands on a floor but had no part in the baked light.
  void AddContactShadow(const Bounds& bounds, float floor);
  void AddHalo(const LevelLamp& lamp, float brightness);
  void AddParticles(const ParticleSystem& system);

  std::span<const Overlay::PlacedVertex> Triangles() const { return vertices_; }

 private:
  void Add(const Vec3& center, const Vec3& across, const Vec3& along, const Color& premultiplied);

  Vec3 eye_;
  Vec3 right_;
  Vec3 up_;
  std::vector<Overlay::PlacedVertex> vertices_;
};

}  // namespace Quorvale::Gpu
