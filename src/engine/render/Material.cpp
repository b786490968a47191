/*
 * Builds a material by starting from a default Material and handing each default back as the
 * fallback, so a key left out of the YAML keeps the value declared in the struct.
 */
#include "engine/render/Material.h"

#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale {

Material Material::Load(const std::string& name) {
  const Data data = Data::Load(ContentPath("materials/" + name + ".yaml"));
  // A new field needs its key here as well as a line below.
  data.AllowOnly({"albedo", "normal", "tint", "emission", "roughness", "metallic", "tiling",
                  "blend", "shading", "unlit", "doubleSided"});
  Material material;
  // Textures have no fallback value, so without its key the asset stays as it was constructed.
  if (data.Has("albedo")) material.albedo = LoadAsset<Texture>(data["albedo"].Text());
  if (data.Has("normal")) material.normal = LoadAsset<Texture>(data["normal"].Text());
  material.tint = data.Get("tint", material.tint);
  material.emission = data.Get("emission", material.emission);
  material.roughness = data.Get("roughness", material.roughness);
  material.metallic = data.Get("metallic", material.metallic);
  material.tiling = data.Get("tiling", material.tiling);
  material.blend = data.Get("blend", material.blend);
  material.shading = data.Get("shading", material.shading);
  material.unlit = data.Get("unlit", material.unlit);
  material.doubleSided = data.Get("doubleSided", material.doubleSided);
  return material;
}

}  // namespace Quorvale
