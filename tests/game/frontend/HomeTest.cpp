/*
 * Plays the home scene by tapping its controls, and checks the notices and terms, the backstories
 * that lead into a game, the play menu, the settings and the choice of graphics quality. Most
 * tests use the Home fixture: they set preferences and device values first, then call Visit to
 * load the scene, so that it starts from those values, and run frames up to the moments that
 * matter. The two settings tests build their own harness and open a preferences file on disk, so
 * that stored values are really written and read.
 */
#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/AudioManager2D.h"
#include "game/core/TimedGameEvents.h"
#include "game/frontend/AutoQualityAdjuster.h"
#include "game/frontend/DifficultyFrame.h"
#include "game/frontend/Home.h"
#include "game/frontend/SettingFrame.h"
#include "game/frontend/ShowBackstoryHandler.h"
#include "game/ui/StoredSettings.h"
#include "game/ui/UIManager.h"

namespace Quorvale {
namespace {

TEST_F(Home, NoticesRunOnceARunAndTermsOnceADevice) {
  preferences.SetInt("TermsAreAccepted", 0);
  Visit();
  const float visited = Time::Now(Clock::Real);
  // The terms stand in front of each notice, which would otherwise be read through them.
  const SceneObject& accept = game.Find("Accept button");
  // Running totals from the first frame: the disclaimer is still full at 2.9 seconds, the
  // headphone notice has taken over at 5.5, the black cover is gone at 7.5 and the support panel
  // opens at 8.
  game.RunFor(2.9F);
  EXPECT_EQ(game.Get<CanvasGroup>("Disclaimer").alpha, 1);
  EXPECT_TRUE(pilot.CanPress(accept));
  game.RunFor(2.6F);
  EXPECT_FALSE(Shown("Disclaimer"));
  EXPECT_EQ(game.Get<CanvasGroup>("Headphone notice").alpha, 1);
  EXPECT_TRUE(pilot.CanPress(accept));
  game.RunFor(2);
  EXPECT_FALSE(Shown("Black cover") || Shown("Close support button"));
  ASSERT_TRUE(game.RunUntil([&] { return Shown("Close support button"); }, 1));
  EXPECT_NEAR(Time::Now(Clock::Real) - visited, 8, 0.05F) << "the support panel opens by itself";
  EXPECT_FALSE(pilot.CanPress(game.Find("Play button"))) << "the terms come first";

  Press({"Accept button"});
  EXPECT_EQ(preferences.GetInt("TermsAreAccepted"), 1);
  Press({"Play button"});
  EXPECT_FALSE(Shown("Close support button"));
  Press({"Play frame/Back button"});
  EXPECT_TRUE(Shown("Close support button"));

  Visit();
  EXPECT_FALSE(Shown("Disclaimer") || Shown("Terms pop-up") || Shown("Phone game pop-up"));
  game.Tap(Key::Escape);
  Press({"Leave button"});
  EXPECT_TRUE(device.quitRequested);
  // A quit is only recorded here, so the scene goes on and the flag has to be cleared before the
  // Exit button can prove itself.
  device.quitRequested = false;
  game.Tap(Key::Escape);  // The back key closes the pop-up as it opened it.
  EXPECT_FALSE(Shown("Exit pop-up"));
  Press({"Exit button"});
  EXPECT_TRUE(device.quitRequested);

  device.platform = Platform::Windows;
  Visit();
  EXPECT_TRUE(Shown("Phone game pop-up"));
}

// Opened under a frame, the panel would peek out half hidden; it opens when the page is back.
TEST_F(Home, TheSupportPanelWaitsForThePageIfThePlayerHasGoneOnBeforeItOpens) {
  Visit();
  // Short of the eight seconds at which the panel opens by itself; the second below carries the
  // clock past them with the play frame in front.
  game.RunFor(7.2F);
  Press({"Play button"});
  game.RunFor(1);
  EXPECT_FALSE(Shown("Close support button"));
  Press({"Play frame/Back button"});
  EXPECT_TRUE(Shown("Close support button"));
}

TEST_F(Home, TheFirstBackstoryCannotBeSkippedAndOnlyItsEndDropsTheCheckpoint) {
  preferences.SetString("Saved Checkpoint", "CheckPoint_1");
  Visit();
  Press({"Play button", "New game button", "Velko", "Done button"});
  game.RunFor(10);
  EXPECT_FALSE(Shown("Backstory/Skip button"));
  EXPECT_TRUE(Shown("Velko's photograph") && !Shown("Ravik's photograph"));
  EXPECT_EQ(AudioManager2D::instance->StoryTellPack.MainAudioSource->clip->Name(),
            "velko-backstory");
  // A letter takes 0.07 seconds, so ten seconds type about 143 of them; six either way allow for
  // frames and taps.
  EXPECT_NEAR(Paragraph().text.size(), 10 / 0.07, 6);
  // The old game is still there for a player who leaves midway. The checkpoint is replaced and the
  // play counted by the time the load begins.
  EXPECT_EQ(preferences.GetString("Saved Checkpoint"), "CheckPoint_1");
  EXPECT_EQ(preferences.GetInt("PlayCount"), 0);
  const std::string& story = ShowBackstoryHandler::Instance->VelkoBackStoryText->text;
  ASSERT_TRUE(game.RunUntil([&] { return Paragraph().text == story; }, 25));
  const float typed = Time::Now();
  ASSERT_TRUE(game.RunUntil([&] { return game.world.Loading(); }, 2));
  EXPECT_NEAR(Time::Now() - typed, 0.07F + 1, 0.05F) << "a second after the last letter's wait";
  EXPECT_EQ(preferences.GetString("Saved Checkpoint"), "new game");
  EXPECT_EQ(preferences.GetInt("PlayCount"), 1);

  Visit();
  EXPECT_FALSE(Shown("New game button"));
  Press({"Play button", "Continue button", "Ravik", "Done button", "Backstory/Skip button"});
  // Raised directly, because the tap before it may already have taken the button out of the
  // pilot's reach. The second skip must not count another game.
  game.Get<Button>("Backstory/Skip button").OnClick.Raise();
  EXPECT_EQ(preferences.GetInt("PlayCount"), 2) << "a double tap starts one game";
  EXPECT_FALSE(AudioManager2D::instance->StoryTellPack.MainAudioSource->IsPlaying());
  EXPECT_TRUE(Shown("Ravik's photograph") && !Shown("Velko's photograph"));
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
  // One second types only the beginning, yet the box already has its final place and height, so
  // the text does not shift as it grows.
  EXPECT_EQ(box.position, Vec2(225, 30)) << "its middle";
  EXPECT_LT(box.size.y, 500);
  // Raised directly, as a first backstory shows no skip button to tap.
  game.Get<Button>("Backstory/Skip button").OnClick.Raise();
  ASSERT_TRUE(paragraph.text.ends_with("लौटूँगा।"));
  EXPECT_LE(paragraph.PreferredSize(box.size.x).y, box.size.y);
  // With less than one and a half font sizes to spare, the box must have been fitted to the whole
  // story.
  EXPECT_GT(paragraph.PreferredSize(box.size.x).y, box.size.y - paragraph.size * 1.5F);
}

TEST_F(Home, WithNoCheckpointThePlayMenuOffersOneNewGameAndDescribesEachMode) {
  Visit();
  Press({"Play button"});
  EXPECT_FALSE(Shown("New game button"));
  EXPECT_EQ(game.Get<Text>("Continue button/Caption").text, "new game");
  const Text& about = game.Get<Text>("About mode");
  EXPECT_EQ(about.text,
            "Enemy Speed: Slow\nEnvironment: Fewer traps, less darkness\nBonus Day: Enabled");
  // Turned off by hand, so that the check at the end shows that picking a mode sets it back.
  game.Get<Toggle>("Pari option").SetOn(false);
  Press({"Modes/1"});
  EXPECT_EQ(about.text,
            "Enemy Speed: Moderate\nEnvironment: Decent traps, noticeable "
            "darkness\nBonus Day: Enabled");
  Press({"Modes/2"});
  EXPECT_EQ(about.text,
            "Enemy Speed: Fast\nEnvironment: Dangerous traps, increased "
            "darkness\nBonus Day: Disabled");
  EXPECT_TRUE(game.Get<Toggle>("Pari option").IsOn()) << "back as it was when the menu was made";
}

TEST_F(Home, ThePlayMenusOwnBackstoryStartsAGameToo) {
  Visit();
  DifficultyFrame::Instance->StartNewGame();
  const float narration = AudioManager2D::instance->StoryTellPack.MainAudioSource->clip->Length();
  // The narration's length decides when the game loads: not yet a second before its end, and at
  // the latest 3 - 1 = 2 seconds after it.
  game.RunFor(narration - 1);
  EXPECT_FALSE(game.world.Loading());
  EXPECT_TRUE(game.RunUntil([&] { return game.world.Loading(); }, 3));
}

TEST_F(Home, VoicesAndSubtitlesBothFollowAChoiceThatWasNotConfirmed) {
  preferences.SetString("Saved Checkpoint", "CheckPoint_1");
  Visit();
  // Velko is picked, but the frame is left by Back instead of Done. The choice must still reach
  // both the preference and the audio manager, or voices and subtitles could follow different
  // characters.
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
    // If the timer of an earlier visit still raised the event, three seconds would give about 6
    // ticks, beyond the 4 that are allowed.
    EXPECT_NEAR(ticks, 3, 1);
    UIManager::Instance->QuitBtnCE();
    ASSERT_TRUE(game.RunUntil([&] { return game.world.SceneName() == kHomeScene; }, 5));
    game.RunFor(1);
    // The first trips may allocate things that stay for the run, so the third is the baseline. The
    // seven trips after it may add 256 KiB together, so a leak of some 37 KiB a trip would fail.
    if (trip == 2) settledBytes = mallinfo2().uordblks;
  }
  constexpr std::size_t kSlack = 256 << 10;
  EXPECT_LE(mallinfo2().uordblks, settledBytes + kSlack);
}

TEST(HomeSettings, SurviveARestartAndFallBackWhenOutOfRange) {
  const ScratchFolder folder;
  // One call is one run of the game: the harness is made and destroyed inside it, and the
  // preferences file in the folder outlives it. The file is opened before the scene loads, so that
  // the scene starts from the stored values.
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
    EXPECT_EQ(game.Get<Text>("Settings frame/Version").text,
              "Version " + Service<Device>().appVersion);
    // A stored value is held to the range of its slider.
    for (const auto& [slider, key] : {std::pair{"Volume slider", "OverallVolume"},
                                      {"Music slider", "Game Music Volume"},
                                      {"Ambience slider", "VFX Volume"},
                                      {"Effects slider", "SFX Volume"},
                                      {"Voices slider", "Voice Over Volume"},
                                      {"Sensitivity slider", "CameraSensitivity"}}) {
      const Slider& control = game.Get<Slider>(slider);
      const auto& setting = *std::ranges::find(
          StoredSettings::StoredFloats(), std::string_view(key), &StoredSettings::StoredFloat::key);
      EXPECT_EQ(std::pair(control.minValue, control.maxValue),
                std::pair(setting.least, setting.most))
          << slider;
    }
    for (const char* control :
         {"Accept button", "Settings button", "High/Choice button", "Noir/Style button",
          "Sound tab", "Volume slider", "Music slider"}) {
      pilot.Press(game.Find(control));
    }
  });
  run([](Harness& game, Pilot& /*pilot*/) {
    EXPECT_EQ(Service<Renderer>().Quality(), 2);
    EXPECT_TRUE(game.Find("Noir/Border").ActiveSelf());
    // A tap lands in the middle of a slider: 0.5 between 0 and 1 for the volume, and -30 between
    // -60 and 0 for the music.
    EXPECT_NEAR(Service<Audio>().masterVolume, 0.5F, 0.01F);
    EXPECT_EQ(Service<Audio>().MixerVolume(MixerGroup::Music), -30);
    // Values that no control could store, left for the next run to read.
    Service<Preferences>().SetInt("QualityValue", 7);
    Service<Preferences>().SetInt("EnviroStyle", -2);
    Service<Preferences>().SetFloat("OverallVolume", 3e38F);
    Service<Preferences>().SetFloat("VFX Volume", 5);
  });
  run([](Harness& game, Pilot& /*pilot*/) {
    EXPECT_EQ(SettingFrame::Instance->SelectedQuality, 1);
    EXPECT_TRUE(game.Find("Cold/Border").ActiveSelf());
    EXPECT_EQ(Service<Audio>().masterVolume, 1);
    // Not held to the top of the range, which is 0: the 5 is dropped and the usual -15 takes its
    // place.
    EXPECT_EQ(Service<Audio>().MixerVolume(MixerGroup::VFX), -15);
  });
}

// Whatever a file holds under a float's key, what is read is a value that its slider could set.
TEST(StoredSettings, AFloatNoSliderCouldSetReadsAsUsualAndTheRestOfTheFileIsKept) {
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/preferences.json";
  Harness game;
  Preferences& preferences = Service<Preferences>();
  // As the sliders have them.
  const std::map<std::string_view, std::array<float, 3>> expected{
      {"OverallVolume", {1, 0, 1}},       {"Game Music Volume", {-10, -60, 0}},
      {"VFX Volume", {-15, -60, 0}},      {"SFX Volume", {-15, -60, 0}},
      {"Voice Over Volume", {0, -60, 0}}, {"CameraSensitivity", {1, 0.1F, 2}},
      {"MouseSensivity", {1, 0.2F, 2}}};
  for (const StoredSettings::StoredFloat& setting : StoredSettings::StoredFloats()) {
    // The lookup throws for a key missing from the table, so a new stored float has to be added
    // there too.
    EXPECT_EQ((std::array{setting.usual, setting.least, setting.most}), expected.at(setting.key))
        << setting.key;
    // Widened before printing, so that the text carries the float exactly: 0.1F is written as
    // 0.10000000149011612, where a plain 0.1 would lie just below the range.
    const double least = setting.least;
    const double most = setting.most;
    const float within = std::lerp(setting.least, setting.most, 0.75F);
    const std::pair<std::string, float> cases[] = {
        {fmt::format("{}", least), setting.least},
        {fmt::format("{}", most), setting.most},
        {fmt::format("{}", within), within},
        {fmt::format("{}", least - 0.01), setting.usual},
        {fmt::format("{}", most + 0.01), setting.usual},
        {"3e38", setting.usual},
        {"-3e38", setting.usual},
        {"1e400", setting.usual},
        {"-1e400", setting.usual},
        {"\"loud\"", setting.usual},
        {"null", setting.usual},
    };
    for (const auto& [text, read] : cases) {
      // A whole number is stored beside the float, since one unusable entry must not cost the
      // player the rest of the file.
      WriteFile(path, fmt::format(R"({{"PlayCount": 4, "{}": {}}})", setting.key, text));
      preferences.Open(path);
      EXPECT_EQ(StoredSettings::ReadFloat(setting.key), read) << setting.key << ": " << text;
      EXPECT_EQ(preferences.GetInt("PlayCount"), 4) << setting.key << ": " << text;
    }
  }
}

TEST_F(Home, TheFirstQualityGoesByMemory) {
  device.memoryMb = 8000;
  device.graphicsMemoryMb = 3000;
  Visit();
  Visit();  // The service lasts the run; the one made with the scene again gives way.
  EXPECT_EQ(game.world.Root().GetAllInChildren<AutoQualityAdjuster>().size(), 1);
  EXPECT_EQ(Service<Renderer>().Quality(), 1);
  // The choice by memory comes two seconds in: nothing has changed at 1.9, and by 2.1 the level is
  // 0 in spite of 8000 of main memory.
  game.RunFor(1.9F);
  EXPECT_EQ(SettingFrame::Instance->SelectedQuality, 1) << "two seconds after the start";
  game.RunFor(0.2F);
  EXPECT_EQ(SettingFrame::Instance->SelectedQuality, 0);

  // The smaller figure decides. On Android 4000 is enough for level 1 and 7000 for level 2; on iOS
  // 2000 and 3000 are. So 9000 with 3999 gives 0, one short of level 1.
  for (const auto& [platform, ram, vram, level] : {std::tuple{Platform::Android, 7000, 7000, 2},
                                                   {Platform::Android, 6999, 9000, 1},
                                                   {Platform::Android, 4000, 4000, 1},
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

  device.platform = Platform::Editor;  // Held low there, whatever is picked.
  // Cleared so that the 3 read below can come only from the pick. The pick is stored as 2 although
  // the renderer stays at 0.
  AutoQualityAdjuster::Instance->ResetQaulityCount = 0;
  SettingFrame::Instance->QualitySelectChange(2);
  EXPECT_EQ(Service<Renderer>().Quality(), 0);
  EXPECT_EQ(preferences.GetInt("QualityValue"), 2);
  EXPECT_EQ(AutoQualityAdjuster::Instance->ResetQaulityCount, 3) << "a pick starts the count anew";
}

TEST_F(Home, ASlowGameIsResetThriceAndThenLowered) {
  // Twenty seconds of play at the given rate. The world is stepped directly, because the harness
  // was set up with frames of 1/30 second.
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
  // Growing the list from three to five appends two lowerings, which end at level 0.
  expected.resize(5, "Decrease Quality for batter FPS");
  EXPECT_EQ(TakeToasts(), expected);
  EXPECT_EQ(Service<Renderer>().Quality(), 0);
  // Read with -1 as the fallback, so that a level which was not stored cannot pass for 0.
  EXPECT_EQ(preferences.GetInt("QualityValue", -1), 0);

  preferences.SetInt("QualityValue", -1);  // Below the lowest counts as the lowest.
  AutoQualityAdjuster::Instance->DecreaseQualitIfLag(0);
  runAt(16);
  EXPECT_EQ(TakeToasts(), Texts());
}

}  // namespace
}  // namespace Quorvale
