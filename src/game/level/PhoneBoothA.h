// The dead phone at the reception.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class PhoneBoothA : public Component {
 public:
  static void Describe(Description<PhoneBoothA>& type);

  void OnCLick() const;
};

}  // namespace Quorvale
