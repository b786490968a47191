// The heads-up display: its panels and effects, and the handlers that its buttons call.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvale {

class Image;
class NoteScript;
class Text;
class Texture;
class Touchpad;

// Most references below come from the scene through Describe. Text_Health, LastClickedArea,
// CurrentNote and the flags are not described there, so they start at their defaults and are
// filled in while the game runs.
class GameCanvas : public Component {
 public:
  static void Describe(Description<GameCanvas>& type);
  void Awake() override;

  void Show_GameUI() { Panel_GameUI->SetActive(true); }
  void Hide_GameUI() { Panel_GameUI->SetActive(false); }
  // Despite its name, true while the panel is shown.
  bool Is_GameUI_Hide_Self() const { return Panel_GameUI->ActiveSelf(); }

  void ShowWarningPanel(const std::string& text);
  // Shows its argument as it stands; despite the parameter's name no text is looked up.
  void Show_Warning(const std::string& textID) { ShowWarningPanel(textID); }
  void Hide_Warning();
  // Starts the routine and returns, so the caller does not wait for the hint to end.
  void ShowHint(const std::string& text) { StartRoutine(ShowHintInTime(text)); }
  Routine ShowHintInTime(std::string text);

  void UpdateHealth();
  // Plays the healing effect only. Neither Health nor its label changes here, so the caller sees
  // to both.
  void IncreaseHealth() { StartRoutine(HealingEffect()); }
  Routine HealingEffect();
  void Show_Blood_Effect();
  void Blink();
  // Returns before the panel is up; isGameOver is already true by then.
  void Show_GameOverPanel();

  void Show_Note(const std::string& text);
  // Also gives the player his inputs back, so hiding the panel alone would not be enough.
  void Hide_Note();
  void Show_Inventory_Image(Asset<Texture> img);
  // Only while a ladder is carried.
  void Drop_GrabbedLadder(Ref<SceneObject> ladderPutPoint);

  void Activate_FlashLightButton() { Button_Flashlight->SetActive(true); }
  void Activate_FiringButton();
  // Works under either scheme, unlike its counterpart, since hiding a hidden button changes
  // nothing.
  void Deactivate_FiringButton() { Button_Hit->SetActive(false); }
  void Activate_PistolPanel() { Panel_Ammo->SetActive(true); }
  void Deactivate_PistolPanel() { Panel_Ammo->SetActive(false); }
  void Switch_HitButtonToPistol();
  void Switch_HitButtonToBaseball();
  void Update_Text_Ammo(int i, int capacity);
  // Comes in a pair with the call below: the torch makes this one when the right mouse button goes
  // down and the other when it comes up.
  void FlashLight_BlueEffect_Down();
  void FlashLight_BlueEffect_Up();

  void Click_Inventory();
  void Click_Inventory_NoHands();
  void Click_Inventory_UseIt();
  void Click_Inventory_Drop();
  void Click_Inventory_Left();
  void Click_Inventory_Right();
  // Closes the bag if it is open; a catch or a scripted scene must not leave it over them.
  void CloseInventory();
  void Click_Hit();
  void Click_Escape();
  void Click_Button_HideOut();
  void FlashLight_Click();
  void Click_Pause();
  void Click_Continue();
  void Click_Settings();
  void Click_Close_Settings();
  void Click_ShowNote();
  void Click_Restart();
  void Click_BacktoMenu();

  // Empty until Awake has run.
  static inline Ref<GameCanvas> Instance;

  Ref<Touchpad> CameraLookTouchPad;
  Ref<SceneObject> Controller_Joystick;
  Ref<SceneObject> Controller_Touchpad;
  Ref<SceneObject> Crosshair;

  Ref<SceneObject> Panel_GameUI;  // All that normal play shows.
  Ref<SceneObject> Panel_Health;
  Ref<SceneObject> Panel_Ammo;
  Ref<SceneObject> Panel_WarningPanel;
  Ref<SceneObject> Panel_ClickToEscape;
  Ref<SceneObject> Panel_Pause;
  Ref<SceneObject> Panel_Settings;
  Ref<SceneObject> Panel_GameOver;
  Ref<SceneObject> Panel_Note;
  Ref<SceneObject> Panel_Note_Text;
  Ref<Text> Button_Close_Note_Text;
  // Found by Awake inside Panel_Health.
  Ref<Text> Text_Health;
  Ref<Text> Text_Ammo;
  // Filled by FirstPersonController with stamina as a share of its maximum, so 25 of 100 gives
  // 0.25. It also hides the bar when stamina is full again.
  Ref<Image> Slider_Stamina;
  Ref<Image> Image_ClickToEscape;
  Ref<SceneObject> Indicator_BlueLight;
  Ref<Image> Image_BlueLight;

  Ref<Image> image_Blinking;
  Ref<Image> image_Healing;
  Ref<Image> Image_Sprite_Blood;
  Ref<SceneObject> Image_CaughtBlood;

  Ref<SceneObject> Button_Flashlight;
  Ref<SceneObject> Button_Jump;
  Ref<SceneObject> Button_Crouch;
  Ref<SceneObject> Button_Sprint;
  Ref<SceneObject> Button_Pause;
  Ref<SceneObject> Button_HideOut;
  // The whole button, shown or hidden; the image below is only its picture, which changes with the
  // weapon.
  Ref<SceneObject> Button_Hit;
  Ref<Image> Button_FireOrHit;
  Asset<Texture> Pistol_Fire;
  Asset<Texture> BaseballStick_Hit;

  Ref<SceneObject> Panel_Inventory;
  Ref<SceneObject> Button_Inventory;
  Ref<SceneObject> Button_Inventory_Use;  // Its first label is its caption.
  Ref<SceneObject> Button_Inventory_Drop;
  Ref<Text> Text_Current_Object_Name;
  // Needs a TagClassA in it with an Image at or below that object, which receives the item's
  // picture.
  Ref<SceneObject> See_Inventory_Image;

  Ref<SceneObject> LastClickedArea;
  // May be null. When it is set, Hide_Note tells it that the reading is over.
  Ref<NoteScript> CurrentNote;
  bool isFlashBlueNow = false;
  // Goes true as soon as play ends, up to 3 seconds before Panel_GameOver shows.
  bool isGameOver = false;
  bool isPaused = false;
  bool isDroppingSomething = false;
  bool CanInteract = true;

 private:
  // Static because it touches no state of the canvas, only the player's control, the camera look
  // and the cursor.
  static void StopForPanel();
  void SetWarning(const std::string& text, bool shown);
};

}  // namespace Quorvale
