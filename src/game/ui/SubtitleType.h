// The key of every subtitle. The texts are in content/subtitles.
#pragma once

namespace Quorvale {

// The names are data too: the subtitle reader turns text keys into these values by name, odd
// spellings included. Values must run on from 0 without gaps, because SetEnumDetails stops at the
// first one without a name.
enum class SubtitleType {
  None,
  WhereAmI,
  whyTooQuiet,
  FeelWeak,
  NeedMedicine,
  TorchFinded,
  iWantToGetOut,
  SomeoneLocked,
  DoctorComeHide,
  NicePlaceForHide,
  ThatWasCloseCall,
  NeedToGoBasement,
  NeedToFixElevator,
  BeCarefulOnSecondFloor,
  DoctorWontSpare,
  ElevatrorNowWork,
  VoskaJS_ventilation,
  VoskaJS_ItsRat,
  VoskaJS_HopeItsRat,
  OMG,
  VoskaJS_thatThing,
  VoskaJS_stopDream,
  VoskaJS_whatThe,
  Door_Objective,
  Door_ItsLocked,
  NoElectricity,
  DontNeedItNow,
  ContactToFamilty,
  NowItsWork,
  NeedToFindVideoTap,
  NeedToFindLever,
  DeadBodies,
  NoSpaceInBag,
};

}  // namespace Quorvale
