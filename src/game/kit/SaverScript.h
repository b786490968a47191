// A save point: a trigger that stores its number if it is the highest that the player has reached.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class SaverScript : public Component {
 public:
  static constexpr const char* kKey = "SavingIndex";

  static void Describe(Description<SaverScript>& type);

  void OnTriggerEnter(Collider& other) override;

  int SavingIndex = 0;
};

}  // namespace Quorvale
