/*
 * Gives one drawn instance its materials, bounds and skin matrices. Awake builds the joint
 * objects, and whether that list is empty decides between the rigid and the skinned path.
 * SkinMatrices builds it later if the model was set after Awake.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/render/Model.h"
#include "engine/scene/Description.h"
#include "engine/scene/Joints.h"

namespace Quorvale {

QUORVALE_COMPONENT(ModelRenderer);

void ModelRenderer::Describe(Description<ModelRenderer>& type) {
  type.Field("model", &ModelRenderer::model);
  type.Field("material", &ModelRenderer::material);
  type.Field("texture", &ModelRenderer::texture);
  type.Field("tint", &ModelRenderer::tint);
  type.Field("emission", &ModelRenderer::emission);
  type.Field("glow", &ModelRenderer::glow);
  type.Field("dissolve", &ModelRenderer::dissolve);
  type.Field("onTop", &ModelRenderer::onTop);
  type.Field("castsShadow", &ModelRenderer::castsShadow);
  type.Field("sealsDoorway", &ModelRenderer::sealsDoorway);
}

void ModelRenderer::Awake() {
  if (model) joints_ = BuildJoints(Object(), model->data.joints);
}

const Material& ModelRenderer::MaterialOf(std::size_t mesh) const {
  return material ? *material : *model->materials[mesh];
}

// One opaque or cutout mesh is enough for the whole model to cast. The model must be set by the
// time the loop is reached.
bool ModelRenderer::CastsShadow() const {
  if (!castsShadow || onTop || dissolve > 0.5F) return false;
  for (std::size_t mesh = 0; mesh < model->materials.size(); ++mesh) {
    if (!MaterialOf(mesh).IsTransparent()) return true;
  }
  return false;
}

Bounds ModelRenderer::WorldBounds() const {
  if (!model) return {Object().Position(), Object().Position()};
  if (!IsSkinned()) return model->bounds.Transformed(Object().WorldMatrix());
  Bounds bounds;
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    // A joint that is no vertex's strongest influence has an empty box and adds nothing.
    if (model->jointBounds[i].Empty()) continue;
    bounds.Add(model->jointBounds[i].Transformed(joints_[i]->WorldMatrix()));
  }
  return bounds;
}

// The span points into a member that the next call overwrites. The model must be set.
std::span<const glm::mat4x3> ModelRenderer::SkinMatrices() {
  if (joints_.size() != model->data.joints.size()) Awake();  // The model came later.
  skinMatrices_.resize(joints_.size());
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    // Read from the right: the inverse bind takes a vertex into its joint's space, and the joint's
    // matrix takes it to the world. The 4x3 result drops the bottom row, which is constant for
    // such transforms.
    skinMatrices_[i] = joints_[i]->WorldMatrix() * model->inverseBindPose[i];
  }
  return skinMatrices_;
}

}  // namespace Quorvale
