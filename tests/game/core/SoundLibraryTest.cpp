/*
 * Loads small scenes into a Harness, calls the sound and subtitle components, and checks what is
 * then sounding, reported or returned. Sounding() is the probe the playback tests share: it reads
 * the Audio service's live voices, so a test sees what can be heard and not just that a method
 * ran. A Harness is made in every test, and the singletons are read after a scene has been loaded
 * and stepped. The AudioClipData test loads no scene and works on plain copies, drawing often
 * enough to pin down odds and order.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "game/core/AudioClipData.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioManager2D.h"
#include "game/core/EnvironmentSoundHandler.h"
#include "game/ui/SubtitlesController.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

using Names = std::vector<std::string>;

// Names come out in the order of the service's voices, and the tests compare the whole list, so a
// leftover voice fails them as surely as a missing one.
Names Sounding() {
  Names names;
  for (const Voice& voice : Service<Audio>().Voices()) names.push_back(voice.clip->Name());
  return names;
}

TEST(AudioManager2D, SaysOneLineAtATimeInTheChosenLanguage) {
  Harness game;
  game.LoadYaml("[{include: core}]");
  game.Step();
  const Ref<AudioManager2D> library = AudioManager2D::instance;
  // Loading the same scene again brings a second library; the static instance must still be the
  // one taken before this load.
  game.LoadYaml("[{include: core}]");
  game.Step();
  ASSERT_EQ(AudioManager2D::instance, library) << "the first library outlives its scene";

  // Characters 0 and 2 share the clips ending in "-hi", while 1 gets "-en".
  for (const auto& [character, ending] : {std::pair{0, "-hi"}, {1, "-en"}, {2, "-hi"}}) {
    library->SelectedCharacterIndex = character;
    for (const AudioPack& line : library->BBS_VoiceOver) {
      library->PlayVoiceOver(line.name);
      // The game is not stepped between lines, so a count of one means that the new line cut off
      // the one before. It is an assertion because front() needs a voice to exist.
      ASSERT_EQ(Sounding().size(), 1U) << line.name;
      EXPECT_TRUE(Sounding().front().ends_with(ending)) << line.name;
    }
  }
  // Of two lines of one name, the first is said.
  std::vector<AudioPack>& lines = library->BBS_VoiceOver;
  // The twin is copied out before the push, with the last line's clip under the first line's name,
  // so the clip that sounds tells which of the two entries was found.
  AudioPack twin = lines.back();
  twin.name = lines.front().name;
  lines.push_back(twin);
  library->SelectedCharacterIndex = 0;
  library->PlayVoiceOver(twin.name);
  EXPECT_EQ(Sounding(), Names{lines.front().clip->Name()});
  lines.pop_back();

  // A name not in the list silences the line still being said and reports a single error.
  library->PlayVoiceOver("Chhupna");
  EXPECT_EQ(Sounding(), Names());
  EXPECT_EQ(game.TakeErrors().size(), 1U);

  SceneObject& door = CreateObject("Door");
  door.SetPosition({3, 1, 4});
  library->DoorAudioPack.PlayAudio3D("door open", 1, 1, library->Object());
  // The pack plays through one source: this call replaces "door open" and takes the source from
  // the library to the door, which the two checks below confirm. Asking twice for the slider sound
  // likewise leaves one voice.
  library->DoorAudioPack.PlayAudio3D("door close", 1, 1, door);
  library->PlaySFX("swap slider");
  library->PlaySFX("swap slider");
  EXPECT_EQ(Sounding(), Names({"door-close", "swap-slider"}));
  EXPECT_EQ(library->DoorAudioPack.MainAudioSource->Object().Position(), door.Position());
}

TEST(AudioManager, HasEverySlotFilledAndKeepsAStride) {
  using Board = AudioManager;
  Harness game;
  game.LoadYaml("[{include: play/sound}]");
  game.Step();
  Board& board = *Board::Instance;
  std::size_t played = 0;
  // Each call must add exactly one voice: after the third call three are counted. An empty slot
  // would leave the count behind and stop the test at that sound.
  for (const auto play : {&Board::Play_Audio_StaminaBreathing,
                          &Board::Play_Audio_Breathing,
                          &Board::Play_Jump,
                          &Board::Play_Audio_Hide,
                          &Board::Play_Audio_Healing,
                          &Board::Play_PlayerShock,
                          &Board::Play_DemonKilling,
                          &Board::Play_Item_Grab,
                          &Board::Play_Audio_GoLeftRightButton,
                          &Board::Play_Audio_Inventory_Select,
                          &Board::Play_Note_Reading,
                          &Board::Play_Item_Close,
                          &Board::Play_Flashlight_Open,
                          &Board::Play_Audio_BaseBallHit,
                          &Board::Play_Audio_PistolFire,
                          &Board::Play_Audio_PistolEmpty,
                          &Board::Play_Audio_Reload,
                          &Board::Play_Door_Wooden_Open,
                          &Board::Play_Door_Close,
                          &Board::Play_Door_UnLock,
                          &Board::Play_Door_TryOpen,
                          &Board::Play_Audio_Cabinet_Open,
                          &Board::Play_Audio_Drawer_Open,
                          &Board::Play_PadlockTry,
                          &Board::Play_TreasureOpen,
                          &Board::Play_WoodBreakable,
                          &Board::Play_Audio_PressAndHoldMaintainDone}) {
    (board.*play)();
    ASSERT_EQ(Sounding().size(), ++played);
  }

  for (int step = 0; step < 20; ++step) {
    const float last = Time::Now();
    // The source is silenced first, so that IsPlaying can turn true again only through a new
    // footstep.
    board.audioSourceWalk->Stop();
    game.RunUntil(
        [&] {
          board.Play_Player_Walk();
          return board.audioSourceWalk->IsPlaying();
        },
        1);
    // The gap may be from 0.395 to 0.775 seconds. If no step came at all, the wait would end after
    // about one second and fail here too.
    EXPECT_NEAR(Time::Now() - last, 0.585F, 0.19F);
  }
}

TEST(EnvironmentSoundHandler, PlaysAtItsSpotsUntilSwitchedOff) {
  Harness game;
  game.LoadYaml(R"(
- include: core
- {name: Spot, position: [5, 0, 0]}
- name: Sounds
  AudioSource: {}
  EnvironmentSoundHandler:
    environmentAudioSource: .
    EnvironmentAudioClips: [ambient-1]
    AudioPointLocation: [Spot]
    MaxSecondsBetweenSounds: 10
)");
  const auto heard = [] { return !Sounding().empty(); };
  auto& handler = game.Get<EnvironmentSoundHandler>("Sounds");
  for (int sound = 1; sound <= 2; ++sound) {
    // With a maximum of 10 seconds, the sound must be absent for 9.5 seconds and come within the
    // next one. The second round measures from the first sound.
    EXPECT_FALSE(game.RunUntil(heard, 9.5F)) << sound;
    EXPECT_TRUE(game.RunUntil(heard, 1)) << "on the tick of its whole second " << sound;
    // Without this stop the first sound would still count as heard in the next round.
    handler.environmentAudioSource->Stop();
  }
  // The handler's own object has been moved to the spot where it plays.
  EXPECT_EQ(game.Find("Sounds").Position(), Vec3(5, 0, 0));

  handler.IsEnvironmentSoundEnabled = false;
  game.RunFor(6);
  handler.IsEnvironmentSoundEnabled = true;
  // Switching it back on does not restart the sounds: 30 seconds is three times the longest wait.
  EXPECT_FALSE(game.RunUntil(heard, 30));
}

TEST(EnvironmentSoundHandler, SaysWhatItLacks) {
  // Each case leaves out one of the three fields, and ElementsAre demands that its message be the
  // sole error.
  const std::pair<const char*, const char*> cases[] = {
      {"EnvironmentAudioClips: [ambient-1], AudioPointLocation: [.]",
       "Environment Audio Source is not assigned."},
      {"environmentAudioSource: ., AudioPointLocation: [.]",
       "No environment audio clips assigned."},
      {"environmentAudioSource: ., EnvironmentAudioClips: [ambient-1]",
       "No audio point locations assigned."},
  };
  for (const auto& [fields, error] : cases) {
    Harness game;
    game.LoadYaml(fmt::format(
        "[{{name: Sounds, AudioSource: {{}}, EnvironmentSoundHandler: {{{}}}}}]", fields));
    game.Step();
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr(error))) << fields;
  }
}

TEST(AudioClipData, GoesRoundInOrderAndAFailedChanceSkipsNothing) {
  const Harness game;
  // Only the clips are taken from the asset, so clipPlayChance keeps its default. That default
  // must let through about 600 of 1000 calls; chance alone strays by some 15, well inside the 50
  // allowed.
  AudioClipData set{.audioClips = LoadAsset<AudioClipData>("doctor-steps")->audioClips};
  std::vector<Asset<AudioClip>> picks;
  for (int i = 0; i < 1000; ++i) {
    if (auto clip = set.GetDifferentClipInSequence()) picks.push_back(clip);
  }
  EXPECT_NEAR(picks.size(), 600, 50);
  // The starting place is random, so it is read from the first pick. From place 3 of 5 the picks
  // must run 3, 4, 0, 1, and a failed roll that moved the index would break the run.
  const std::size_t first = std::ranges::find(set.audioClips, picks[0]) - set.audioClips.begin();
  for (std::size_t i = 0; i < picks.size(); ++i) {
    ASSERT_EQ(picks[i], set.audioClips[(first + i) % set.audioClips.size()]);
  }
  EXPECT_FALSE(AudioClipData().GetDifferentClipInSequence());
  EXPECT_FALSE(AudioClipData().GetRandomClip());

  // The chance is of a hundred rolls, 0 to 99, and each set starts at its own place.
  std::set<Asset<AudioClip>> firsts;
  for (const float chance : {0.0F, 100.0F}) {
    for (int i = 0; i < 200; ++i) {
      AudioClipData fresh{.audioClips = set.audioClips, .clipPlayChance = chance};
      const bool yields = fresh.GetDifferentClipInSequence() != nullptr;
      EXPECT_EQ(fresh.GetRandomClip() != nullptr, yields);
      ASSERT_EQ(yields, chance > 0) << chance;
      // The index must still be valid after a pick. The 200 sets with chance 100 must between them
      // start at all the clips.
      if (yields) firsts.insert(fresh.audioClips[fresh.currentClipIndex]);
    }
  }
  EXPECT_EQ(firsts.size(), set.audioClips.size());
}

TEST(SubtitlesController, HasEveryTextInTheChosenLanguage) {
  Harness game;
  // Nothing stored yet, then each character.
  for (const int character : {-1, 0, 1}) {
    if (character >= 0) Service<Preferences>().SetInt("SelectedCharacterIndex", character);
    game.LoadYaml("[{name: Subtitles, SubtitlesController: {subtitleDataUnitSo: game}}]");
    const auto& subtitles = game.Get<SubtitlesController>("Subtitles");
    // Before the first step no text is given, even for a real type.
    EXPECT_FALSE(subtitles.GetSubtitleText(SubtitleType::OMG));
    game.Step();
    EXPECT_FALSE(subtitles.GetSubtitleText(SubtitleType::None));

    // SetEnumDetails runs on a copy, which leaves the controller's own data as the game prepared
    // it.
    SubtileLanguageSpecificSO all = *subtitles.languageSpecificSO;
    all.SetEnumDetails();
    for (const auto& [type, text] : all.subtitles) {
      if (type == SubtitleType::None) continue;
      EXPECT_EQ(subtitles.GetSubtitleText(type), text) << EnumName(type);
      // In UTF-8, 0xE0 leads the three-byte characters from U+0800 to U+0FFF, Devanagari among
      // them. Texts must start so for character 0 and when nothing is stored.
      EXPECT_EQ(text.starts_with('\xe0'), character <= 0)
          << EnumName(type) << " is in the wrong script";
    }
  }
}

}  // namespace
}  // namespace Quorvale
