/*
 * Streams vertices into one reused buffer and draws them blended, with face culling off. The
 * constructor records the vertex layout once, and it stays valid because later fills replace the
 * buffer's storage but not its name. Each draw fills the buffer first, then sets blending and
 * shader. A batch's scissor box clips only while the scissor test is on, as it is under
 * DrawOnScreen.
 */
#include "engine/render/detail/FlatPass.h"

namespace Quorvale::Gpu {

FlatPass::FlatPass(Device& device) : device_(device) {
  using Placed = Overlay::PlacedVertex;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  SetAttribute(Attribute::Position, 3, GL_FLOAT, sizeof(Placed), offsetof(Placed, position));
  SetAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(Placed), offsetof(Placed, uv));
  SetAttribute(Attribute::Color, 4, GL_FLOAT, sizeof(Placed), offsetof(Placed, color));
}

void FlatPass::DrawOverlay(const Overlay& overlay) {
  if (overlay.Batches().empty()) return;
  Stream(overlay.Triangles());
  Device::SetBlending(Blending::Alpha);
  for (const Overlay::Batch& batch : overlay.Batches()) {
    device_.Use(Shader::Overlay, batch.texture != nullptr ? kAlbedoMap : 0U);
    if (batch.texture != nullptr) device_.Bind(Unit::Albedo, *batch.texture, Sampling::Minified);
    // Edges are rounded, not widths, so clips that share an edge still meet: 10.4 to 20.6 becomes
    // 10 to 21, a width of 11. An inverted clip gets size 0, since OpenGL rejects negative sizes.
    const glm::ivec4 clip =
        glm::round(glm::clamp(batch.clip, Vec4(0), Vec4(overlay.Size(), overlay.Size())));
    glScissor(clip.x, clip.y, std::max(clip.z - clip.x, 0), std::max(clip.w - clip.y, 0));
    device_.Draw(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
  }
}

void FlatPass::DrawSprites(GLenum mode, std::span<const Overlay::PlacedVertex> vertices) {
  if (vertices.empty()) return;
  Stream(vertices);
  Device::SetBlending(Blending::Premultiplied);
  device_.Use(Shader::Sprite);
  device_.Draw(mode, 0, static_cast<int>(vertices.size()));
}

void FlatPass::DrawOnScreen(const Overlay& overlay) {
  device_.SetView({.viewProjection = Compose({-1, -1, 0}, {}, {2.0F / overlay.Size(), 1})});
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  DrawOverlay(overlay);
  // A box left active would also clip later draws and clears.
  glDisable(GL_SCISSOR_TEST);
}

void FlatPass::Stream(std::span<const Overlay::PlacedVertex> vertices) {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vertexArray_);
  Fill(GL_ARRAY_BUFFER, buffer_, vertices, GL_STREAM_DRAW);
}

}  // namespace Quorvale::Gpu
