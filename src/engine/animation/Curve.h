// A value of up to four numbers that changes through time by way of keys.
#pragma once

#include <vector>

#include "engine/base/Data.h"

namespace Quorvale {

// Spline flows through the keys without overshooting them, smooth comes to rest on each.
enum class Easing { Spline, Smooth, Linear, Step };

class Curve {
 public:
  // Reads a map from rising times to values, or one value that holds for ever. A value is a flag,
  // a number, a list of numbers or a colour.
  explicit Curve(const Data& keys, Easing easing = Easing::Spline);

  // The first and last keys hold before and after the curve.
  Vec4 At(float time) const;
  float End() const { return keys_.back().time; }

 private:
  struct Key {
    float time = 0;
    Vec4 value;
    Vec4 slope;
  };

  void FitSlopes();

  std::vector<Key> keys_;
  Easing easing_;
};

// The key of a map's entry, read as a number.
float KeyAsNumber(const Data& entry);

}  // namespace Quorvale
