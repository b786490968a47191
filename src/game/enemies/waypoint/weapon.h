// The trigger on the waypoint Doctor's weapon: its touch is the catch.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;

class weapon : public Component {  // NOLINT(readability-identifier-naming)
 public:
  static void Describe(Description<weapon>& type);

  void OnTriggerEnter(Collider& other) override;

  Asset<AudioClip> selectedClip;

 private:
  bool warned_ = false;
};

}  // namespace Quorvale
