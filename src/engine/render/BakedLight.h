// A level's baked light as it is now: its layers added up by how bright each circuit is.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/LevelData.h"
#include "engine/render/Texture.h"

namespace Quorvale {

// The light that falls on a small thing from each of kProbeFaces.
using AmbientCube = std::array<Vec4, 6>;

class BakedLight {
 public:
  explicit BakedLight(const LevelData& level);  // Which must outlive this.
  BakedLight(const BakedLight&) = delete;       // Its lightmaps make their pixels here.
  BakedLight& operator=(const BakedLight&) = delete;

  // 1 is as baked. Cells follow when they are next asked for.
  void SetBrightness(int circuit, float brightness) { brightness_.at(circuit) = brightness; }
  float Brightness(int circuit) const { return circuit < 0 ? 0 : brightness_[circuit]; }

  const Texture& Lightmap(int cell);
  AmbientCube Around(const Vec3& position) const;
  int NearestCell(const Vec3& position) const;

 private:
  struct Mix {
    std::unique_ptr<Texture> texture;
    std::vector<float> brightness;  // Of each layer, when it was mixed.
  };

  const Bitmap& Mixed(int cell);
  Vec3 Probe(int cell, const Vec3& position, int face) const;

  const LevelData& level_;
  std::vector<float> brightness_;
  std::vector<Mix> mixes_;
  Bitmap scratch_;  // Lent to one lightmap at a time, as it goes to the graphics card.
};

}  // namespace Quorvale
