// The kinds of item that the bag, the devices and the objectives tell apart.
#pragma once

namespace Quorvale {

enum class ItemType {
  None,
  Interactable,
  Door,
  Flashlight,
  Key,
  MedKit,
  BaseBallStick,
  Bed,
  ItemToMaintain,
  BPMedicine,
  ReportPad,
  VideoTape,
  SwitchLever,
};

}  // namespace Quorvale
