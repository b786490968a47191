// Clicked when a pointer is pressed and released on it.
#pragma once

#include "engine/ui/Selectable.h"

namespace Quorvale {

class Button : public Selectable {
 public:
  static void Describe(Description<Button>& type);

  // Clicks it as a key would. False, with no click, if it is hidden or locked.
  bool Click();

  Event<> OnClick;

 private:
  void OnTap() override { Click(); }
};

}  // namespace Quorvale
