// The kit's components that only carry a value or mark an object.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

// Beside the UniversalItemScript of a key: which locks it opens.
class KeyScript : public Component {
 public:
  static void Describe(Description<KeyScript>& type);

  int KeyID = 0;
};

class ItemToMaintainScript : public Component {
 public:
  static void Describe(Description<ItemToMaintainScript>& type);

  float durationForMaintain = 0;
};

class HorrorItem : public Component {};

}  // namespace Quorvale
