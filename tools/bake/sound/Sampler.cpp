/*
 * Turns written notes into key events sorted by sample, then plays them through FluidSynth: sound
 * is rendered up to each event, the event is sent, and so on to the end. The synthesizer is built
 * on the first Play and kept, so each Play silences it before returning. Every result is one
 * channel, faded and trimmed at its end.
 */
#include "bake/sound/Sampler.h"

#include <map>
#include <mutex>
#include <sstream>

#include <fluidsynth.h>

namespace Quorvale::Bake {
namespace {

// The order counts: bank 0 is taken from the first font, higher banks from the second.
constexpr const char* kFonts[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                  "/usr/share/sounds/sf2/FluidR3_GS.sf2"};
constexpr int kVelocity = 104;
constexpr float kReleaseSeconds = 2.5F;

struct Instrument {
  int program;
  int bank = 0;     // The second font holds the banks above 0, which are noises.
  float pedal = 0;  // Seconds for which it is let ring after a note's time.
};

const std::map<std::string, Instrument, std::less<>> kInstruments{
    {"piano", {0, 0, 0.3F}}, {"music-box", {10, 0, 1.5F}},
    {"violin", {40}},        {"cello", {42}},
    {"contrabass", {43}},    {"tremolo-strings", {44}},
    {"strings", {48}},       {"slow-strings", {49}},
    {"choir", {52}},         {"orchestra-hit", {55}},
    {"brass", {61}},         {"taiko", {116}},
    {"gunshot", {127}},      {"thunder", {122, 2}},
    {"creak", {124, 2}},     {"slam", {124, 3}},
    {"laugh", {126, 1}},     {"scream", {126, 2}},
    {"punch", {126, 3}},
};

int KeyNumber(const std::string& note, const Data& notes) {
  // A letter's place in this string is its distance from C in semitones, with blanks for the black
  // keys. 'F#4' gives 12 * 5 + 5 + 1 = 66, while 'Bb3' and 'C10' are refused.
  constexpr std::string_view kScale = "C D EF G A B";
  const bool sharp = note.size() == 3 && note[1] == '#';
  if (note.size() != (sharp ? 3U : 2U) || kScale.find(note[0]) == std::string_view::npos ||
      std::isdigit(note.back()) == 0) {
    notes.Fail("'" + note + "' is no note");
  }
  return 12 * (note.back() - '0' + 1) + static_cast<int>(kScale.find(note[0])) + (sharp ? 1 : 0);
}

// Keys pressed (positive) and let go (negative), by the sample at which it happens.
std::multimap<std::size_t, int> ReadScore(const Data& notes, float beat, float hold, float pedal) {
  std::multimap<std::size_t, int> score;
  std::istringstream words(notes.Text());
  float time = 0;
  for (std::string word; words >> word;) {
    const std::size_t colon = word.find(':');
    const float length =
        beat * (colon == std::string::npos ? 1 : std::stof(word.substr(colon + 1)));
    std::istringstream chord(word.substr(0, colon));
    for (std::string note; std::getline(chord, note, '+') && note != "-";) {
      const int key = KeyNumber(note, notes);
      // A key that is struck again is not let go by its earlier note.
      std::erase_if(score, [&](const auto& event) {
        return event.second == -key && event.first >= Samples(time);
      });
      score.emplace(Samples(time), key);
      // With a beat of 0.5 s, a hold of 0.9 and a pedal of 0.3 s, a note struck at 1 s is let go
      // at 1.75 s. If the same key is struck again at 1.5 s, that release is erased, or it would
      // cut the new note short.
      score.emplace(Samples(time + length * hold + pedal), -key);
    }
    time += length;
  }
  return score;
}

}  // namespace

struct Sampler::Synthesizer {
  // Declared before the synth and so destroyed after it, because a synth needs its settings for as
  // long as it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{
      new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
  std::vector<int> fonts;

  Synthesizer() {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* feature :
         {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings.get(), feature, 0);
    }
    synth.reset(new_fluid_synth(settings.get()));
    for (const char* font : kFonts) {
      fonts.push_back(fluid_synth_sfload(synth.get(), font, 0));
      if (fonts.back() == FLUID_FAILED) throw ContentError(std::string("Cannot read ") + font);
    }
  }

  // `length` counts from the start of the signal and must not lie before its present end, or the
  // unsigned difference wraps. The score is sorted by sample, which ensures this.
  void RenderUpTo(std::size_t length, Signal& signal) const {
    Signal left(length - signal.size());
    Signal right(left.size());
    fluid_synth_write_float(synth.get(), static_cast<int>(left.size()), left.data(), 0, 1,
                            right.data(), 0, 1);
    MixInto(left, right);
    signal.insert(signal.end(), left.begin(), left.end());
  }
};

Sampler::Sampler() = default;
Sampler::~Sampler() = default;

Signal Sampler::Play(const Data& instrument, const Data& notes, float beat, float hold) {
  const auto found = kInstruments.find(instrument.Text());
  if (found == kInstruments.end()) instrument.Fail("'" + instrument.Text() + "' is no instrument");
  if (!synthesizer_) {
    // Shared by all Samplers, but held only during set-up. Playing is not guarded, so two threads
    // must not use one Sampler at once.
    static std::mutex setUp;  // The library fills its tables, unguarded, on first use.
    const std::scoped_lock lock(setUp);
    synthesizer_ = std::make_unique<Synthesizer>();
  }
  const auto [program, bank, pedal] = found->second;
  fluid_synth_t* synth = synthesizer_->synth.get();
  fluid_synth_program_select(synth, 0, synthesizer_->fonts[bank == 0 ? 0 : 1], bank, program);

  Signal signal;
  for (const auto& [sample, key] : ReadScore(notes, beat, hold, pedal)) {
    synthesizer_->RenderUpTo(sample, signal);
    // Velocity 0 lets a key go. The sign is enough to tell the two apart, because the lowest key,
    // C0, is 12 and not 0.
    fluid_synth_noteon(synth, 0, std::abs(key), key > 0 ? kVelocity : 0);
  }
  synthesizer_->RenderUpTo(signal.size() + Samples(kReleaseSeconds), signal);
  fluid_synth_all_sounds_off(synth, 0);
  // The length stays the same: this only fades the last 0.03 s, in case a note still rings. The
  // trim then drops the tail below a thousandth of the peak; rests alone leave an empty signal.
  Cut(signal, Seconds(signal.size()));
  TrimEnd(signal, 1e-3F);
  return signal;
}

}  // namespace Quorvale::Bake
