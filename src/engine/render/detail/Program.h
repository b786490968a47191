// One file of content/shaders, compiled with a set of its features switched on.
#pragma once

#include <array>
#include <span>

#include "engine/render/detail/Gl.h"

namespace Quorvale::Gpu {

enum class Shader { Surface, Night, Depth, Outline, Sprite, Dust, Antialias, Blur, Post, Overlay };

// Each is a preprocessor symbol in the shaders. A software rasteriser runs both sides of every
// branch, so what a draw does not need is compiled out.
enum Feature : unsigned {
  kLightmap = 1U << 0,
  kVertexLight = 1U << 1,
  kSkinned = 1U << 2,
  kAlbedoMap = 1U << 3,
  kNormalMap = 1U << 4,
  kCutout = 1U << 5,
  kDissolve = 1U << 6,
  kUnlit = 1U << 7,
  kTorch = 1U << 8,
  kMovingLights = 1U << 9,
  kGlass = 1U << 10,
  kAberration = 1U << 11,
  kDepthOfField = 1U << 12,
};

enum class Uniform { Model, Joints, Tint, Params, Emission, AmbientCube, Lamps, Lights, Grade };

class Program {
 public:
  // Leaves the program in use. Throws ContentError with the compiler's message.
  Program(Shader shader, unsigned features, int quality);

  void Use() const { glUseProgram(program_); }

  // On the program in use. A uniform that it lacks is passed over.
  void Set(Uniform uniform, const Vec4& value) const { Set(uniform, std::span(&value, 1)); }
  void Set(Uniform uniform, std::span<const Vec4> values) const;
  void Set(Uniform uniform, const Mat4& value) const;
  void Set(Uniform uniform, std::span<const glm::mat4x3> values) const;

 private:
  GLint Location(Uniform uniform) const { return locations_[static_cast<int>(uniform)]; }

  Object<ObjectKind::Program> program_;
  std::array<GLint, static_cast<int>(Uniform::Grade) + 1> locations_{};
};

}  // namespace Quorvale::Gpu
