// A row of buttons that choose how the picture is graded. The choice is stored.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class Button;
class PostVolume;
struct PostProfile;

class EnviroStylePicker : public Referent {
 public:
  // Takes the active buttons in `area`, one for each profile. A button's border is the first
  // TagClassA under its parent.
  void SetUp(SceneObject& area, std::vector<Asset<PostProfile>> profiles, Ref<PostVolume> volume);
  void Choose(int index);

 private:
  void Apply() const;

  std::vector<Asset<PostProfile>> profiles_;
  std::vector<Ref<Button>> AllStyleSelectBtns;
  std::vector<Ref<SceneObject>> AllStyleSelectBorder;
  Ref<PostVolume> volume_;
  int SelectedEnviroStyle = 0;
};

}  // namespace Quorvale
