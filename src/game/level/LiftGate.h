// What the lift's cabin and each of its landings have alike: two sliding leaves, two lamps and a
// button.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class InteractCalling;
struct Material;
class ModelRenderer;

// One leaf, which slides along its local x.
struct LiftDoors {
  static void Describe(Description<LiftDoors>& type);

  Ref<SceneObject> LiftObj;
  float OpenBy = 0;
  Vec3 OpenPos;
  Vec3 ClosePos;
  RoutineHandle move;
};

class LiftGate : public Component {
 public:
  static void Describe(Description<LiftGate>& type);

  void Awake() override;

  void OpenDoors() { Slide(&LiftDoors::OpenPos); }
  void CloseDoors() { Slide(&LiftDoors::ClosePos); }
  void resetAllAnimation();
  void SetGreenLight(bool state);
  void SetRedLight(bool state);
  void SetLights(bool green, bool red);

  Ref<ModelRenderer> RedLight;
  Ref<ModelRenderer> GreenLight;
  Asset<Material> Normal;
  Asset<Material> Red;
  Asset<Material> Green;
  Ref<InteractCalling> interact;

 protected:
  explicit LiftGate(float slideSeconds) : slideSeconds_(slideSeconds) {}

  LiftDoors leaf0_;
  LiftDoors leaf1_;

 private:
  void Slide(Vec3 LiftDoors::*position);

  float slideSeconds_;
};

}  // namespace Quorvale
