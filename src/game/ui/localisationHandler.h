// Shows the objects of the chosen character's language and hides those of the other.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class localisationHandler : public Component {  // NOLINT(readability-identifier-naming)
 public:
  static void Describe(Description<localisationHandler>& type);

  void RefreshLocalisationObjects();

  void Start() override { RefreshLocalisationObjects(); }

  std::vector<Ref<SceneObject>> HindiObjects;
  std::vector<Ref<SceneObject>> EnglishObjects;
};

}  // namespace Quorvale
