/*
 * Pairs a film's path with its sound track, which is null when no such sound is found.
 */
#include "engine/video/VideoClip.h"

#include "engine/base/Files.h"

namespace Quorvale {

VideoClip VideoClip::Load(const std::string& name) {
  const std::string track = name + "-track";
  return {ContentPath("films/" + name + ".ogv"),
          FindContent("sounds/" + track + ".ogg") ? LoadAsset<AudioClip>(track) : nullptr};
}

}  // namespace Quorvale
