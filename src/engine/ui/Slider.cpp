/*
 * A press or drag becomes a value through SetValue, and Arrange derives the fill and handle from
 * that value.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale {

QUORVALE_COMPONENT(Slider);

void Slider::Describe(Description<Slider>& type) {
  Selectable::Describe(type);
  // Bound to the field itself, so a value given here is neither clamped nor announced.
  type.Field("value", &Slider::value_);
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("wholeNumbers", &Slider::wholeNumbers);
  type.Field("fill", &Slider::fill).Required();
  type.Field("handle", &Slider::handle).Required();
  type.Field("OnValueChanged", &Slider::OnValueChanged);
  type.Operation("SetValue", &Slider::SetValue);
}

void Slider::Arrange() {
  fill->fillAmount = InverseLerp(minValue, maxValue, value_);
  handle->anchorMin.x = handle->anchorMax.x = fill->fillAmount;
}

void Slider::OnDrag(const Pointer& pointer) {
  const Surface track = Surface::Of(fill->Object());
  // On a track from -100 to 100, a pointer at 50 gives 0.75.
  const float along = InverseLerp(track.min.x, track.max.x, track.ToLocal(pointer.position).x);
  SetValue(Lerp(minValue, maxValue, along));
}

void Slider::SetValue(float value) {
  // Clamped after rounding, so the limits win: with a maximum of 2.5, 2.5 rounds to 3 and returns
  // to 2.5.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  // Stored before the event, so listeners already read the new value.
  if (std::exchange(value_, value) != value) OnValueChanged.Raise(value);
}

}  // namespace Quorvale
