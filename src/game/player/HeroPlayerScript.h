// The player's hub: his health, being caught and tapping free, whether he hides, what his hands
// hold, and the switch that turns his movement on and off. Its object is "the player".
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Quorvale {

class CharacterController;
class FirstPersonController;
class FlashLightScript;
class HideSpotInteractable;

class HeroPlayerScript : public Component {
 public:
  static constexpr int kFullHealth = 100;

  static void Describe(Description<HeroPlayerScript>& type);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Nobody counts who switched the movement off: the last call wins.
  void ActivatePlayer();
  void DeactivatePlayer();
  // Switches it on without turning him, and ends a sprint.
  void ActivatePlayerInputs();

  void GetDamage(int damage);
  void Get_Health(int amount = kFullHealth / 2);
  // Holds him until he taps free or the time for that runs out.
  void GetCaught();
  void Escape();

  void Take_BaseballBat_OnHand();
  void Take_Pistol_OnHand();
  void Take_Key_OnHand(int keyID);
  // Shows one of the four hand models and hides the rest.
  void ShowOnly(const Ref<SceneObject>& hand);
  Routine HideHands();
  void ToggleHandObjects();

  void Grab_Key(int id) { Keys_Grabbed.push_back(id); }
  int GetCurrentKey() const { return currentKeyIdinHands; }
  void ChangeTag(bool hide);
  void SetHeroBusy(bool busy) { isHeroBusy = busy; }
  bool GetHeroBusy() const { return isHeroBusy; }

  static inline Ref<HeroPlayerScript> Instance;

  Ref<FirstPersonController> firstPersonController;
  Ref<CharacterController> characterController;
  Ref<SceneObject> MainCamera;
  Ref<SceneObject> DemonComingPoint;
  int Health = kFullHealth;
  bool isCaughtByEnemy = false;
  bool isHiding = false;
  Ref<HideSpotInteractable> hidingPlace;

  Ref<SceneObject> FPSHands;
  Ref<FlashLightScript> FlashLight;
  Ref<SceneObject> Hand_FlashLight;
  Ref<SceneObject> Hand_Pistol;
  Ref<SceneObject> Hand_Baseball;
  Ref<SceneObject> Hand_Key;
  Ref<SceneObject> Carrying_Ladder;
  std::vector<int> Keys_Grabbed;
  int currentKeyIdinHands = -1;
  bool isHoldingBox = false;
  bool isHeroBusy = false;  // Swallows the next attack click.

 private:
  enum class Held { Bat, Pistol, Key };

  void SetMovement(bool enabled);
  Routine RunOutOfTime();
  void SwitchHand(Held next);
  void FinishHandSwitch();

  RoutineHandle catchTimer_;
  RoutineHandle handSwitch_;
  std::optional<Held> comingToHand_;
};

}  // namespace Quorvale
