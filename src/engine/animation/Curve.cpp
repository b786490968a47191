/*
 * Reads keyed values and evaluates them at any time. The constructor insists on at least one key
 * and on strictly rising times; At and End rely on both, for the binary search, the division by
 * the span and the access to the last key. Splines also get a slope for each key, which is zero
 * under every other easing.
 */
#include "engine/animation/Curve.h"

#include <charconv>

namespace Quorvale {
namespace {

Vec4 ReadValue(const Data& value) {
  if (value.IsList())
    return value.Items().size() == 2 ? Vec4(value.As<Vec2>(), 0, 0) : value.As<Vec4>();
  const std::string& text = value.Text();
  if (text.starts_with('#')) return value.As<Color>();
  // A lone flag or number fills all four components.
  if (text == "true" || text == "false") return Vec4(text == "true" ? 1 : 0);
  return Vec4(value.As<float>());
}

}  // namespace

Curve::Curve(const Data& keys, Easing easing) : easing_(easing) {
  if (!keys.IsMap()) {
    keys_.push_back({0, ReadValue(keys), {}});
    return;
  }
  for (const Data& key : keys.Entries()) {
    const float time = KeyAsNumber(key);
    if (!keys_.empty() && time <= End()) key.Fail("the keys' times must rise");
    keys_.push_back({time, ReadValue(key), {}});
  }
  if (keys_.empty()) keys.Fail("there are no keys");
  if (easing == Easing::Spline) FitSlopes();
}

// The harmonic mean of the slopes on either side is never steep enough to overshoot.
void Curve::FitSlopes() {
  // The first and last keys keep a slope of zero. Between them, slopes of 1 and 3 give 2 * 3 / 4 =
  // 1.5, while opposite signs leave zero, so a peak stays flat at its key.
  for (std::size_t i = 1; i + 1 < keys_.size(); ++i) {
    Key& key = keys_[i];
    const Vec4 in = (key.value - keys_[i - 1].value) / (key.time - keys_[i - 1].time);
    const Vec4 out = (keys_[i + 1].value - key.value) / (keys_[i + 1].time - key.time);
    for (int axis = 0; axis < 4; ++axis) {
      const float product = in[axis] * out[axis];
      if (product > 0) key.slope[axis] = 2 * product / (in[axis] + out[axis]);
    }
  }
}

Vec4 Curve::At(float time) const {
  // Finds the first key later than `time`, so a time exactly on a key starts from that key's
  // value.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys_.end() || easing_ == Easing::Step) return last.value;

  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  if (easing_ == Easing::Linear) return Lerp(last.value, next->value, t);
  // SmoothStep alone is level at both keys; the second term adds their slopes and vanishes at t =
  // 0 and t = 1.
  return Lerp(last.value, next->value, SmoothStep(t)) +
         span * t * (1 - t) * (last.slope * (1 - t) - next->slope * t);
}

float KeyAsNumber(const Data& entry) {
  const std::string& key = entry.Key();
  float number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // Checking the end as well refuses trailing text, such as `1.5s`.
  if (error != std::errc() || end != key.data() + key.size())
    entry.Fail("'" + key + "' is no number");
  return number;
}

}  // namespace Quorvale
