// Follows a sound recipe, step by step, to a finished clip.
#pragma once

#include <map>
#include <optional>

#include "bake/sound/RecipeBook.h"
#include "bake/sound/Sampler.h"
#include "engine/base/RandomSource.h"

namespace Quorvale::Bake {

class Studio {
 public:
  explicit Studio(const RecipeBook& book) : book_(book) {}

  // The channels of one of a recipe's clips.
  std::vector<Signal> Record(const Recipe& recipe, const Recipe::Clip& clip);

 private:
  Signal Follow(const Data& steps, Signal signal = {});
  std::optional<Signal> Generate(const Data& step, const Data& steps);
  bool Apply(const Data& step, const Data& steps, Signal& signal);
  Signal Mix(const Data& layers);
  Signal Say(const Data& step, const Data& steps);

  // A number, or a pair to draw one between.
  float Number(const Data& value);
  float Number(const Data& steps, std::string_view key, float fallback);
  // The same, or a map from seconds to such numbers.
  Curve ReadCurve(const Data& value);

  const RecipeBook& book_;
  Sampler sampler_;
  std::map<std::string, Signal> speeches_;  // Of this clip, so that each is synthesised once.
  Recipe::Clip clip_;

  // Both channels of a stereo clip draw the same events, and noise of their own.
  int channel_ = 0;
  RandomSource events_;
  RandomSource noise_;
};

}  // namespace Quorvale::Bake
