// Saves the view of the camera on its object as a picture, once the scene has had time to settle.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class CombineMeshesExample : public Component {
 public:
  void Start() override { StartRoutine(CaptureLater()); }

 private:
  Routine CaptureLater();
};

}  // namespace Quorvale
