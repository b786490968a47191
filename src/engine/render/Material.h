// How a surface looks, from "materials/<name>.yaml".
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace Quorvale {

struct Material {
  enum class Blend { Opaque, Cutout, Alpha, Additive };
  enum class Shading { Surface, Window, Sky };  // The last two paint the storm outside.

  Asset<Texture> albedo;
  Asset<Texture> normal;  // Its alpha multiplies the roughness.
  Color tint{1};
  Vec3 emission{0};  // sRGB, and may exceed 1. The albedo texture multiplies it.
  float roughness = 0.8F;
  float metallic = 0;
  float tiling = 1;
  Blend blend = Blend::Opaque;
  Shading shading = Shading::Surface;
  bool unlit = false;
  bool doubleSided = false;

  static Material Load(const std::string& name);

  bool IsTransparent() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

}  // namespace Quorvale
