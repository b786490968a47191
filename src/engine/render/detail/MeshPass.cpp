/*
 * Turns what a view can see into lists of draws, then issues them. Collect fills one instance for
 * each cell or model and sorts the draws that refer to it; DrawOpaque, DrawTransparent and
 * DrawOutlines read those lists until the next Clear. The level's visible triangles are gathered
 * into a single index list, and every level draw is a range of it. DrawShadows refills that same
 * list and its buffer, and Rehearse empties the draws as well, so neither may come between Collect
 * and the three that draw.
 */
#include "engine/render/detail/MeshPass.h"

#include "engine/render/LevelRenderer.h"
#include "engine/render/ModelRenderer.h"

namespace Quorvale::Gpu {
namespace {

// What is drawn on top has this nearest slice of the depth buffer to itself.
constexpr float kOnTopDepth = 0.02F;

// Models are drawn before the rooms, since they hide more of the rooms than the rooms do of them.
constexpr float kRoomOrder = 1000;

constexpr float kSmallestModel = 0.02F;  // Its size against its distance: about one degree.

// The opaque draws are handed over in batches, each twice the last: the rasteriser starts soon,
// and pauses at the end of each batch less often as the view fills.
constexpr std::size_t kFirstOpaqueBatch = 5;

// Only what the material itself asks for. Add joins these to the features of the instance and its
// light.
unsigned FeaturesOf(const Material& material) {
  return (material.albedo ? kAlbedoMap : 0U) | (material.normal ? kNormalMap : 0U) |
         (material.blend == Material::Blend::Cutout ? kCutout : 0U) |
         (material.unlit ? kUnlit : 0U) |
         (material.shading == Material::Shading::Window ? kGlass : 0U);
}

Blending BlendingOf(const Material& material) {
  if (!material.IsTransparent()) return Blending::None;
  return material.blend == Material::Blend::Alpha ? Blending::Alpha : Blending::Additive;
}

// Decides for the level's parts only; models answer through their renderer. Cutout and see-through
// parts cast nothing, so the depth draws never need a material bound.
bool CastsShadow(const Material& material) {
  return material.blend == Material::Blend::Opaque &&
         material.shading == Material::Shading::Surface;
}

GLenum ToGl(DepthTest test) {
  if (test == DepthTest::Always) return GL_ALWAYS;
  return test == DepthTest::Greater ? GL_GREATER : GL_LEQUAL;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// Models go one by one from their own buffers. The level's clusters from all seen cells become one
// draw, which is possible because depth needs no material, lightmap or glow to be changed between
// them.
void MeshPass::DrawShadows(const Subjects& subjects, const CellVisibility& visibility) {
  Device::SetBlending(Blending::None);
  glEnable(GL_CULL_FACE);
  for (const auto& [renderer, bounds] : subjects.models) {
    if (!renderer->CastsShadow() || !visibility.Sees(bounds)) continue;
    const ModelBuffers& buffers = BuffersOf(*renderer);
    UsePlaced(Shader::Depth, 0, renderer);
    glBindVertexArray(buffers.Array());
    device_.DrawIndexed(0, buffers.IndexCount());
  }
  // The models above are drawn even when there is no level.
  if (subjects.level == nullptr) return;
  const LevelBuffers& level = BuffersOf(*subjects.level);
  listed_.clear();
  for (const CellVisibility::Seen& seen : visibility.Cells()) {
    const LevelCell& cell = subjects.level->Geometry().cells[seen.cell];
    for (std::size_t i = 0; i < cell.meshes.size(); ++i) {
      if (CastsShadow(subjects.level->MaterialOf(seen.cell, i)))
        ListClusters(cell, cell.meshes[i], seen.frustum);
    }
  }
  if (listed_.empty()) return;
  UploadListed();
  device_.Use(Shader::Depth, kLightmap);
  // Bound after the upload, since UploadListed leaves no vertex array bound.
  glBindVertexArray(level.Array());
  device_.DrawIndexed(0, ListedCount());
}

void MeshPass::Collect(const Subjects& subjects, const CellVisibility& visibility,
                       const Lighting& lighting, const Vec3& eye) {
  models_.Sweep();
  levels_.Sweep();
  Clear();
  for (const auto& [renderer, bounds] : subjects.models) {
    // A model whose bounds measure 0.5 corner to corner is dropped beyond a distance of 25, since
    // 25 * 0.02 = 0.5. One with an outline is kept however small it looks.
    const bool isSpeck = glm::length(bounds.Size()) < DistanceTo(bounds, eye) * kSmallestModel;
    if ((isSpeck && !renderer->outline) || !visibility.Sees(bounds)) continue;
    // Order 0 puts a model that is on top first among the opaque draws, where it hides the most,
    // and last among the transparent ones, which are sorted the other way.
    CollectModel(*renderer, lighting.ForModel(bounds, renderer->onTop),
                 renderer->onTop ? 0 : Distance(bounds.Center(), eye));
  }
  // The level is dereferenced here without a test, so a view that has no level must come with no
  // seen cells.
  for (const CellVisibility::Seen& seen : visibility.Cells())
    CollectCell(*subjects.level, seen, lighting);
  // Uploaded once, after the last cell, because each level draw holds a position in the whole
  // list.
  UploadListed();
  // A model 12 away has order 12 and a room 3 away has 1003, so the model goes first. The meshes
  // of one instance tie on order, and the first index settles them, as this sort does not keep
  // equal elements in place.
  std::ranges::sort(opaque_, {}, [](const Draw& d) { return std::pair(d.order, d.firstIndex); });
  // Farthest first, as blending needs. With kRoomOrder added, the see-through parts of rooms go
  // before those of any model nearer than 1000, whatever their distances.
  std::ranges::sort(transparent_, {},
                    [](const Draw& d) { return std::pair(-d.order, d.firstIndex); });
  PrepareTextures();
}

// The upload is needed here because a cell's draws index the shared list. A model has its own
// index buffer, so the other Rehearse does without.
void MeshPass::Rehearse(LevelRenderer& level, int cell, const Lighting& lighting) {
  Clear();
  CollectCell(level, {.cell = cell}, lighting);
  UploadListed();
  DrawScraps();
}

void MeshPass::Rehearse(ModelRenderer& renderer) {
  Clear();
  CollectModel(renderer, {}, 0);
  DrawScraps();
}

void MeshPass::Clear() {
  listed_.clear();
  instances_.clear();
  opaque_.clear();
  transparent_.clear();
}

// Sends one triangle of each collected draw through Submit, so that programs, textures and buffers
// are really used, but with nothing reaching the target.
void MeshPass::DrawScraps() {
  PrepareTextures();
  glEnable(GL_SCISSOR_TEST);
  // An empty scissor box discards every fragment, so whatever framebuffer is bound keeps its
  // picture and depth.
  glScissor(0, 0, 0, 0);
  for (std::vector<Draw>* draws : {&opaque_, &transparent_}) {
    glDepthMask(draws == &opaque_);
    for (Draw& draw : *draws) {
      draw.indexCount = 3;
      Submit(draw);
      // Lit materials go through once with the torch and once without. Submit folds the two into
      // one program for Surface shading; for Night shading the flipped bit selects a second
      // program.
      if (!draw.material->unlit) draw.features ^= kTorch;
      Submit(draw);
    }
  }
  // Depth writes stay off after this, so the next pass that writes or clears depth has to turn
  // them on.
  glDepthMask(GL_FALSE);
  glDepthRangef(0, 1);
  glDisable(GL_SCISSOR_TEST);
}

// Runs after the lists are complete, and in Collect after sorting, so the textures of the nearest
// opaque draws are asked for first. A texture is listed again for each draw that uses it.
void MeshPass::PrepareTextures() {
  wanted_.clear();
  for (const std::vector<Draw>* draws : {&opaque_, &transparent_}) {
    for (const Draw& draw : *draws) {
      if (const Texture* albedo = AlbedoOf(draw)) wanted_.emplace_back(albedo, Unit::Albedo);
      if (draw.material->normal) wanted_.emplace_back(draw.material->normal.get(), Unit::NormalMap);
    }
  }
  device_.Prepare(wanted_);
}

// A texture on the renderer replaces the albedo of all its materials. The result is null when
// neither has one. It looks the instance up by index, so it works only on draws that Add has
// stored.
const Texture* MeshPass::AlbedoOf(const Draw& draw) const {
  const ModelRenderer* renderer = instances_[draw.instance].renderer;
  if (renderer != nullptr && renderer->texture) return renderer->texture.get();
  return draw.material->albedo.get();
}

void MeshPass::CollectCell(LevelRenderer& level, const CellVisibility::Seen& seen,
                           const Lighting& lighting) {
  const LevelCell& cell = level.Geometry().cells[seen.cell];
  const LevelBuffers& buffers = BuffersOf(level);
  // Pushed before any Add, which ties a draw to the last instance in the list.
  instances_.push_back(
      {buffers.Array(), lighting.ForCell(seen.cell), &level.Baked().Lightmap(seen.cell)});
  // The parts that share a material and a circuit lie together, and are drawn as one.
  for (std::size_t i = 0, end = 0; i < cell.meshes.size(); i = end) {
    const Material& material = level.MaterialOf(seen.cell, i);
    const int circuit = cell.meshes[i].circuit;
    const int first = ListedCount();
    unsigned features = 0;
    // The test holds at once for end == i, so each round takes at least one part. With materials
    // A, A, B on one circuit and 300, 150 and 90 visible indices, the draws are 0 to 449 for A and
    // 450 to 539 for B. Parts with the same material that are not neighbours stay separate draws.
    for (end = i; end < cell.meshes.size() && &level.MaterialOf(seen.cell, end) == &material &&
                  cell.meshes[end].circuit == circuit;
         ++end) {
      const LevelMesh& mesh = cell.meshes[end];
      // Clusters outside the frustum add nothing, so a whole group can end with no indices; Add
      // then drops it.
      ListClusters(cell, mesh, seen.frustum);
      features |= mesh.lightmapped ? kLightmap : kVertexLight;
    }
    Add({.material = &material,
         .firstIndex = first,
         .indexCount = ListedCount() - first,
         .features = features,
         .glow = level.Baked().Brightness(circuit),
         .order = kRoomOrder + seen.distance});
  }
}

// The meshes lie one after another in the model's index buffer, so the length of each is the start
// of the next less its own. FirstIndex must therefore also answer for one past the last mesh.
void MeshPass::CollectModel(ModelRenderer& renderer, const Illumination& illumination,
                            float distance) {
  const ModelBuffers& buffers = BuffersOf(renderer);
  instances_.push_back({buffers.Array(), illumination, nullptr, &renderer});
  for (std::size_t i = 0; i < renderer.model->data.meshes.size(); ++i) {
    // A renderer's texture switches on the albedo map even for a material without one, to match
    // what AlbedoOf will bind.
    Add({.material = &renderer.MaterialOf(i),
         .firstIndex = buffers.FirstIndex(i),
         .indexCount = buffers.FirstIndex(i + 1) - buffers.FirstIndex(i),
         .features =
             (renderer.dissolve > 0 ? kDissolve : 0U) | (renderer.texture ? kAlbedoMap : 0U),
         .glow = renderer.glow,
         .order = distance});
  }
}

// The one way into the two lists. The instance must have been pushed already, since its light adds
// features such as the torch to the draw; unlit materials take none of them.
void MeshPass::Add(const Draw& draw) {
  if (draw.indexCount == 0) return;
  Draw& added = (draw.material->IsTransparent() ? transparent_ : opaque_).emplace_back(draw);
  // An index stays good when instances_ grows and its elements move, where a pointer would not.
  added.instance = static_cast<int>(instances_.size()) - 1;
  added.features |= FeaturesOf(*draw.material);
  if (!draw.material->unlit) added.features |= instances_.back().illumination.features;
}

// Appends the indices unchanged, cluster by cluster, so those of one call lie together and the
// caller can measure them with ListedCount.
void MeshPass::ListClusters(const LevelCell& cell, const LevelMesh& mesh, const Frustum& frustum) {
  for (const LevelCluster& cluster : mesh.clusters) {
    if (!frustum.Touches(cluster.bounds)) continue;
    const auto first = cell.indices.begin() + cluster.firstIndex;
    listed_.insert(listed_.end(), first, first + cluster.indexCount);
  }
}

void MeshPass::UploadListed() {
  // The element buffer binding belongs to the bound vertex array. Without this, filling the list
  // would make it the index buffer of whichever model was drawn last.
  glBindVertexArray(0);
  Fill(GL_ELEMENT_ARRAY_BUFFER, listedBuffer_, listed_, GL_STREAM_DRAW);
}

// Looked up by the identity of the model, not of the renderer, so renderers that share a model
// share its buffers.
ModelBuffers& MeshPass::BuffersOf(const ModelRenderer& renderer) {
  return models_.Of(renderer.model->identity, *renderer.model);
}

const LevelBuffers& MeshPass::BuffersOf(LevelRenderer& level) {
  return levels_.Of(level.identity, level, listedBuffer_);
}

// The nearest draws come first and hide the most, so the rasteriser starts on them at once.
void MeshPass::DrawOpaque() {
  // Hand-overs come after draws 5, 15, 35, 75 and so on. Draws left over after the last full batch
  // are not handed over here.
  std::size_t batch = kFirstOpaqueBatch;
  std::size_t batchEnd = batch;
  for (std::size_t i = 0; i < opaque_.size(); ++i) {
    Submit(opaque_[i]);
    if (i + 1 == batchEnd) {
      device_.HandOver();
      batch *= 2;
      batchEnd += batch;
    }
  }
  // Submit narrows the range for models that are on top, and the last draw may have been one.
  glDepthRangef(0, 1);
}

void MeshPass::DrawTransparent() {
  glEnable(GL_POLYGON_OFFSET_FILL);  // Most of these are decals.
  // Pulls these draws slightly towards the eye, so a decal lying exactly on a wall passes the
  // depth test against it. Depth writes are expected to be off already.
  glPolygonOffset(-1, -2);
  for (const Draw& draw : transparent_) Submit(draw);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthRangef(0, 1);
}

// The model marks the stencil, and a swollen copy of it is drawn wherever it did not.
void MeshPass::DrawOutlines() {
  // Each outlined model has a mark of its own, so one model's silhouette does not block the
  // outline of another. Marks start at 1 because a cleared stencil holds 0.
  int mark = 0;
  for (const Instance& instance : instances_) {
    if (instance.renderer == nullptr || !instance.renderer->outline) continue;
    const Outline& outline = *instance.renderer->outline;
    ModelBuffers& buffers = BuffersOf(*instance.renderer);
    buffers.AddSmoothedNormals(*instance.renderer->model);
    const Program& program = UsePlaced(Shader::Outline, 0, instance.renderer);
    glBindVertexArray(buffers.Array());
    Device::SetBlending(Blending::Alpha);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    // Pixels are marked only where the depth test passes too, so maskTest decides which parts of
    // the model keep the outline out.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // A pixel passes once for each model and is then marked. This holds for the outline itself as
    // well, so its overlapping triangles do not blend twice.
    glStencilFunc(GL_NOTEQUAL, ++mark, 0xff);
    const auto draw = [&](DepthTest test, float width, const Color& color) {
      glDepthFunc(ToGl(test));
      program.Set(Uniform::Params, Vec4(width));
      program.Set(Uniform::Tint, glm::clamp(color, 0.0F, 1.0F));
      device_.DrawIndexed(0, buffers.IndexCount());
    };
    // Width 0 and a colour with no alpha: this draw marks the stencil and leaves the picture as it
    // was.
    draw(outline.maskTest, 0, Color(0));
    draw(outline.fillTest, outline.width, outline.color);
  }
  // Culling and blending are not put back, because Submit sets both for every draw.
  glDisable(GL_STENCIL_TEST);
  glDepthFunc(GL_LEQUAL);
}

// Sets all the state that differs between draws, so the lists can be walked in any order. It
// leaves the depth range as the last draw had it; the callers restore it.
void MeshPass::Submit(const Draw& draw) {
  const Instance& instance = instances_[draw.instance];
  const Material& material = *draw.material;
  ModelRenderer* renderer = instance.renderer;
  Color tint = material.tint;
  // Glow scales the material's own emission only. On a circuit or model with glow 0 the material
  // goes dark, while the emission that the renderer adds below remains.
  Vec3 emission = ToLinear(material.emission) * draw.glow;
  if (renderer != nullptr) {
    tint *= renderer->tint;
    emission += ToLinear(renderer->emission);
  }

  const Shader shader =
      material.shading == Material::Shading::Surface ? Shader::Surface : Shader::Night;
  // Lit surfaces have one program whether the torch reaches them or not, and are told which. Each
  // program costs the shader compiler more memory than the torch's few sums cost a frame without
  // it.
  unsigned features = draw.features;
  float torch = 0;
  if (shader == Shader::Surface && !material.unlit) {
    torch = features & kTorch ? 1 : 0;
    features |= kTorch;
  }
  // The program has to be in use before the uniforms are set, since they go to whichever one is
  // current.
  const Program& program = UsePlaced(shader, features, renderer);
  program.Set(Uniform::Tint, Vec4(ToLinear(tint), tint.a));
  // The torch switch travels in the fourth component of the emission.
  program.Set(Uniform::Emission, Vec4(emission, torch));
  program.Set(Uniform::Params, Vec4(material.roughness, material.metallic, material.tiling,
                                    renderer != nullptr ? renderer->dissolve : 0));
  program.Set(Uniform::AmbientCube, instance.illumination.ambient);
  program.Set(Uniform::Lamps, instance.illumination.lamps);
  program.Set(Uniform::Lights, instance.illumination.lights);
  if (const Texture* albedo = AlbedoOf(draw)) device_.Bind(Unit::Albedo, *albedo, Sampling::Tiled);
  if (material.normal) device_.Bind(Unit::NormalMap, *material.normal, Sampling::Tiled);
  if (instance.lightmap != nullptr)
    device_.Bind(Unit::Lightmap, *instance.lightmap, Sampling::Clamped);

  Device::SetBlending(BlendingOf(material));
  Switch(GL_CULL_FACE, !material.doubleSided);
  glDepthRangef(0, renderer != nullptr && renderer->onTop ? kOnTopDepth : 1);
  glBindVertexArray(instance.vertexArray);
  device_.DrawIndexed(draw.firstIndex, draw.indexCount);
}

// Puts the program in use and places the model. Joint matrices take the place of the model matrix
// when there are joints; the level passes no renderer and gets neither.
const Program& MeshPass::UsePlaced(Shader shader, unsigned features, ModelRenderer* renderer) {
  const bool skinned = renderer != nullptr && !renderer->model->data.joints.empty();
  const Program& program = device_.Use(shader, features | (skinned ? kSkinned : 0U));
  if (skinned) {
    program.Set(Uniform::Joints, renderer->SkinMatrices());
  } else if (renderer != nullptr) {
    program.Set(Uniform::Model, renderer->Object().WorldMatrix());
  }
  return program;
}

}  // namespace Quorvale::Gpu
