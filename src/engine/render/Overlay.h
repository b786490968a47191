// Flat textured quads: the canvas over the finished picture, or text that stands in the world.
// Colours are sRGB with straight alpha. Quads are drawn in the order they were added.
#pragma once

#include <span>
#include <vector>

#include "engine/assets/Bitmap.h"

namespace Quorvale {

class Texture;

struct OverlayVertex {
  Vec2 position;  // On the screen: pixels from the bottom left corner.
  Vec2 uv;        // v runs down the picture.
  Color color{1};
};

class Overlay {
 public:
  static constexpr Vec4 kNoClip{0, 0, 1e5F, 1e5F};

  struct PlacedVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
  };

  // One draw call.
  struct Batch {
    const Texture* texture = nullptr;
    Vec4 clip;
    int firstVertex = 0;
    int vertexCount = 0;
  };

  Vec2 Size() const { return size_; }  // Of the screen, in pixels.

  // Four vertices a quad, in order round it. No texture is plain white; a texture must live until
  // the frame is drawn. The clip rectangle is left, bottom, right, top.
  void Add(const Texture* texture, std::span<const OverlayVertex> quads,
           const Vec4& clip = kNoClip);

  // Places the quads that follow, whose positions lie in the plane z = 0.
  void SetTransform(const Mat4& transform) { transform_ = transform; }

  void Reset(const Vec2& size);
  // Takes back the quads added since there were that many vertices.
  void Rewind(std::size_t vertexCount);
  std::size_t VertexCount() const { return vertices_.size(); }
  std::span<const PlacedVertex> Triangles() const { return vertices_; }
  std::span<const Batch> Batches() const { return batches_; }

 private:
  Vec2 size_;
  Mat4 transform_;
  std::vector<PlacedVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace Quorvale
