/*
 * Checks how text is split into characters, shaped with fallback fonts, wrapped, fitted to a box,
 * kept in the glyph atlas and typed out. The fixture shapes into one Paragraph with the typewriter
 * face first and the Devanagari face behind it. Each call to Shape replaces what the Paragraph
 * held, so a test copies what it needs before shaping again.
 */
#include <gmock/gmock.h>

#include "engine/ui/Characters.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

using testing::ElementsAre;

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  // Moves on by the length of the piece just added, so CharacterEnd has to return a position
  // beyond the one it is given, even for broken bytes, or the loop would not end.
  for (std::size_t at = 0; at < text.size(); at += characters.back().size()) {
    characters.emplace_back(text.substr(at, CharacterEnd(text, at) - at));
  }
  return characters;
}

class TextTest : public testing::Test {
 protected:
  Paragraph& Shape(std::string_view text) {
    paragraph.Shape(text, std::array<const Font*, 2>{typewriter.get(), devanagari.get()});
    // With no limit on the width, only line feeds can break the text. LineLengths wraps again with
    // a limit.
    paragraph.Wrap(kInfinity);
    return paragraph;
  }

  std::vector<std::size_t> LineLengths(std::string_view text, float letters) {
    // Measured before the text is shaped, because both use the same Paragraph. The limit is thus
    // given in letters of the typewriter face.
    const float letter = Shape("a").Width();
    Shape(text).Wrap(letters * letter);
    std::vector<std::size_t> lengths;
    for (const auto& line : paragraph.Lines()) lengths.push_back(line.glyphs.size());
    return lengths;
  }

  // Comes before the fonts, since members are initialized in order and the assets are loaded with
  // the Harness in place.
  Harness game;
  Asset<Font> typewriter = LoadAsset<Font>("typewriter");
  Asset<Font> devanagari = LoadAsset<Font>("devanagari");
  Paragraph paragraph;
};

TEST(Characters, KeepMarksAndConjunctsWholeAndSurviveBadBytes) {
  EXPECT_THAT(Characters("स्त्री है"), ElementsAre("स्त्री", " ", "है"));
  EXPECT_THAT(Characters("क्षमा"), ElementsAre("क्ष", "मा"));
  // The last two bytes begin a three-byte sequence that is cut off, and each becomes a piece of
  // its own.
  EXPECT_THAT(Characters("a\xE0\xA4"), ElementsAre("a", "\xE0", "\xA4"));
}

TEST_F(TextTest, HindiFallsBackToItsOwnFaceAndIsShaped) {
  const std::uint32_t ka = Shape("क").Lines()[0].glyphs[0].id;

  // The short i is typed after its consonant and drawn before it.
  const auto glyphs = Shape("Aकि").Lines()[0].glyphs;
  ASSERT_EQ(glyphs.size(), 3U);
  EXPECT_EQ(glyphs[0].font, typewriter.get());
  EXPECT_EQ(glyphs[2].font, devanagari.get());
  // After the reordering the consonant comes last, with the same glyph that it has on its own.
  EXPECT_EQ(glyphs[2].id, ka);

  // Three code points join into one glyph.
  EXPECT_EQ(Shape("क्ष").Lines()[0].glyphs.size(), 1U);
}

TEST_F(TextTest, WhatAFaceDrawsWronglyComesFromTheNext) {
  // The typewriter's brackets are slashes.
  const Asset<Font> sans = LoadAsset<Font>("sans");
  paragraph.Shape("(E)", std::array<const Font*, 2>{typewriter.get(), sans.get()});
  paragraph.Wrap(kInfinity);
  std::vector<const Font*> faces;
  for (const Glyph& glyph : paragraph.Lines()[0].glyphs) faces.push_back(glyph.font);
  EXPECT_THAT(faces, ElementsAre(sans.get(), typewriter.get(), sans.get()));
}

TEST_F(TextTest, WrapsAtSpacesFeedsAndInsideLongWords) {
  // The space at the break belongs to neither line: ten characters give 7 + 2 glyphs.
  EXPECT_THAT(LineLengths("aaa aaa aa", 7), ElementsAre(7, 2));
  EXPECT_THAT(LineLengths("aa\n\naaa", 9), ElementsAre(2, 0, 3));
  EXPECT_THAT(LineLengths("aaaaaaa", 3), ElementsAre(3, 3, 1));
  // With no width at all, a line still takes one whole character, here two glyphs, and does not
  // split it.
  EXPECT_THAT(LineLengths("किकि", 0), ElementsAre(2, 2));
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
  Text& label = CreateObject("Label").Add<Text>();
  label.text = "Find the elevator motor room";
  label.minSize = 12;
  const Vec2 full = label.PreferredSize();
  EXPECT_EQ(label.FittedSize(full), label.size);
  // Half the room both ways should give about half the size. The tolerance leaves space for the
  // steps in which sizes are tried.
  EXPECT_NEAR(label.FittedSize(full * 0.5F), label.size / 2, 1.5F);
  EXPECT_EQ(label.FittedSize({10, 10}), label.minSize);
}

TEST_F(TextTest, AFullAtlasStartsAfresh) {
  GlyphAtlas atlas;
  const Glyph glyph = Shape("W").Lines()[0].glyphs[0];
  // Each new size needs a place of its own on the atlas, and starting large fills it sooner. An
  // empty size in the answer means that there was no room left.
  int size = 200;
  while (atlas.Find(glyph, size).size.x > 0) ++size;
  atlas.ClearIfFull();
  // The same glyph and size that had just been refused must now fit.
  EXPECT_GT(atlas.Find(glyph, size).size.x, 0);
}

TEST_F(TextTest, TypesWholeCharactersAtThePaceOfTheirCodePoints) {
  Text& label = CreateObject("Label").Add<Text>();
  const RoutineHandle typing =
      label.StartRoutine(Typewrite(&label, "क्षमा" + std::string(45, 'a'), 0.06F));
  // A character appears whole and is followed by 0.06 seconds for each of its code points. The
  // first has three, so the second is due at 0.18, between the two checks at 0.15 and 0.20.
  game.RunFor(0.15F);
  EXPECT_EQ(label.text, "क्ष");
  game.RunFor(0.05F);
  EXPECT_EQ(label.text, "क्षमा");
  game.RunUntil([&] { return !typing.Running(); }, 5);
  // 5 code points of Hindi and 45 letters make 50 pauses, 3 seconds in all.
  EXPECT_NEAR(Time::Now(), 50 * 0.06F, 0.02F);
}

}  // namespace
}  // namespace Quorvale
