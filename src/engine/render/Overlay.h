// Flat textured quads: the canvas over the finished picture, or text that stands in the world.
// Colours are sRGB with straight alpha. Quads are drawn in the order they were added, except that
// on the screen a quad may go ahead of others it does not overlap, to share their draw call.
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
    Vec4 bounds;  // Of its quads on the screen: left, bottom, right, top.
  };

  Vec2 Size() const { return size_; }  // Of the screen, in pixels.

  // Four vertices a quad, in order round it. No texture is plain white; a texture must live until
  // the frame is drawn. The clip rectangle is left, bottom, right, top.
  void Add(const Texture* texture, std::span<const OverlayVertex> quads,
           const Vec4& clip = kNoClip);

  // Places the quads that follow, whose positions lie in the plane z = 0. Quads placed in the world
  // keep their order, since what hides what there depends on depth too.
  void SetTransform(const Mat4& transform) {
    transform_ = transform;
    reorders_ = false;
  }

  void Reset(const Vec2& size);

  // A point to come back to. Quads added after it join no draw call begun before it, so that
  // Rewind can take back exactly those.
  struct Mark {
    std::size_t vertices = 0;
    std::size_t batches = 0;
  };
  Mark Seal();
  void Rewind(Mark mark);

  std::span<const PlacedVertex> Triangles() const { return vertices_; }
  std::span<const Batch> Batches() const { return batches_; }

 private:
  Batch* Joinable(const Texture* texture, const Vec4& clip, const Vec4& bounds);

  Vec2 size_;
  Mat4 transform_;
  bool reorders_ = true;
  std::size_t joinsFrom_ = 0;  // The oldest batch that a quad may join.
  std::vector<PlacedVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace Quorvale
