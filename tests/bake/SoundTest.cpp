/*
 * Checks the baked sound clips against the recipes and texts they come from, and the Hindi
 * pronunciation against phones written out by hand. The clip tests load finished clips by name and
 * look at their samples or length, so they judge what was last baked. The pronunciation test works
 * on text alone.
 */
#include <gtest/gtest.h>

#include "bake/sound/Hindi.h"
#include "bake/sound/RecipeBook.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "support/Harness.h"

namespace Quorvale::Bake {
namespace {

// The step from a loop's last sample to its first, against the largest step just around it.
void ExpectSmoothSeam(const AudioClip::Samples& sound) {
  constexpr int kNear = 400;
  // A floor for the comparison, so that a nearly silent loop does not fail over a tiny step: steps
  // up to 200 pass.
  constexpr int kInaudible = 100;
  const auto size = static_cast<int>(sound.values.size());
  // Compares the first channel of a frame with that of the frame before. Adding size keeps the
  // index from going negative, and the remainder wraps it, so stepTo(0) is the seam itself and
  // negative frames lie before it.
  const auto stepTo = [&](int frame) {
    return std::abs(sound.values[(size + frame * sound.channels) % size] -
                    sound.values[(size + (frame - 1) * sound.channels) % size]);
  };
  int largest = kInaudible;
  for (int frame = 1; frame < kNear; ++frame)
    largest = std::max({largest, stepTo(frame), stepTo(-frame)});
  EXPECT_LE(stepTo(0), 2 * largest);
}

TEST(BakedSounds, AreAudibleUnclippedAndLoopWithoutAJump) {
  const Harness game;
  const RecipeBook book = RecipeBook::Load();
  for (const auto& [name, recipe] : book.Recipes()) {
    for (const Recipe::Clip& planned : recipe.Clips()) {
      SCOPED_TRACE(planned.name);
      const AudioClip clip = AudioClip::Load(planned.name);
      const AudioClip::Samples sound = clip.Decode();
      const auto [lowest, highest] = std::ranges::minmax(sound.values);
      EXPECT_NEAR(clip.Length() * sound.rate * sound.channels, sound.values.size(), 2);
      EXPECT_GT(highest, 1000);
      // Stays a little below 32767, the limit of a 16-bit sample, on either side of zero.
      EXPECT_LT(std::max<int>(highest, -lowest), 32000);
      if (recipe.steps.Get("loop", false)) ExpectSmoothSeam(sound);
    }
  }
}

TEST(BakedSounds, NarrationLastsAsLongAsItsTyping) {
  const Harness game;
  for (const auto& [name, secondsALetter] : {std::pair{"ravik-backstory", 0.07F},
                                             {"velko-backstory", 0.07F},
                                             {"starting-backstory", 0.06F},
                                             {"ravik-ending", 0.06F},
                                             {"velko-ending", 0.06F}}) {
    const std::string text = ReadFile(ContentPath(std::string("text/") + name + ".txt"));
    // Skips the continuation bytes of UTF-8, so that a character of several bytes counts once. A
    // text of 1000 characters at 0.06 s should last 60 s, give or take 1.5.
    const auto letters =
        std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
    EXPECT_NEAR(AudioClip::Load(name).Length(), letters * secondsALetter, 1.5F) << name;
  }
}

TEST(Hindi, SaysEveryWordAsItIsSpoken) {
  const std::pair<const char*, const char*> cases[] = {
      {"कमरा", "k a m r aa"},     // The unwritten vowel is silent between syllables,
      {"धड़कन", "ddh a D k a n"},  // and at the end, but never twice running.
      {"न", "n a"},
      {"ज़िंदा", "j ih n dh aa"},     // A nukta does not lose the word,
      {"\u095bमीन", "j a m iy n"},  // nor does a letter that has one built in.
      {"नंबर", "n a m b a r"},
      {"डॉक्टर", "D oo k T a r"},
      {"रुको, आओ।", "r uh k oo pau aa oo"},
  };
  for (const auto& [text, expected] : cases) {
    std::string said;
    for (const Phone& phone : PronounceHindi(text)) said += phone.name + " ";
    // A pause opens and closes every utterance. The comma in the last case adds one between the
    // words, but the full stop adds none to the closing one.
    EXPECT_EQ(said, std::string("pau ") + expected + " pau ") << text;
  }
  // Latin letters are refused, not skipped.
  EXPECT_THROW(PronounceHindi("ये ICU है"), ContentError);
}

}  // namespace
}  // namespace Quorvale::Bake
