// A file of content/clips, tied to the objects that it moves and calls:
//
//   name: Again Wakeup   # defaults to the file's name
//   loop: false          # `length` defaults to the last key or event
//   tracks:              # without a target, the clip player's own object
//     - {property: position, keys: {0: [0, 0.3, 0], 2: [0, 1.6, 0]}}   # or rotation, scale, active
//     - {target: Lamp, property: Light.intensity, ease: linear, keys: {0: 0, 1: 2}}
//   events:
//     - {time: 2, target: Doctor, call: Animator.Play, with: Walk}
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/TypeInfo.h"

namespace Quorvale {

struct Clip {
  struct Track {
    Ref<const Referent> target;
    std::function<void(const Vec4&)> set;
    Curve curve;
  };

  struct Cue {
    float time = 0;
    Binding binding;
  };

  // Takes the name of a file, or a short clip written out in its place.
  void Read(const Data& source, SceneObject* from);
  // Tracks whose targets have been destroyed are passed over.
  void Apply(float time) const;

  std::string name;
  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues;  // In order of time.
};

}  // namespace Quorvale
