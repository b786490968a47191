/*
 * Reads a grading profile from YAML over a default PostProfile, so a key left out keeps the
 * struct's neutral value. The Renderer uses the same defaults when no volume supplies a profile.
 */
#include "engine/render/PostProfile.h"

#include "engine/base/Data.h"
#include "engine/base/Files.h"

namespace Quorvale {

PostProfile PostProfile::Load(const std::string& name) {
  const Data data = Data::Load(ContentPath("profiles/" + name + ".yaml"));
  // A new setting needs its key in this list and a Get below; one without the other leaves it
  // incomplete.
  data.AllowOnly({"filter", "shadows", "highlights", "saturation", "contrast", "gamma", "vignette",
                  "grain", "bloom"});
  PostProfile profile;
  profile.filter = data.Get("filter", profile.filter);
  profile.shadows = data.Get("shadows", profile.shadows);
  profile.highlights = data.Get("highlights", profile.highlights);
  profile.saturation = data.Get("saturation", profile.saturation);
  profile.contrast = data.Get("contrast", profile.contrast);
  profile.gamma = data.Get("gamma", profile.gamma);
  profile.vignette = data.Get("vignette", profile.vignette);
  profile.grain = data.Get("grain", profile.grain);
  profile.bloom = data.Get("bloom", profile.bloom);
  return profile;
}

}  // namespace Quorvale
