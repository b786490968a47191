/*
 * Writes a three-second film, plays it in a simulated game and checks its picture, its timing and
 * its single end event. The fixture makes a new film for each test, and one test then overwrites
 * it with damaged bytes. The last test plays shipped films instead and compares their lengths with
 * their sound.
 */
#include <gtest/gtest.h>

#include "bake/films/FilmWriter.h"
#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "support/Harness.h"

namespace Quorvale::Bake {
namespace {

class Film : public testing::Test {
 protected:
  static constexpr int kFrameRate = 10;
  static constexpr int kFrames = 30;
  static constexpr IVec2 kSize{50, 36};  // No whole number of blocks.

  // Noise, so that it fills several pages, below a corner that reddens frame by frame.
  Film() {
    FilmWriter writer(kSize, kFrameRate, 63);
    for (int number = 0; number < kFrames; ++number) {
      Bitmap frame(kSize.x, kSize.y);
      for (Rgba8& pixel : frame.pixels) pixel = Rgba8::From(Color(Random::Value()));
      // Red is eight times the frame number, so a drawn corner tells which frame it came from. The
      // last frame, 29, gives 232, which still fits a byte.
      frame.Paste(Bitmap(16, 16, {static_cast<std::uint8_t>(8 * number), 40, 200}), 0, 0);
      writer.Add(frame, number + 1 == kFrames);
    }
    writer.Save(path_);
    player_.clip = std::make_shared<VideoClip>(path_, nullptr);
    player_.OnFinished.Add(&player_, [this] { ++endings_; });
  }

  // Raises the event that comes before drawing, because the player decodes its picture only then.
  Rgba8 DrawnCorner() {
    Service<Renderer>().OnBeforeDraw.Raise();
    return player_.Picture()->Pixels().At(4, 4);
  }

  // The order matters: the game must exist before the screen object is created, and the folder
  // before the path inside it.
  Harness game_;
  ScratchFolder folder_;
  std::string path_ = folder_.Path() + "/film.ogv";
  VideoPlayer& player_ = CreateObject("Screen").Add<VideoPlayer>();
  int endings_ = 0;
};

TEST_F(Film, PlaysHaltsAndEndsOnce) {
  player_.Play();
  game_.RunFor(1.05F);
  EXPECT_NE(player_.Picture()->Size(), kSize) << "nothing is decoded until something draws";
  // At 1.05 seconds and 10 frames a second this is frame 10, whose red is 80. The margin of 3
  // allows for lossy compression.
  const Rgba8 corner = DrawnCorner();
  EXPECT_EQ(player_.Picture()->Size(), kSize);
  EXPECT_NEAR(corner.r, 80, 3);
  EXPECT_NEAR(corner.g, 40, 3);
  EXPECT_NEAR(corner.b, 200, 3);

  // At speed 0 the film stays at 1.05 seconds. A further 1.9 reach 2.95, just short of the end at
  // 3, and the next second passes it.
  player_.playbackSpeed = 0;
  game_.RunFor(5);
  EXPECT_EQ(DrawnCorner(), corner);
  player_.playbackSpeed = 1;
  game_.RunFor(1.9F);
  EXPECT_EQ(endings_, 0);
  game_.RunFor(1);
  EXPECT_EQ(endings_, 1);

  // A film stopped by hand must not report an end, so the count stays at 1.
  player_.Play();
  player_.Stop();
  game_.RunFor(4);
  EXPECT_EQ(endings_, 1);
}

TEST_F(Film, ThatIsDamagedLogsAnErrorAndEnds) {
  const std::string whole = ReadFile(path_);
  std::string scratched = whole;
  scratched[whole.size() / 2] ^= 0x55;
  // In turn: an empty file, one that is no film, one cut off after 100 bytes, one cut in half, and
  // one with a single byte changed in the middle.
  for (const std::string& bytes : {std::string(), std::string(5000, 'x'), whole.substr(0, 100),
                                   whole.substr(0, whole.size() / 2), scratched}) {
    WriteFile(path_, bytes);
    endings_ = 0;
    player_.Play();
    EXPECT_EQ(endings_, 0) << "the caller may not have subscribed yet";
    // Longer than the whole film, so even one that plays on past the damage has ended by now.
    game_.RunFor(3.5F);
    EXPECT_EQ(endings_, 1);
    EXPECT_EQ(game_.TakeErrors().size(), 1U);
  }
}

TEST_F(Film, ShippedPicturesAreAsLongAsTheirSound) {
  // Plays the film through and returns where it stopped, having checked that against its own sound
  // track.
  const auto length = [&](const std::string& name) {
    player_.clip = LoadAsset<VideoClip>(name);
    player_.Play();
    game_.RunUntil([&] { return !player_.IsPlaying(); }, 60);
    EXPECT_NEAR(player_.Elapsed(), player_.clip->soundTrack->Length(), 0.25F) << name;
    return player_.Elapsed();
  };
  EXPECT_GT(length("intro"), 15);
  // The narration runs 3 seconds longer than the film.
  EXPECT_NEAR(length("history") + 3, LoadAsset<AudioClip>("history-en")->Length(), 0.25F);
  EXPECT_GT(length("game-over"), 8.5F + LoadAsset<AudioClip>("last-operation-second-en")->Length());
}

}  // namespace
}  // namespace Quorvale::Bake
