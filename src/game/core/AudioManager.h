// The sound board: fixed slots for the sounds of what the player does. They play over one another,
// a slot with several clips plays one at random, and an empty slot plays nothing.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace Quorvale {

// Each Play_ method hands its own slot to one of the two private Play overloads, and the type of
// the field picks the overload: Play_Door_Close passes a vector of clips, Play_Door_UnLock a
// single one. Callers reach the board through Instance, which Awake sets, while the source is only
// looked up in Start. A call that is to be heard therefore has to come after Start.
class AudioManager : public Component {
 public:
  // One reference for the whole program, empty until the first Awake. Code that may run earlier,
  // or in a scene without a sound board, has to test it.
  static inline Ref<AudioManager> Instance;
  static void Describe(Description<AudioManager>& type);

  // Call it every frame while he walks: it keeps its own stride.
  void Play_Player_Walk();

  // The caller names what happened, and the slot alone decides what is heard. A different sound
  // needs a change of the slot's content and none in the calling code.
  void Play_Audio_StaminaBreathing() { Play(Audio_StaminaBreathing); }
  void Play_Audio_Breathing() { Play(Audio_Breathing); }
  void Play_Jump() { Play(Audio_Jump); }
  void Play_Audio_Hide() { Play(Audio_Hide); }
  void Play_Audio_Healing() { Play(Audio_Healing); }
  void Play_PlayerShock() { Play(PlayerShock); }
  void Play_DemonKilling() { Play(Audio_DemonKilling); }

  void Play_Item_Grab() { Play(Item_Grab); }
  void Play_Audio_GoLeftRightButton() { Play(Audio_GoLeftRightButton); }
  void Play_Audio_Inventory_Select() { Play(Audio_Inventory_Select); }
  void Play_Note_Reading() { Play(Note_Reading); }
  void Play_Item_Close() { Play(Item_Close); }
  void Play_Flashlight_Open() { Play(Flashlight); }
  // Uses the same slot as Play_Flashlight_Open, so a clip set for one is heard for both.
  void Play_Flashlight_Close() { Play(Flashlight); }
  void Play_Audio_BaseBallHit() { Play(Audio_BaseBallHit); }
  void Play_Audio_PistolFire() { Play(Audio_PistolFire); }
  void Play_Audio_PistolEmpty() { Play(Audio_PistolEmpty); }
  void Play_Audio_Reload() { Play(Audio_Reload); }

  void Play_Door_Wooden_Open() { Play(Door_Wooden_Open); }
  void Play_Door_Close() { Play(Door_Close); }
  void Play_Door_UnLock() { Play(Door_UnLock); }
  void Play_Door_TryOpen() { Play(Door_TryOpen); }
  void Play_Audio_Cabinet_Open() { Play(Audio_Cabinet_Open); }
  void Play_Audio_Drawer_Open() { Play(Audio_Drawer_Open); }
  void Play_PadlockTry() { Play(Audio_PadlockTry); }
  void Play_TreasureOpen() { Play(Audio_TreasureOpen); }
  void Play_WoodBreakable() { Play(Audio_WoodBreakable); }
  void Play_Audio_PressAndHoldMaintainDone() { Play(Audio_PressAndHoldMaintainDone); }

  // Nothing checks for an earlier board: the one that woke last is the one that callers reach.
  void Awake() override { Instance = this; }
  // The source is taken from the board's own object, and replaces whatever the field held before.
  void Start() override { audioSource = Object().Get<AudioSource>(); }

  // A slot can turn from one clip into several by a change of its type here; its Play_ method
  // stays as it is, because overload resolution follows the field.
  std::vector<Asset<AudioClip>> Door_Wooden_Open;
  std::vector<Asset<AudioClip>> Door_Close;
  std::vector<Asset<AudioClip>> PlayerShock;
  std::vector<Asset<AudioClip>> Audio_DemonKilling;
  std::vector<Asset<AudioClip>> Audio_WoodBreakable;
  Asset<AudioClip> Audio_StaminaBreathing;
  Asset<AudioClip> Audio_Breathing;
  Asset<AudioClip> Audio_Jump;
  Asset<AudioClip> Audio_Hide;
  Asset<AudioClip> Audio_Healing;
  Asset<AudioClip> Item_Grab;
  Asset<AudioClip> Audio_GoLeftRightButton;
  Asset<AudioClip> Audio_Inventory_Select;
  Asset<AudioClip> Note_Reading;
  Asset<AudioClip> Item_Close;
  Asset<AudioClip> Flashlight;
  Asset<AudioClip> Audio_BaseBallHit;
  Asset<AudioClip> Audio_PistolFire;
  Asset<AudioClip> Audio_PistolEmpty;
  Asset<AudioClip> Audio_Reload;
  Asset<AudioClip> Door_UnLock;
  Asset<AudioClip> Door_TryOpen;
  Asset<AudioClip> Audio_Cabinet_Open;
  Asset<AudioClip> Audio_Drawer_Open;
  Asset<AudioClip> Audio_PadlockTry;
  Asset<AudioClip> Audio_TreasureOpen;
  Asset<AudioClip> Audio_PressAndHoldMaintainDone;

  Ref<AudioSource> audioSource;
  Ref<AudioSource> audioSourceWalk;
  float LastTimeWalkSound = 0;
  float WalkSoundPeriod = 0.5F;

 private:
  void Play(const Asset<AudioClip>& clip);
  void Play(const std::vector<Asset<AudioClip>>& clips);
};

}  // namespace Quorvale
