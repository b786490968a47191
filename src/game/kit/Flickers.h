// The kit's two unsteady lights: one that flickers when it is told to, and one that does by itself.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Light;
class ModelRenderer;
class ParticleSystem;

// Flickers the light on its object or, if there is none, the particles.
class FlickableObject : public Component {
 public:
  static void Describe(Description<FlickableObject>& type);

  void Start() override;
  void Update() override;

  // Both flicker for a second.
  void FlickerNow() { StartRoutine(Basla()); }
  Routine Basla();

  bool FlickIt = false;

 private:
  Routine Blink();
  void SetLit(bool lit);

  Ref<Light> light_;
  Ref<ParticleSystem> particle_;
  RoutineHandle blink_;
};

// Blinks in bursts, a few seconds apart.
class LightFlicker : public Component {
 public:
  static void Describe(Description<LightFlicker>& type);

  void Start() override { StartRoutine(Flicker()); }

  bool isFlicking = false;  // Once cleared, the next burst is the last.
  Ref<Light> light;
  Ref<ModelRenderer> meshRenderer;

 private:
  Routine Flicker();
};

}  // namespace Quorvale
