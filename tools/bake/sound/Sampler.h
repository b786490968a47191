// Plays written notes on the instruments of the installed sound fonts.
#pragma once

#include <memory>

#include "bake/sound/Signal.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

class Sampler {
 public:
  Sampler();
  ~Sampler();

  // Notes are written "D4 F#4:2 D3+A3:0.5 -": a chord is joined by '+', '-' is a rest, and the
  // number after ':' counts beats. `hold` is the share of its time for which a note is held.
  Signal Play(const Data& instrument, const Data& notes, float beat, float hold);

 private:
  struct Synthesizer;
  std::unique_ptr<Synthesizer> synthesizer_;
};

}  // namespace Quorvale::Bake
