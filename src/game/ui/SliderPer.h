// Writes the value of the slider above it into its label, as a number or a percentage.
#pragma once

#include "engine/scene/Component.h"

namespace Quorvale {

class Slider;
class Text;

class SliderPer : public Component {
 public:
  static void Describe(Description<SliderPer>& type);
  void Start() override;

  void RfreshPER(float value);

  bool isItInt = false;
  bool isItPer = false;
  int MaxPercentage = 100;  // What the slider's maximum stands for.
  bool ShowPerSymbol = false;
  float RoundOfBy = 100;  // 100 keeps two decimals.

 private:
  Ref<Text> fpsText;
  Ref<Slider> slider;
};

}  // namespace Quorvale
