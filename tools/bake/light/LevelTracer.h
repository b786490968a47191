// Casts rays through everything in a level that blocks light. Safe to use from many threads.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bake/light/CellLayout.h"

namespace Quorvale::Bake {

class LevelTracer {
 public:
  struct Hit {
    float distance = 0;
    bool fromInside = false;
    int cell = 0;
    int sample = 0;  // The one nearest to the hit.
    Vec3 albedo;
  };

  // The layouts must outlive the tracer.
  LevelTracer(const UnlitLevel& level, const std::vector<CellLayout>& layouts);
  ~LevelTracer();

  std::optional<Hit> Trace(const Ray& ray, float length) const;
  bool IsShadowed(const Ray& ray, float length) const;  // Doors count as shut.

 private:
  struct Scenes;
  struct Face {
    int cell;
    std::uint32_t firstIndex;
    const UnlitLevel::Surface* surface;
  };

  const std::vector<CellLayout>& layouts_;
  std::vector<Face> faces_;
  std::unique_ptr<Scenes> scenes_;
};

}  // namespace Quorvale::Bake
