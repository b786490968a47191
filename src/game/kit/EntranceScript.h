// A trigger that, when the player walks in, moves, topples or hurls some objects, with a sound.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;

enum class EffectType { Animation, ObjectFall, Explosion };

class EntranceScript : public Component {
 public:
  static void Describe(Description<EntranceScript>& type);

  void OnTriggerEnter(Collider& other) override;

  EffectType type = EffectType::Animation;
  int Possibility = 1;  // It fires on one entry in this many.
  bool destroyAfterAction = true;
  bool hasPlayerShock = false;
  Asset<AudioClip> Audio_SoundEffect;
  std::vector<Ref<SceneObject>> objectsToAct;
  std::string AnimationNameForMove = "MoveObject";
  float Range = 3;
  float ExplosionPower = 500;

 private:
  Routine Fire();
  void Affect(SceneObject& object) const;
};

}  // namespace Quorvale
