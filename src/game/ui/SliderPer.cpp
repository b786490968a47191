#include "game/ui/SliderPer.h"

#include "engine/base/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/Ease.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorvale {

QUORVALE_COMPONENT(SliderPer);

void SliderPer::Describe(Description<SliderPer>& type) {
  type.Field("isItInt", &SliderPer::isItInt);
  type.Field("isItPer", &SliderPer::isItPer);
  type.Field("MaxPercentage", &SliderPer::MaxPercentage);
  type.Field("ShowPerSymbol", &SliderPer::ShowPerSymbol);
  type.Field("RoundOfBy", &SliderPer::RoundOfBy);
}

void SliderPer::Start() {
  fpsText = Object().Get<Text>();
  slider = Object().GetInParents<Slider>();
  slider->OnValueChanged.Add(this, &SliderPer::RfreshPER);
  RfreshPER(slider->Value());
  // The slider's range may still change as its panel starts, which raises no event.
  StartRoutine(After(1, Clock::Real, [this] { RfreshPER(slider->Value()); }));
}

void SliderPer::RfreshPER(float value) {
  if (isItPer) value = MaxPercentage * value / slider->maxValue;
  const float steps = isItInt ? 1 : RoundOfBy;
  // Halves go to the even neighbour. Adding 0 turns -0 into 0.
  const float rounded = std::nearbyint(value * steps) / steps + 0.0F;
  fpsText->text = fmt::format("{}{}", rounded, ShowPerSymbol ? "%" : "");
}

}  // namespace Quorvale
