// The puzzle that gives the lift its power. Wires on a panel must add up to a wattage inside a
// window; then, with the main switch on, three levers are thrown.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
class CanvasGroup;
class ElectricBox;
class InteractCalling;
class ItemPutAndUse;
struct Material;
class ModelRenderer;
class Text;
class WireConnector;

class WireConnectPuzzle : public Component {
 public:
  static void Describe(Description<WireConnectPuzzle>& type);

  // Positive values whose sum is at least `lower` and usually above `upper`.
  static std::vector<int> GenerateRandomWattValues(int lower, int upper, int count);

  void Start() override;

  void StartThis();
  void OpenBtnCE();
  void CloseBtnCE();
  void SwitchBtnCE();
  void ChangeWatt(int value);
  void PlayWireConnect();
  void OnSwitchTurnOn(bool state);
  void OnComplete();

  bool CanAccess = true;
  bool isOn = false;
  bool isComplete = false;
  int CurrentWatt = 0;
  int MinWatt = 4000;
  int MaxWatt = 4500;
  float WattMoves = 0;  // How far the meter trembles, in percent.
  Event<> OnPuzzleComplete;

  Ref<CanvasGroup> MainUIGroup;
  Ref<Text> wattText;
  Ref<Text> DesignTxt2;
  Ref<SceneObject> OnSwitchObj;
  Ref<SceneObject> OffSwitchObj;
  std::vector<Ref<WireConnector>> allDots;

  Ref<InteractCalling> interact;
  Ref<SceneObject> CapObj;
  float openCapRot = 0;
  float defaulCapRot = 90;
  Ref<ElectricBox> SwitchA;
  Ref<ElectricBox> SwitchB;
  Ref<ElectricBox> SwitchC;
  Ref<ItemPutAndUse> SwitchCPutAndUse;

  Asset<Material> WhiteLightM;
  Asset<Material> GreenLightM;
  Asset<Material> RedLightM;
  Ref<ModelRenderer> LightA;
  Ref<ModelRenderer> LightB;
  Ref<ModelRenderer> LightC;
  Ref<ModelRenderer> MotorA;
  Ref<ModelRenderer> MotorB;

  Ref<AudioSource> MotorAudio;
  Ref<AudioSource> AudioSource2D;
  Asset<AudioClip> WireConnect;
  Asset<AudioClip> TurnOn;
  Asset<AudioClip> Switch;

 private:
  bool InWindow(int watts) const { return watts >= MinWatt && watts <= MaxWatt; }
  bool DotsAreSolvable() const;
  void AssignWattages();
  void PowerOn();
  void SetSwitch(bool on);
  void TurnLid(float yaw);
  void ShowLeverLamps(bool aIsOn, bool bIsOn);
  Routine FlipSwitch();
  Routine RunMeter();
  Routine DropLevers();

  RoutineHandle RealEffect;
  RoutineHandle MainSwitchIE;
  RoutineHandle lidTurn_;
};

}  // namespace Quorvale
