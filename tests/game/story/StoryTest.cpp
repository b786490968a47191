#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/AudioManager2D.h"
#include "game/level/Door.h"
#include "game/story/HeartBeatsMan.h"
#include "game/ui/UIManager.h"
#include "support/Hospital.h"

namespace Quorvale {
namespace {

using Story = Hospital;

TEST_F(Story, AnUnknownCheckpointStartsANewGameWhoseIntroMutesTheListenerWhileItPlays) {
  Service<Preferences>().SetFloat("OverallVolume", 0.7F);
  Begin("CheckPoint_9");
  ASSERT_TRUE(game.RunUntil([] { return Director().CutScenePlayer->IsPlaying(); }, 3));
  EXPECT_EQ(Service<Audio>().masterVolume, 0);

  ASSERT_TRUE(game.RunUntil([] { return !Director().CutScenePlayer->IsPlaying(); }, 60));
  EXPECT_EQ(Service<Audio>().masterVolume, 0.7F);
  EXPECT_EQ(Service<Preferences>().GetInt("IsIntroWatched"), 1);

  game.RunFor(19.5F);
  EXPECT_EQ(Director().CurrentObjective, 0);
  game.RunFor(1);
  EXPECT_EQ(Director().CurrentObjective, 1);
  EXPECT_TRUE(TouchpadFPSLook::Instance->isStickToController);
  EXPECT_EQ(HeartBeatsMan::Instance->currentState, BloodPressure::kLow);
}

TEST_F(Story, LeavingDuringTheIntroGivesTheSoundBack) {
  Begin("new game");
  ASSERT_TRUE(game.RunUntil([] { return Service<Audio>().masterVolume == 0; }, 3));
  game.LoadYaml("[]");
  EXPECT_GT(Service<Audio>().masterVolume, 0);
}

TEST_F(Story, APlayerWhoSlipsOutOfIlvanesRoomCanGetBackIn) {
  Resume();
  Door& door = *Director().Objective5Man.IlvaneRoomDoor;
  const Vec3 inside = Mark("Ilvane doctor end spot");
  Player().SetPosition(inside);
  game.RunFor(1.2F);
  door.Interact();
  ASSERT_FALSE(door.open);

  Player().SetPosition(Mark("Ilvane doctor start spot"));
  game.RunFor(2);
  door.Interact();
  EXPECT_TRUE(door.open);

  Player().SetPosition(inside);
  game.RunFor(2);
  door.Interact();
  EXPECT_FALSE(door.open) << "it shuts behind him again, and holds";
}

TEST_F(Story, ACollapseCostsOneLifeAndTheLastEndsTheGame) {
  Resume();
  const auto collapse = [&] {
    HeartBeatsMan::Instance->SetBloodPressureState(BloodPressure::kCollapse);
    game.RunFor(5);
  };
  collapse();
  EXPECT_EQ(Director().totaLifes, 2);

  UIManager::Instance->GameFinishUI.ResapwnBtn->Click();
  game.RunFor(8);
  EXPECT_FALSE(Director().IsGameFinish);
  EXPECT_LT(Distance(Player().Position(), Mark("Wake-up spot")), 0.3F);
  EXPECT_TRUE(Director().Objective3Man.RoomDoor->isLocked);
  EXPECT_TRUE(game.Find("Respawn clue").Active()) << "or the new code could not be learnt";

  Director().totaLifes = 1;
  collapse();
  EXPECT_EQ(Director().totaLifes, 0);
  EXPECT_TRUE(Director().CutScenePlayer->IsPlaying());
  EXPECT_EQ(Service<Preferences>().GetString(SavedProgress::kCheckpointKey), "new game");
}

TEST_F(Story, ReadingsKeepToTheirStateAndBreathThatHasCalmedDownComesBack) {
  Resume();
  HeartBeatsMan& heart = *HeartBeatsMan::Instance;
  for (const auto& [state, low, high] : {std::array{2, 20, 50}, {4, 80, 120}, {7, 220, 260}}) {
    heart.SetBloodPressureState(state);
    heart.SetBloodPressureState(8);
    for (int tick = 0; tick < 20; ++tick) {
      heart.UpdateBloodPressure();
      EXPECT_TRUE(heart.currentBP >= low && heart.currentBP <= high) << heart.currentBP;
    }
  }

  heart.SetBloodPressureState(BloodPressure::kNormal);
  game.RunFor(9);
  EXPECT_EQ(heart.breathAudio->volume, 0);
  heart.SetBloodPressureState(BloodPressure::kRaised);
  game.RunFor(1.1F);
  EXPECT_GT(heart.breathAudio->volume, 0.5F);
  ASSERT_TRUE(heart.breathAudio->IsPlaying());
  AudioManager2D::instance->PlayVoiceOver("chhupna");
  EXPECT_FALSE(heart.breathAudio->IsPlaying()) << "a spoken line hushes the breath";
}

}  // namespace
}  // namespace Quorvale
