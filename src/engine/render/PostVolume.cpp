/*
 * Exposes the profile to scene descriptions as a required field, but not the effects.
 */
#include "engine/render/PostVolume.h"

#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(PostVolume);

void PostVolume::Describe(Description<PostVolume>& type) {
  type.Field("profile", &PostVolume::profile).Required();
}

}  // namespace Quorvale
