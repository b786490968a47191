// One shot of a film: a level, a cast and a moving camera. docs/sound.md lists what it may say.
#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/base/Data.h"
#include "engine/base/Ref.h"

namespace Quorvale {
class Camera;
class LevelRenderer;
class World;
}  // namespace Quorvale

namespace Quorvale::Bake {

// The value at a time of one of a shot's curves, or the fallback if it has none of that name.
float ValueAt(const Data& shot, std::string_view key, float time, float fallback = 0);

class Shot {
 public:
  // Replaces the world's scene with this shot's.
  Shot(World& world, const Data& shot);

  // At rising times from the shot's start. A shot with no camera is black.
  Bitmap Take(float time, IVec2 size);

 private:
  void Direct();
  void PlaceCamera() const;

  World& world_;
  const Data& shot_;
  Ref<LevelRenderer> level_;
  Ref<Camera> camera_;
  float time_ = 0;
  std::size_t cuesGiven_ = 0;
};

}  // namespace Quorvale::Bake
