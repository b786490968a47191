// A number that is set by dragging along a horizontal track.
#pragma once

#include "engine/ui/Selectable.h"

namespace Quorvale {

class Image;
class RectTransform;

class Slider : public Selectable {
 public:
  static void Describe(Description<Slider>& type);
  void Arrange() override;
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;

  float Value() const { return value_; }
  // Holds the value to the range, and raises the event if that is a change.
  void SetValue(float value);

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;            // Its rectangle is the track.
  Ref<RectTransform> handle;  // A child of the track.
  Event<float> OnValueChanged;

 private:
  float value_ = 0;
};

}  // namespace Quorvale
