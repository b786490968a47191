// Draws a model at its object. A model with joints follows the joint objects below it.
#pragma once

#include <optional>
#include <span>

#include <glm/mat4x3.hpp>

#include "engine/render/Listed.h"

namespace Quorvale {

struct Material;
struct Model;
class Texture;

enum class DepthTest { LessOrEqual, Greater, Always };

// A rim of solid colour. The model masks its own area where `maskTest` passes, and the rim is drawn
// on the rest where `fillTest` does.
struct Outline {
  Color color{1};
  float width = 0;  // In thousandths of the distance: about pixels on a screen 1080 high.
  DepthTest maskTest = DepthTest::Always;
  DepthTest fillTest = DepthTest::Always;
};

class ModelRenderer : public Listed<ModelRenderer> {
 public:
  Asset<Model> model;
  // These change the look of this one instance.
  Asset<Material> material;  // In place of all the model's own.
  Asset<Texture> texture;    // In place of every albedo.
  Color tint{1};
  Color emission{0, 0, 0, 1};  // Added to the material's.
  float glow = 1;              // Multiplies the material's emission.
  float dissolve = 0;          // 0 is whole and 1 is gone.
  std::optional<Outline> outline;

  bool onTop = false;  // Never hidden by the world, and behind the torch's beam: for the hands.
  bool castsShadow = true;
  bool sealsDoorway = false;  // An opaque door leaf: while it is shut, what it hides is not drawn.

  static void Describe(Description<ModelRenderer>& type);
  void Awake() override;

  const Material& MaterialOf(std::size_t mesh) const;
  bool CastsShadow() const;
  bool IsSkinned() const { return !joints_.empty(); }
  Bounds WorldBounds() const;
  // From the bind pose to the world, for each joint as it stands now.
  std::span<const glm::mat4x3> SkinMatrices();

 private:
  std::vector<Ref<SceneObject>> joints_;
  std::vector<glm::mat4x3> skinMatrices_;
};

}  // namespace Quorvale
