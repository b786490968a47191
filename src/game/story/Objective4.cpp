/*
 * Leads the player into the room with the projector and finishes when its film ends.
 * StartObjective listens for the door, the tape pickup and the film's end; EnterInRoom then opens
 * access to the projector and the tape and arms the map hint. The check list entries only mark
 * progress, since completion hangs on OnVideoFinishEvent. After finishing or skipping, OnRespawn4
 * shares out the scares with Objective3 through CompleteCount and isComplete.
 */
#include "game/story/Objective4.h"

#include "engine/scene/Description.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/items/UniversalItemScript.h"
#include "game/level/Door.h"
#include "game/level/ProjectorMan.h"
#include "game/scares/JumpScareTypeA.h"
#include "game/scares/VoskaPrank1.h"
#include "game/story/Monologue.h"
#include "game/story/PlaySceneManager.h"
#include "game/ui/HintManager.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

constexpr int kHintSeconds = 180;
constexpr int kPrankOnResumePercent = 40;

bool PariHasAppeared() {
  return PlaySceneManager::Instance->Objective3Man.PariAppearAtDoor->CompleteCount > 0;
}

}  // namespace

void Objective4::Describe(Description<Objective4>& type) {
  type.Field("projector", &Objective4::projector).Required();
  type.Field("VideoTapeItem", &Objective4::VideoTapeItem).Required();
  type.Field("VideoTapeData", &Objective4::VideoTapeData).Required();
  type.Field("VideoTapeUse", &Objective4::VideoTapeUse);
  type.Field("MentalRoomDoor", &Objective4::MentalRoomDoor).Required();
  type.Field("voskaPrank", &Objective4::voskaPrank).Required();
}

void Objective4::StartObjective() {
  if (isFinish) return;
  Director().CurrentObjective = 4;
  QuorvaleGameEvents::OnPickableItemPicked.Add(this, &Objective4::VerifyItemsOnPickedUp);
  projector->OnVideoFinishEvent.Add(this, &Objective4::CompleteObjective);
  MentalRoomDoor->OnDoorOpen.Add(this, &Objective4::EnterInRoom);
  SetGoal("Explore");
}

void Objective4::EnterInRoom() {
  // The room is set up on the first opening only; a second pass would subscribe OnTapeInsert again
  // and restart the hint.
  MentalRoomDoor->OnDoorOpen.Remove(this, &Objective4::EnterInRoom);
  projector->SetCanAccess(true);
  VideoTapeItem->SetCanAccess(true);
  projector->OnTapeInsert.Add(this, &Objective4::OnTapeInsert);
  ArmHint("Open Map to see location of videotape", kHintSeconds, [this] { ShowVideoTapHint(); });
  SetGoal("Check out projector");
}

void Objective4::VerifyItemsOnPickedUp(Ref<PickableItemBase> item) {
  if (isFinish || item->ItemData().itemType != VideoTapeData.itemType) return;
  VideoTapeData.isDoneChange(true);
  QuorvaleGameEvents::OnPickableItemPicked.Remove(this, &Objective4::VerifyItemsOnPickedUp);
}

void Objective4::OnTapeInsert() {
  VideoTapeUse.isDoneChange(true);
  projector->OnTapeInsert.Remove(this, &Objective4::OnTapeInsert);
}

void Objective4::CompleteObjective() {
  if (isFinish) return;
  isFinish = true;
  // Objective5 starts 3 seconds from now, so the hint disarmed below is still this objective's,
  // not the one Objective5 arms.
  Director().ExecuteAfterSomeTime(3, [] {
    Speak("bahar jana chahta hu", SubtitleType::iWantToGetOut, 2);
    Director().Objective5Man.StartObjective();
  });
  Director().ExecuteAfterSomeTime(5, [] { UIManager::Instance->CurrentObjectiveHasFinished(); });
  projector->OnVideoFinishEvent.Remove(this, &Objective4::CompleteObjective);
  HintManager::Instance->ReDisableHint();
  // The player gets one of the two scares before his first catch, and the other after it.
  if (!PariHasAppeared()) voskaPrank->EnableJumpScare();
  UIManager::Instance->OnRespawnEvent.Add(this, &Objective4::OnRespawn4);
}

void Objective4::ShowVideoTapHint() {
  // MarkOnMap takes a reference, so an empty VideoTapeItem has to be caught here.
  if (VideoTapeItem) MarkOnMap(VideoTapeItem->Object());
}

void Objective4::OnRespawn4() {
  // Waits for Pari's scare, so the prank is enabled here only as the second of the two.
  if (!voskaPrank->isComplete && PariHasAppeared()) voskaPrank->EnableJumpScare();
}

void Objective4::SkipThisObjective() {
  isFinish = true;
  // A resumed game settles the prank by a draw: with 40 percent, a draw of 39 enables it, while 40
  // switches its object off and raises OnPrankComplete.
  if (PlaySceneManager::GetRandomBool(kPrankOnResumePercent)) {
    voskaPrank->EnableJumpScare();
  } else {
    voskaPrank->Object().SetActive(false);
    voskaPrank->OnPrankComplete.Raise();
  }
  UIManager::Instance->OnRespawnEvent.Add(this, &Objective4::OnRespawn4);
}

}  // namespace Quorvale
