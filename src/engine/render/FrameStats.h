// What the last frame cost, over all its passes.
#pragma once

namespace Quorvale {

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int visibleCells = 0;
};

}  // namespace Quorvale
