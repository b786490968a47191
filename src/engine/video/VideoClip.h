// A film: a Theora picture, and the sound track that goes with it if there is one.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"

namespace Quorvale {

struct VideoClip {
  // Finds "films/<name>.ogv" and the sound "<name>-track". The picture is read when it is played.
  static VideoClip Load(const std::string& name);

  std::string path;
  Asset<AudioClip> soundTrack;
};

}  // namespace Quorvale
