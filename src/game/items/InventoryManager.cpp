/*
 * Keeps the carried items in a list whose order drives the ring: slot i shows item i, and
 * CurrentItemIndex names the one in front. Add_Item shrinks the world object and hangs it on the
 * ring, Drop_Item undoes that, and Remove_Item destroys it. Show_Inventory lays the items out
 * afresh, which closes the gaps that removals leave. Using or dropping the front item closes the
 * bag through GameCanvas, so the index has to survive the closing.
 */
#include "game/items/InventoryManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/UniversalItemScript.h"
#include "game/kit/KitMarkers.h"
#include "game/player/AdvancedGameManager.h"
#include "game/player/BaseballScript.h"
#include "game/player/GameCanvas.h"
#include "game/player/HeroPlayerScript.h"
#include "game/story/HeartBeatsMan.h"
#include "game/ui/MapManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

// Add_Item divides the scale by this and Drop_Item multiplies by it, so a model of scale 3 is
// carried at 0.2 and leaves at 3 again.
constexpr float kShrinkage = 15;
// With eight places this is 45 degrees; the Slots in the scene need the same spacing for a turn to
// bring the next one to the front.
constexpr float kSlotDegrees = 360.0F / InventoryManager::kCapacity;
constexpr float kSpinDegreesPerSecond = 50;

// A metre ahead of the player or as near to that as there is room, on whatever lies below.
Vec3 DropSpot(const SceneObject& player) {
  constexpr float kReach = 1;
  constexpr float kClearance = 0.2F;
  constexpr float kDeepestFall = 2;
  Physics& physics = Service<Physics>();
  const Vec3 hands = player.Position() + player.Up();
  // If the sphere is stopped after 0.4, the item is released 0.4 ahead and not beyond the wall.
  const auto wall = physics.SphereCast(hands, kClearance, player.Forward(), kReach);
  const Vec3 released = hands + player.Forward() * (wall ? wall->distance : kReach);
  // The player's own layer is left out so that his body does not count as ground. The ray starts 1
  // above an upright player's origin and reaches 2 down, so a floor more than 1 below him is not
  // found and the item lands at his own position.
  const auto ground = physics.Raycast(released, -kUp, kDeepestFall, {~LayerMask(Layer::Player)});
  return ground ? ground->point : player.Position();
}

void TakeOutOfHand(ItemType type) {
  const HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  if (type == ItemType::Key) {
    // Using the bat leaves it in the bag, so the one being dropped may also be in his hand and has
    // to be put away with its script and firing button.
    hero.Hand_Key->SetActive(false);
  } else if (type == ItemType::BaseBallStick && hero.Hand_Baseball->ActiveSelf()) {
    BaseballScript::Instance->SetEnabled(false);
    hero.Hand_Baseball->SetActive(false);
    GameCanvas::Instance->Deactivate_FiringButton();
  }
}

void CloseBag() { GameCanvas::Instance->Click_Inventory(); }

}  // namespace

QUORVALE_COMPONENT(InventoryManager);

void InventoryManager::Describe(Description<InventoryManager>& type) {
  type.Field("Slots", &InventoryManager::Slots).AtLeast(kCapacity);
  type.Field("SlotContainer", &InventoryManager::SlotContainer).Required();
  type.Field("ringCamera", &InventoryManager::ringCamera).Required();
}

void InventoryManager::Awake() { Instance = this; }

void InventoryManager::Update() {
  if (!isInventoryOpened || Front() == nullptr) return;
  SceneObject& shown = Front()->Object();
  // A frame of 0.02 s turns the model by 1 degree, so the speed does not depend on the frame rate.
  shown.SetLocalRotation(shown.LocalRotation() *
                         Euler(0, kSpinDegreesPerSecond * Time::Delta(), 0));

  if (!AdvancedGameManager::isPcControls) return;
  const Input& input = Service<Input>();
  if (input.Released(Key::A)) {
    Go_Left();
  } else if (input.Released(Key::D)) {
    Go_Right();
  }
}

void InventoryManager::Add_Item(SceneObject& item) {
  const Ref<UniversalItemScript> added = item.Get<UniversalItemScript>();
  UIManager::Instance->showQuickMsg("pick up " + added->Name);
  ItemsInInventory.push_back(added);
  item.SetActive(false);
  item.SetParent(SlotContainer.Get());
  item.SetLocalScale(item.LocalScale() / kShrinkage);
}

bool InventoryManager::HasItem(ItemType type) const { return IndexOf(type) < Count(); }

bool InventoryManager::Use_Item_if_has(ItemType type) {
  if (!HasItem(type)) return false;
  // Remove_Item acts on the front item, so the index moves to the one found. The event goes out
  // before the removal, while listeners can still find the item in the bag.
  CurrentItemIndex = IndexOf(type);
  QuorvaleGameEvents::OnPickableItemUse.Raise(type);
  Remove_Item();
  return true;
}

void InventoryManager::Show_Inventory() {
  isInventoryOpened = !isInventoryOpened;
  GameCanvas& hud = *GameCanvas::Instance;
  isInventoryOpened ? hud.Hide_GameUI() : hud.Show_GameUI();
  HeroPlayerScript::Instance->FPSHands->SetActive(!isInventoryOpened);
  if (MapManager::Instance) {
    MapManager::Instance->OpenMapBtn->Object().SetActive(!isInventoryOpened);
  }

  SlotContainer->SetActive(isInventoryOpened);
  ringCamera->SetActive(isInventoryOpened);
  for (int slot = 0; slot < Count(); ++slot) {
    SceneObject& item = ItemsInInventory[slot]->Object();
    item.SetLocalPosition(Slots.at(slot)->LocalPosition());
    item.SetActive(isInventoryOpened);
  }
  if (isInventoryOpened) {
    // The index and the ring's rotation are reset together, since Turn derives one from the other.
    // Closing leaves the index alone, because Use_Item closes the bag first and then removes the
    // item in front.
    CurrentItemIndex = 0;
    SlotContainer->SetLocalRotation({});
    hud.See_Inventory_Image->SetActive(false);
    hud.Button_Inventory_Drop->SetActive(Count() > 0);
  }
  resetUI();
}

void InventoryManager::Go_Left() {
  // A part-filled ring stops at its ends, so that no empty slot comes to the front; a full one
  // goes round.
  if (CurrentItemIndex > 0 || Count() == kCapacity) Turn(-1);
}

void InventoryManager::Go_Right() {
  if (CurrentItemIndex < Count() - 1 || Count() == kCapacity) Turn(1);
}

void InventoryManager::Turn(int steps) {
  // Adding kCapacity keeps the sum from going negative: left from 0 gives (0 - 1 + 8) % 8 = 7, and
  // right from 7 gives 0. Index 2 then stands at 90 degrees.
  CurrentItemIndex = (CurrentItemIndex + steps + kCapacity) % kCapacity;
  SlotContainer->SetLocalRotation(Euler(0, kSlotDegrees * static_cast<float>(CurrentItemIndex), 0));
  AudioManager::Instance->Play_Audio_GoLeftRightButton();
  resetUI();
}

void InventoryManager::resetUI() const {
  const UniversalItemScript* item = Front();
  const ItemType type = item != nullptr ? item->ItemData().itemType : ItemType::None;
  // Use_Item has no case for these two types, so the button is not offered for them.
  const bool goesIntoDevice = type == ItemType::VideoTape || type == ItemType::SwitchLever;
  GameCanvas& hud = *GameCanvas::Instance;
  hud.Text_Current_Object_Name->text = item != nullptr ? item->Name : "";
  hud.Button_Inventory_Use->SetActive(item != nullptr && !goesIntoDevice);
  Ref(hud.Button_Inventory_Use->GetInChildren<Text>())->text =
      type == ItemType::ReportPad ? "View" : "Use";
}

void InventoryManager::Use_Item() {
  const UniversalItemScript* item = Front();
  if (item == nullptr) return;
  // Copied now, because the item may have been destroyed by the time the event is raised at the
  // end.
  const ItemType type = item->ItemData().itemType;
  HeroPlayerScript& hero = *HeroPlayerScript::Instance;
  // The bag closes first, since that brings back the hands that are to take the item.
  switch (type) {
    case ItemType::Key:
      CloseBag();
      // KeyID has to be read before Remove_Item destroys the object that carries it.
      hero.Take_Key_OnHand(Ref(item->Object().Get<KeyScript>())->KeyID);
      Remove_Item();
      break;
    case ItemType::MedKit:
      // At full health the kit is kept and the bag stays open.
      if (hero.Health >= HeroPlayerScript::kFullHealth) break;
      CloseBag();
      hero.Get_Health();
      Remove_Item();
      break;
    case ItemType::BaseBallStick:
      CloseBag();
      hero.Take_BaseballBat_OnHand();
      break;
    case ItemType::BPMedicine:
      CloseBag();
      HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kNormal);
      Remove_Item();
      break;
    case ItemType::ReportPad:
      GameCanvas::Instance->Show_Inventory_Image(item->ImageToView);
      break;
    default:
      break;
  }
  AudioManager::Instance->Play_Audio_Inventory_Select();
  QuorvaleGameEvents::OnPickableItemUse.Raise(type);
}

void InventoryManager::Drop_Item() {
  UniversalItemScript* item = Front();
  if (item == nullptr) return;
  // The item leaves the list before the bag closes, since Show_Inventory would otherwise put it
  // back at a slot and switch it off.
  ItemsInInventory.erase(ItemsInInventory.begin() + CurrentItemIndex);
  StartRoutine(FlagDropping());

  SceneObject& object = item->Object();
  object.SetLocalScale(object.LocalScale() * kShrinkage);
  object.SetParent(nullptr);
  object.SetPosition(DropSpot(HeroPlayerScript::Instance->Object()));
  object.SetActive(true);
  item->OfferAgain();
  TakeOutOfHand(item->ItemData().itemType);
  CloseBag();
}

Routine InventoryManager::FlagDropping() {
  GameCanvas::Instance->isDroppingSomething = true;
  co_await GameSeconds(1);
  GameCanvas::Instance->isDroppingSomething = false;
}

void InventoryManager::Remove_Item() {
  if (Front() == nullptr) return;
  // Destroyed before the erase, after which Front would name the following item.
  Front()->Object().Destroy();
  ItemsInInventory.erase(ItemsInInventory.begin() + CurrentItemIndex);
}

int InventoryManager::IndexOf(ItemType type) const {
  const auto typeOf = [](const Ref<UniversalItemScript>& item) {
    return item->ItemData().itemType;
  };
  return static_cast<int>(std::ranges::find(ItemsInInventory, type, typeOf) -
                          ItemsInInventory.begin());
}

UniversalItemScript* InventoryManager::Front() const {
  // The index can equal Count() when the bag is empty or its last item has just been removed;
  // there is no front item then.
  return CurrentItemIndex < Count() ? ItemsInInventory[CurrentItemIndex].Get() : nullptr;
}

}  // namespace Quorvale
