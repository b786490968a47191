/*
 * Shows and hides the HUD's panels and runs its short effects. Other scripts reach it through
 * Instance, which Awake sets along with the health label, so calls have to come after that. Timed
 * work runs in routines on game time: a call starts one and returns, and the routine later hides
 * what it showed. Game over takes control away before its panel appears, whereas closing a note
 * brings the HUD and the player's inputs back.
 */
#include "game/player/GameCanvas.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/items/UniversalItemScript.h"
#include "game/kit/LadderScript.h"
#include "game/kit/NoteScript.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/CameraLook.h"
#include "game/player/HeroPlayerScript.h"
#include "game/player/PlayerControl.h"
#include "game/player/Touchpad.h"
#include "game/ui/Cursor.h"
#include "game/ui/TagClass.h"

namespace Quorvale {
namespace {

constexpr float kHintDelay = 0.25F;
constexpr float kHintTime = 3;
constexpr float kEffectTime = 1;
// Seconds between the end of play and the game-over panel, after wounds and after a catch.
constexpr float kDeathWait = 1;
constexpr float kCaughtWait = 3;

// Hands back a reference, so the component has to exist. Where one may be missing, the code calls
// Get and tests for null.
template <class T>
T& On(const SceneObject& object) {
  return *Ref(object.GetInChildren<T>());
}

}  // namespace

QUORVALE_COMPONENT(GameCanvas);

void GameCanvas::Describe(Description<GameCanvas>& type) {
  type.Field("CameraLookTouchPad", &GameCanvas::CameraLookTouchPad).Required();
  type.Field("Controller_Joystick", &GameCanvas::Controller_Joystick).Required();
  type.Field("Controller_Touchpad", &GameCanvas::Controller_Touchpad).Required();
  type.Field("Crosshair", &GameCanvas::Crosshair).Required();
  type.Field("Panel_GameUI", &GameCanvas::Panel_GameUI).Required();
  type.Field("Panel_Health", &GameCanvas::Panel_Health).Required();
  type.Field("Panel_Ammo", &GameCanvas::Panel_Ammo).Required();
  type.Field("Panel_WarningPanel", &GameCanvas::Panel_WarningPanel).Required();
  type.Field("Panel_ClickToEscape", &GameCanvas::Panel_ClickToEscape).Required();
  // Not marked Required, unlike most panels here, so code that uses it has to allow for a scene
  // without it. The same goes for the other fields below that lack the mark.
  type.Field("Panel_Pause", &GameCanvas::Panel_Pause);
  type.Field("Panel_Settings", &GameCanvas::Panel_Settings);
  type.Field("Panel_GameOver", &GameCanvas::Panel_GameOver).Required();
  type.Field("Panel_Note", &GameCanvas::Panel_Note).Required();
  type.Field("Panel_Note_Text", &GameCanvas::Panel_Note_Text).Required();
  type.Field("Button_Close_Note_Text", &GameCanvas::Button_Close_Note_Text).Required();
  type.Field("Text_Ammo", &GameCanvas::Text_Ammo).Required();
  type.Field("Slider_Stamina", &GameCanvas::Slider_Stamina).Required();
  type.Field("Image_ClickToEscape", &GameCanvas::Image_ClickToEscape).Required();
  type.Field("Indicator_BlueLight", &GameCanvas::Indicator_BlueLight).Required();
  type.Field("Image_BlueLight", &GameCanvas::Image_BlueLight);
  type.Field("image_Blinking", &GameCanvas::image_Blinking).Required();
  type.Field("image_Healing", &GameCanvas::image_Healing).Required();
  type.Field("Image_Sprite_Blood", &GameCanvas::Image_Sprite_Blood).Required();
  type.Field("Image_CaughtBlood", &GameCanvas::Image_CaughtBlood).Required();
  type.Field("Button_Flashlight", &GameCanvas::Button_Flashlight).Required();
  type.Field("Button_Jump", &GameCanvas::Button_Jump);
  type.Field("Button_Crouch", &GameCanvas::Button_Crouch);
  type.Field("Button_Sprint", &GameCanvas::Button_Sprint);
  type.Field("Button_Pause", &GameCanvas::Button_Pause);
  type.Field("Button_HideOut", &GameCanvas::Button_HideOut).Required();
  type.Field("Button_Hit", &GameCanvas::Button_Hit).Required();
  type.Field("Button_FireOrHit", &GameCanvas::Button_FireOrHit).Required();
  type.Field("Pistol_Fire", &GameCanvas::Pistol_Fire);
  type.Field("BaseballStick_Hit", &GameCanvas::BaseballStick_Hit);
  type.Field("Panel_Inventory", &GameCanvas::Panel_Inventory).Required();
  type.Field("Button_Inventory", &GameCanvas::Button_Inventory).Required();
  type.Field("Button_Inventory_Use", &GameCanvas::Button_Inventory_Use).Required();
  type.Field("Button_Inventory_Drop", &GameCanvas::Button_Inventory_Drop).Required();
  type.Field("Text_Current_Object_Name", &GameCanvas::Text_Current_Object_Name).Required();
  type.Field("See_Inventory_Image", &GameCanvas::See_Inventory_Image).Required();
  type.Operation("ShowHint", &GameCanvas::ShowHint);
  type.Operation("IncreaseHealth", &GameCanvas::IncreaseHealth);
  type.Operation("Hide_Note", &GameCanvas::Hide_Note);
  type.Operation("Drop_GrabbedLadder", &GameCanvas::Drop_GrabbedLadder);
  type.Operation("Hide_Warning", &GameCanvas::Hide_Warning);
  type.Operation("FlashLight_BlueEffect_Down", &GameCanvas::FlashLight_BlueEffect_Down);
  type.Operation("FlashLight_BlueEffect_Up", &GameCanvas::FlashLight_BlueEffect_Up);
  type.Operation("FlashLight_Click", &GameCanvas::FlashLight_Click);
  type.Operation("Click_Inventory", &GameCanvas::Click_Inventory);
  type.Operation("Click_Inventory_NoHands", &GameCanvas::Click_Inventory_NoHands);
  type.Operation("Click_Inventory_UseIt", &GameCanvas::Click_Inventory_UseIt);
  type.Operation("Click_Inventory_Drop", &GameCanvas::Click_Inventory_Drop);
  type.Operation("Click_Inventory_Left", &GameCanvas::Click_Inventory_Left);
  type.Operation("Click_Inventory_Right", &GameCanvas::Click_Inventory_Right);
  type.Operation("CloseInventory", &GameCanvas::CloseInventory);
  type.Operation("Click_Hit", &GameCanvas::Click_Hit);
  type.Operation("Click_Escape", &GameCanvas::Click_Escape);
  type.Operation("Click_Button_HideOut", &GameCanvas::Click_Button_HideOut);
  type.Operation("Click_Pause", &GameCanvas::Click_Pause);
  type.Operation("Click_Continue", &GameCanvas::Click_Continue);
  type.Operation("Click_Settings", &GameCanvas::Click_Settings);
  type.Operation("Click_Close_Settings", &GameCanvas::Click_Close_Settings);
  type.Operation("Click_ShowNote", &GameCanvas::Click_ShowNote);
  type.Operation("Click_Restart", &GameCanvas::Click_Restart);
  type.Operation("Click_BacktoMenu", &GameCanvas::Click_BacktoMenu);
}

// Both looks stop, or the player's own would capture the cursor again.
void GameCanvas::StopForPanel() {
  TakeControl(Control::Body | Control::Look);
  CameraLook::Instance->SetEnabled(false);
  // The panel's buttons need a free cursor to be clicked.
  FreeCursor();
}

void GameCanvas::Awake() {
  Instance = this;
  // Looked up under the health panel instead of being described as a field, so that panel needs a
  // text in it.
  Text_Health = &On<Text>(*Panel_Health);
}

void GameCanvas::ShowWarningPanel(const std::string& text) { SetWarning(text, true); }

void GameCanvas::Hide_Warning() { SetWarning("", false); }

// Warnings and hints share this one panel and label, so a later text replaces an earlier one.
void GameCanvas::SetWarning(const std::string& text, bool shown) {
  Panel_WarningPanel->SetActive(shown);
  On<Text>(*Panel_WarningPanel).text = text;
}

// Takes the text by value, because the routine goes on after its caller has returned and a
// reference could dangle across the waits.
Routine GameCanvas::ShowHintInTime(std::string text) {
  co_await GameSeconds(kHintDelay);
  ShowWarningPanel(text);
  // A hint asked for at second 0 comes up at 0.25 and goes at 3.25.
  co_await GameSeconds(kHintTime);
  Hide_Warning();
}

// The label does not follow Health by itself, so this has to be called after each change to it.
void GameCanvas::UpdateHealth() {
  Text_Health->text = std::to_string(HeroPlayerScript::Instance->Health);
}

Routine GameCanvas::HealingEffect() {
  image_Healing->Object().SetActive(true);
  // The clip is optional; without a player for it the image simply shows for one second.
  if (auto* glow = image_Healing->Object().Get<ClipPlayer>()) glow->Play();
  co_await GameSeconds(kEffectTime);
  image_Healing->Object().SetActive(false);
}

void GameCanvas::Show_Blood_Effect() {
  const Ref<SceneObject> blood = &Image_Sprite_Blood->Object();
  blood->SetActive(true);
  On<ClipPlayer>(*blood).Play("BloodEffect");
  // The lambda holds its own Ref to the image's object, as the local one is gone by the time it
  // runs.
  StartRoutine(After(kEffectTime, Clock::Game, [blood] { blood->SetActive(false); }));
}

// Unlike the healing and blood effects, this has no step that hides the image afterwards; it only
// plays the clip.
void GameCanvas::Blink() { On<ClipPlayer>(image_Blinking->Object()).Play(); }

void GameCanvas::Show_GameOverPanel() {
  StopForPanel();
  // Set before the wait, so other scripts can tell that play is over while the panel is still to
  // come.
  isGameOver = true;
  const bool ofWounds =
      AdvancedGameManager::Instance->gameType == GameType::DieWhenYourHealthIsRunOut;
  auto* deathCamera = CameraLook::Instance->Object().Get<ClipPlayer>();
  // The camera's clip belongs to death by wounds only, and a camera without one is accepted.
  if (ofWounds && deathCamera != nullptr) deathCamera->Play();
  // Wounds wait 1 second, a catch 3.
  StartRoutine(After(ofWounds ? kDeathWait : kCaughtWait, Clock::Game, [this] {
    // Time stops only now, together with the panel, so that the camera's clip and the wait get to
    // run first.
    Time::SetScale(0);
    Hide_GameUI();
    Panel_GameOver->SetActive(true);
  }));
}

void GameCanvas::Show_Note(const std::string& text) {
  Click_ShowNote();
  Panel_Note->SetActive(true);
  On<Text>(*Panel_Note_Text).text = text;
  AudioManager::Instance->Play_Note_Reading();
  // The caption names the key only where there is a keyboard; touch controls keep the scene's own
  // caption.
  if (AdvancedGameManager::isPcControls) Button_Close_Note_Text->text = "CLOSE (E)";
}

void GameCanvas::Hide_Note() {
  Show_GameUI();
  HeroPlayerScript::Instance->ActivatePlayerInputs();
  // May be null, as a note's text can be shown without a NoteScript having been set here.
  if (CurrentNote) CurrentNote->Unread();
  Panel_Note->SetActive(false);
  // Leaves no old text behind for the next time the panel opens.
  On<Text>(*Panel_Note_Text).text.clear();
  AudioManager::Instance->Play_Item_Close();
}

void GameCanvas::Show_Inventory_Image(Asset<Texture> img) {
  // The TagClassA marker picks out the right picture, since a plain search for an Image could find
  // another one in the panel first. The sprite is set before the panel is shown, so the previous
  // item does not flash up.
  On<Image>(On<TagClassA>(*See_Inventory_Image).Object()).sprite = std::move(img);
  See_Inventory_Image->SetActive(true);
}

void GameCanvas::Drop_GrabbedLadder(Ref<SceneObject> ladderPutPoint) {
  // Dereferenced at once, so a ladder must be carried. The reference keeps serving after
  // Carrying_Ladder is cleared below.
  SceneObject& ladder = *HeroPlayerScript::Instance->Carrying_Ladder;
  ladder.SetActive(true);
  // Comes before the pose and the scale, because a local scale under a parent would be multiplied
  // by the parent's.
  ladder.SetParent(nullptr);
  ladder.SetPose(ladderPutPoint->Position(), ladderPutPoint->Rotation());
  ladder.SetLocalScale(ladderPutPoint->LocalScale());
  On<Collider>(ladder).SetEnabled(true);
  ladder.tag = "Untagged";

  auto& script = On<LadderScript>(ladder);
  script.isPut = true;
  // A ladder that is also an inventory item loses both components here. Any other keeps its
  // LadderScript, with isPut set.
  if (auto* item = ladder.Get<UniversalItemScript>()) {
    item->DestroyComponent();
    script.DestroyComponent();
  }
  AudioManager::Instance->Play_Item_Grab();
  // From here on he no longer counts as carrying a ladder.
  HeroPlayerScript::Instance->Carrying_Ladder = nullptr;
  // Comes last, because the pose and scale above are read from it. Each point therefore takes one
  // ladder.
  ladderPutPoint->Destroy();
}

void GameCanvas::Activate_FiringButton() {
  // With a keyboard scheme the attack needs no button on the screen.
  if (!AdvancedGameManager::isPcControls) Button_Hit->SetActive(true);
}

// Changes the picture and the ammo panel together, as its counterpart for the bat does, so the HUD
// never shows ammo for a bat.
void GameCanvas::Switch_HitButtonToPistol() {
  Button_FireOrHit->sprite = Pistol_Fire;
  Activate_PistolPanel();
}

void GameCanvas::Switch_HitButtonToBaseball() {
  Button_FireOrHit->sprite = BaseballStick_Hit;
  Deactivate_PistolPanel();
}

void GameCanvas::Update_Text_Ammo(int i, int capacity) {
  // With 7 rounds and a capacity of 12 this reads 7/12.
  Text_Ammo->text = fmt::format("{}/{}", i, capacity);
}

}  // namespace Quorvale
