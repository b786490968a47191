// The interface's own sounds, by their names in the sound library.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

// Silent in a scene that has no library.
void PlayInterfaceSound(const std::string& name);

// Sounds whenever the button on its object is clicked, by a pointer or a key.
class ClickSound : public Component {
 public:
  static void Describe(Description<ClickSound>& type);
  void Awake() override;

  std::string sound = "click";  // Empty for none.
};

}  // namespace Quorvale
