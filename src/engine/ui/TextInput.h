// One line of text typed at the keyboard. It takes the keys from a tap until Escape, or until it
// is hidden.
#pragma once

#include "engine/ui/Selectable.h"

namespace Quorvale {

class Text;

class TextInput : public Selectable {
 public:
  static void Describe(Description<TextInput>& type);
  void Update() override;
  void OnDisable() override;

  void Focus();
  bool Focused() const;

  std::string text;
  Ref<Text> label;
  Event<const std::string&> OnSubmit;  // On Enter, after the line has been emptied.

 private:
  void OnTap() override { Focus(); }
  void ReadKeys();
  void Blur();
};

}  // namespace Quorvale
