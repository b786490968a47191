// Chooses how the picture is graded. The one enabled last holds for the whole scene.
#pragma once

#include "engine/render/Listed.h"
#include "engine/render/PostProfile.h"

namespace Quorvale {

class PostVolume : public Listed<PostVolume> {
 public:
  Asset<PostProfile> profile;
  PostEffects effects;

  static void Describe(Description<PostVolume>& type);
};

}  // namespace Quorvale
