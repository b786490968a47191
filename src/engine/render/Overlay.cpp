#include "engine/render/Overlay.h"

#include <algorithm>

namespace Quorvale {

void Overlay::Add(const Texture* texture, std::span<const OverlayVertex> quads, const Vec4& clip) {
  if (quads.empty()) return;
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
    batches_.push_back({texture, clip, static_cast<int>(vertices_.size())});
  }
  for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const OverlayVertex& vertex = quads[first + corner];
      vertices_.push_back(
          {TransformPoint(transform_, {vertex.position, 0}), vertex.uv, vertex.color});
    }
    batches_.back().vertexCount += 6;
  }
}

void Overlay::Rewind(std::size_t vertexCount) {
  vertices_.resize(std::min(vertexCount, vertices_.size()));
  const int kept = static_cast<int>(vertices_.size());
  std::erase_if(batches_, [&](const Batch& batch) { return batch.firstVertex >= kept; });
  if (!batches_.empty()) batches_.back().vertexCount = kept - batches_.back().firstVertex;
}

void Overlay::Reset(const Vec2& size) {
  size_ = size;
  transform_ = Mat4(1);
  vertices_.clear();
  batches_.clear();
}

}  // namespace Quorvale
