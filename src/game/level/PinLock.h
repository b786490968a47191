// The keypad that keeps the first ward locked. A tap opens its panel, and the typed text is judged
// as soon as it is as long as the code.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class InteractCalling;
class Text;

class PinLock : public Component {
 public:
  static void Describe(Description<PinLock>& type);

  void Awake() override;
  void Start() override;

  void SetCanUse(bool state);
  void ChangePassword();
  // One key, by its label: "C" clears and "X" erases.
  void WriteSomething(const std::string& txt);
  void EraseBtnCE();
  void Unlocked() { ShowLamps(true); }
  void Locked() { ShowLamps(false); }
  void OpenUIPanel();
  void CloseUIPanel();

  bool CanUseThis = false;
  Ref<InteractCalling> Calling;
  std::string Password;
  std::string passKey;
  std::vector<std::string> otherPasswords{"2951"};
  Ref<CanvasGroup> MainCanvasGroup;
  Ref<Text> PinShowTxt;
  Ref<SceneObject> BtnParent;
  std::vector<Ref<Button>> AllButtons;
  Ref<SceneObject> GreenLight;
  Ref<SceneObject> RedLight;
  Ref<AudioSource> MainSource;
  Asset<AudioClip> BtnClickAC;
  Asset<AudioClip> CorrectAC;
  Asset<AudioClip> WrongAC;
  Event<> OnUnlock;

 private:
  void Judge();
  void ShowLamps(bool unlocked);
  void CloseIfGameFinish();
  RoutineHandle Dismiss(float seconds, std::function<void()> then);
  void Unlock();

  RoutineHandle unlocking_;
};

}  // namespace Quorvale
