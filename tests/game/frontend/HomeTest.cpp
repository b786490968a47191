#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager2D.h"
#include "game/core/TimedGameEvents.h"
#include "game/frontend/AutoQualityAdjuster.h"
#include "game/frontend/DifficultyFrame.h"
#include "game/frontend/Home.h"
#include "game/frontend/SettingFrame.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

TEST_F(Home, NoticesRunOnceARunAndTermsOnceADevice) {
  preferences.SetInt("TermsAreAccepted", 0);
  Visit();
  // The terms stand in front of each notice, which would otherwise be read through them.
  const SceneObject& accept = game.Find("Accept button");
  game.RunFor(2.9F);
  EXPECT_EQ(game.Get<CanvasGroup>("Disclaimer").alpha, 1);
  EXPECT_TRUE(pilot.CanPress(accept));
  game.RunFor(2.6F);
  EXPECT_FALSE(Shown("Disclaimer"));
  EXPECT_EQ(game.Get<CanvasGroup>("Headphone notice").alpha, 1);
  EXPECT_TRUE(pilot.CanPress(accept));
  game.RunFor(2);
  EXPECT_FALSE(Shown("Black cover") || Shown("Close support button"));
  game.RunFor(1);
  EXPECT_TRUE(Shown("Close support button"));
  EXPECT_FALSE(pilot.CanPress(game.Find("Play button"))) << "the terms come first";

  Press({"Accept button", "Play button"});
  EXPECT_FALSE(Shown("Close support button"));
  Press({"Play frame/Back button"});
  EXPECT_TRUE(Shown("Close support button"));

  Visit();
  EXPECT_FALSE(Shown("Disclaimer") || Shown("Terms pop-up"));
  game.Tap(Key::Escape);
  Press({"Leave button"});
  EXPECT_TRUE(device.quitRequested);
}

TEST_F(Home, TheFirstBackstoryCannotBeSkippedAndOnlyItsEndDropsTheCheckpoint) {
  preferences.SetString("Saved Checkpoint", "CheckPoint_1");
  Visit();
  Press({"Play button", "New game button", "Velko", "Done button"});
  game.RunFor(10);
  EXPECT_FALSE(Shown("Backstory/Skip button"));
  EXPECT_EQ(AudioManager2D::instance->StoryTellPack.MainAudioSource->clip->Name(),
            "velko-backstory");
  EXPECT_NEAR(game.Get<Text>("Backstory/Paragraph").text.size(), 10 / 0.07, 6);
  EXPECT_EQ(preferences.GetString("Saved Checkpoint"), "CheckPoint_1");
  ASSERT_TRUE(game.RunUntil([&] { return game.world.Loading(); }, 25));
  EXPECT_EQ(preferences.GetString("Saved Checkpoint"), "new game");
  EXPECT_EQ(preferences.GetInt("PlayCount"), 1);

  Visit();
  EXPECT_FALSE(Shown("New game button"));
  Press({"Play button", "Continue button", "Ravik", "Done button", "Backstory/Skip button"});
  game.Get<Button>("Backstory/Skip button").OnClick.Raise();
  EXPECT_EQ(preferences.GetInt("PlayCount"), 2) << "a double tap starts one game";
  EXPECT_FALSE(AudioManager2D::instance->StoryTellPack.MainAudioSource->IsPlaying());
  EXPECT_TRUE(game.Get<Text>("Backstory/Paragraph").text.ends_with("लौटूँगा।"));
}

// The page is laid out for the longer story. The shorter is typed in from the top of where the
// whole of it will sit, in the middle of the page.
TEST_F(Home, AShortBackstorySitsInTheMiddleOfItsPage) {
  preferences.SetString("Saved Checkpoint", "CheckPoint_1");
  Visit();
  Press({"Play button", "New game button", "Ravik", "Done button"});
  game.RunFor(1);
  const auto& box = game.Get<RectTransform>("Backstory/Paragraph");
  Text& paragraph = game.Get<Text>("Backstory/Paragraph");
  EXPECT_FALSE(paragraph.text.ends_with("लौटूँगा।"));
  EXPECT_EQ(box.position, Vec2(225, 30)) << "its middle";
  EXPECT_LT(box.size.y, 500);
  game.Get<Button>("Backstory/Skip button").OnClick.Raise();
  ASSERT_TRUE(paragraph.text.ends_with("लौटूँगा।"));
  EXPECT_LE(paragraph.PreferredSize(box.size.x).y, box.size.y);
  EXPECT_GT(paragraph.PreferredSize(box.size.x).y, box.size.y - paragraph.size * 1.5F);
}

TEST_F(Home, ThePlayMenusOwnBackstoryStartsAGameToo) {
  Visit();
  DifficultyFrame::Instance->StartNewGame();
  const float narration = AudioManager2D::instance->StoryTellPack.MainAudioSource->clip->Length();
  game.RunFor(narration - 1);
  EXPECT_FALSE(game.world.Loading());
  EXPECT_TRUE(game.RunUntil([&] { return game.world.Loading(); }, 3));
}

TEST_F(Home, VoicesAndSubtitlesBothFollowAChoiceThatWasNotConfirmed) {
  preferences.SetString("Saved Checkpoint", "CheckPoint_1");
  Visit();
  Press({"Play button", "New game button", "Velko", "Character frame/Back button",
         "Continue button"});
  game.Get<Button>("Continue button").OnClick.Raise();
  EXPECT_EQ(preferences.GetInt("PlayCount"), 1) << "a double tap starts one load";
  EXPECT_EQ(preferences.GetInt("SelectedCharacterIndex"), 1);
  EXPECT_EQ(AudioManager2D::instance->SelectedCharacterIndex, 1);
  EXPECT_EQ(preferences.GetString("Saved Checkpoint"), "CheckPoint_1");
}

TEST_F(Home, TenRoundTripsNeitherDoubleATickNorGrowMemory) {
  preferences.SetString("Saved Checkpoint", "CheckPoint_1");
  Visit();
  std::size_t settledBytes = 0;
  for (int trip = 0; trip < 10; ++trip) {
    Press({"Play button", "Continue button"});
    ASSERT_TRUE(game.RunUntil([&] { return game.world.SceneName() == kPlayScene; }, 5));
    const Referent counter;
    int ticks = 0;
    game.RunFor(1);
    TimedGameEvents::OnOneSecondTimedEvent.Add(&counter, [&ticks] { ++ticks; });
    game.RunFor(3);
    EXPECT_NEAR(ticks, 3, 1);
    UIManager::Instance->QuitBtnCE();
    ASSERT_TRUE(game.RunUntil([&] { return game.world.SceneName() == kHomeScene; }, 5));
    game.RunFor(1);
    if (trip == 2) settledBytes = mallinfo2().uordblks;
  }
  constexpr std::size_t kSlack = 256 << 10;
  EXPECT_LE(mallinfo2().uordblks, settledBytes + kSlack);
}

TEST(HomeSettings, SurviveARestartAndFallBackWhenOutOfRange) {
  const ScratchFolder folder;
  const auto run = [&](const std::function<void(Harness&, Pilot&)>& play) {
    Harness game;
    Pilot pilot(game);
    Service<Preferences>().Open(folder.Path() + "/preferences.json");
    Service<Preferences>().SetInt("PlayCount", 1);
    game.Load(kHomeScene);
    game.Step();
    play(game, pilot);
  };
  run([](Harness& game, Pilot& pilot) {
    EXPECT_EQ(Service<Preferences>().GetFloat("SFX Volume"), -15);
    for (const char* control :
         {"Accept button", "Settings button", "High/Choice button", "Noir/Style button",
          "Sound tab", "Volume slider", "Music slider"}) {
      pilot.Press(game.Find(control));
    }
  });
  run([](Harness& game, Pilot& /*pilot*/) {
    EXPECT_EQ(Service<Renderer>().Quality(), 2);
    EXPECT_TRUE(game.Find("Noir/Border").ActiveSelf());
    EXPECT_NEAR(Service<Audio>().masterVolume, 0.5F, 0.01F);
    EXPECT_EQ(Service<Audio>().MixerVolume(MixerGroup::Music), -30);
    Service<Preferences>().SetInt("QualityValue", 7);
    Service<Preferences>().SetInt("EnviroStyle", -2);
  });
  run([](Harness& game, Pilot& /*pilot*/) {
    EXPECT_EQ(SettingFrame::Instance->SelectedQuality, 1);
    EXPECT_TRUE(game.Find("Cold/Border").ActiveSelf());
  });
}

TEST_F(Home, TheFirstQualityGoesByMemory) {
  device.memoryMb = 8000;
  device.graphicsMemoryMb = 3000;
  Visit();
  EXPECT_EQ(Service<Renderer>().Quality(), 1);
  game.RunFor(2.1F);
  EXPECT_EQ(SettingFrame::Instance->SelectedQuality, 0);

  for (const auto& [platform, ram, vram, level] : {std::tuple{Platform::Android, 7000, 7000, 2},
                                                   {Platform::Android, 6999, 9000, 1},
                                                   {Platform::Android, 9000, 3999, 0},
                                                   {Platform::IOS, 3000, 3000, 2},
                                                   {Platform::IOS, 3000, 2000, 1},
                                                   {Platform::IOS, 1999, 9000, 0}}) {
    device.platform = platform;
    AutoQualityAdjuster::Instance->RAM = ram;
    AutoQualityAdjuster::Instance->VRAM = vram;
    SettingFrame::Instance->ResetToDefaultBtn();
    game.Step(2);
    EXPECT_EQ(Service<Renderer>().Quality(), level) << ram << " and " << vram;
  }
}

TEST_F(Home, ASlowGameIsResetThriceAndThenLowered) {
  const auto runAt = [&](int frameRate) {
    for (int frame = 0; frame < 20 * frameRate; ++frame) game.world.Step(1.0F / frameRate);
  };
  device.memoryMb = device.graphicsMemoryMb = 8000;
  Visit();
  TakeToasts();
  runAt(20);
  EXPECT_EQ(TakeToasts(), Texts());

  game.LoadYaml("[]");  // The watchdog has no settings frame in the play scene either.
  AutoQualityAdjuster::Instance->DecreaseQualitIfLag(0);
  runAt(16);
  Texts expected(3, "Reset Qaulity dut to low FPS (16)");
  expected.resize(5, "Decrease Quality for batter FPS");
  EXPECT_EQ(TakeToasts(), expected);
  EXPECT_EQ(Service<Renderer>().Quality(), 0);
  EXPECT_EQ(preferences.GetInt("QualityValue", -1), 0);
}

}  // namespace
}  // namespace Quorvale
