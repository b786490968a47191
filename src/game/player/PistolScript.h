// The pistol in the player's hand, and the boxes of ammunition that lie about for it.
#pragma once

#include "game/player/HandWeapon.h"

namespace Quorvale {

class ParticleSystem;

class PistolScript : public HandWeapon {
 public:
  static void Describe(Description<PistolScript>& type);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // A second pistol gives its rounds instead, unless it is one that he has had before.
  void Grabbed(bool isGrabbedBefore);
  void AddAmmo(int rounds);
  void Fire();
  // Reloads after that many seconds if the magazine is empty; no shot can be fired meanwhile.
  void CheckAmmo(float time);
  void CheckAmmoNow() { CheckAmmo(0); }
  bool isFiring() const { return busy_.Running(); }

  static inline Ref<PistolScript> Instance;

  int AmmoTotal = 7;  // In reserve.
  int AmmoInMag = 7;
  int AmmoCapacity = 0;
  Ref<ParticleSystem> fireParticle;

 private:
  Routine Reload(float delay);
  void ShowAmmo() const;

  RoutineHandle busy_;
};

class PistolAmmoScript : public Component {
 public:
  static void Describe(Description<PistolAmmoScript>& type);

  void GrabIt();

  int AmmoCount = 7;
  bool isGrabbed = false;
};

}  // namespace Quorvale
