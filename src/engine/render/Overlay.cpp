#include "engine/render/Overlay.h"

#include <algorithm>
#include <limits>

namespace Quorvale {
namespace {

// How far back a quad may look for a draw call to join. The canvas alternates between a few
// textures, so the batch worth joining is seldom far.
constexpr std::size_t kBatchesLookedBack = 16;
constexpr int kQuadsLookedPast = 256;
constexpr int kQuadVertices = 6;

constexpr float kFar = std::numeric_limits<float>::max();

bool Overlaps(const Vec4& a, const Vec4& b) {
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

Vec4 Grown(const Vec4& bounds, const Vec4& more) {
  return {glm::min(Vec2(bounds), Vec2(more)),
          glm::max(Vec2(bounds.z, bounds.w), Vec2(more.z, more.w))};
}

Vec4 Around(Vec3 point) { return {point.x, point.y, point.x, point.y}; }

}  // namespace

void Overlay::Add(const Texture* texture, std::span<const OverlayVertex> quads, const Vec4& clip) {
  const auto start = static_cast<int>(vertices_.size());
  Vec4 bounds(kFar, kFar, -kFar, -kFar);
  for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const OverlayVertex& vertex = quads[first + corner];
      const Vec3 placed = TransformPoint(transform_, {vertex.position, 0});
      vertices_.push_back({placed, vertex.uv, vertex.color});
      bounds = Grown(bounds, Around(placed));
    }
  }
  const int added = static_cast<int>(vertices_.size()) - start;
  if (added == 0) return;

  Batch* batch = Joinable(texture, clip, bounds);
  if (batch == nullptr) {
    batch = &batches_.emplace_back(Batch{texture, clip, start, 0, bounds});
  } else if (batch != &batches_.back()) {
    // The new vertices move up to the end of the batch they join.
    const auto end = vertices_.begin() + batch->firstVertex + batch->vertexCount;
    std::rotate(end, vertices_.begin() + start, vertices_.end());
    for (Batch* later = batch + 1; later <= &batches_.back(); ++later) later->firstVertex += added;
  }
  batch->vertexCount += added;
  batch->bounds = Grown(batch->bounds, bounds);
}

// The latest batch with this texture and clip such that no quad drawn after it overlaps the new
// ones.
Overlay::Batch* Overlay::Joinable(const Texture* texture, const Vec4& clip, const Vec4& bounds) {
  const std::size_t looked = reorders_ ? kBatchesLookedBack : 1;
  const std::size_t oldest =
      std::max(joinsFrom_, batches_.size() > looked ? batches_.size() - looked : 0);
  int quadsPassed = 0;
  for (std::size_t i = batches_.size(); i-- > oldest;) {
    Batch& batch = batches_[i];
    if (batch.texture == texture && batch.clip == clip) return &batch;
    // The quads passed are moved along when the new ones join, so there must not be many.
    quadsPassed += batch.vertexCount / kQuadVertices;
    if (quadsPassed > kQuadsLookedPast) return nullptr;
    if (!Overlaps(batch.bounds, bounds)) continue;
    const int end = batch.firstVertex + batch.vertexCount;
    for (int first = batch.firstVertex; first < end; first += kQuadVertices) {
      const std::span<const PlacedVertex, kQuadVertices> quad(&vertices_[first], kQuadVertices);
      // The first three and the last are its corners.
      Vec4 quadBounds = Around(quad[0].position);
      for (const int corner : {1, 2, 5})
        quadBounds = Grown(quadBounds, Around(quad[corner].position));
      if (Overlaps(quadBounds, bounds)) return nullptr;
    }
  }
  return nullptr;
}

Overlay::Mark Overlay::Seal() {
  joinsFrom_ = batches_.size();
  return {vertices_.size(), batches_.size()};
}

void Overlay::Rewind(Mark mark) {
  // Nothing added since the mark joined an earlier batch, so what follows it is all new.
  vertices_.resize(std::min(mark.vertices, vertices_.size()));
  batches_.resize(std::min(mark.batches, batches_.size()));
}

void Overlay::Reset(const Vec2& size) {
  size_ = size;
  transform_ = Mat4(1);
  reorders_ = true;
  joinsFrom_ = 0;
  vertices_.clear();
  batches_.clear();
}

}  // namespace Quorvale
