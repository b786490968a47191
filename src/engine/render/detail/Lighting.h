// The lights of one view, and the few of them that each room or model is shaded with.
#pragma once

#include <vector>

#include "engine/render/BakedLight.h"
#include "engine/render/detail/Device.h"

namespace Quorvale {
class Camera;
class LevelRenderer;
class Light;
}  // namespace Quorvale

namespace Quorvale::Gpu {

// Laid out as surface.glsl reads it.
struct Illumination {
  AmbientCube ambient;
  std::array<Vec4, 4> lamps;
  std::array<Vec4, 9> lights;
  unsigned features = 0;
};

class Lighting {
 public:
  // The level may be null. Sets its circuits as its Lights have them.
  void Gather(const Camera& camera, LevelRenderer* level);

  const Light* Torch() const { return torch_; }
  Mat4 TorchViewProjection() const;
  void Describe(ViewUniforms& view) const;

  Illumination ForCell(int cell) const;
  Illumination ForModel(const Bounds& bounds, bool heldInHand) const;

 private:
  void ChooseLamps(int cell, const Vec3& near, Illumination& illumination) const;
  void ChooseLights(const Bounds& bounds, Illumination& illumination) const;
  void LightAsInStudio(const Bounds& bounds, Illumination& illumination) const;

  const Camera* camera_ = nullptr;
  LevelRenderer* level_ = nullptr;
  const Light* torch_ = nullptr;
  std::vector<const Light*> moving_;  // Nearest to the camera first.
};

}  // namespace Quorvale::Gpu
