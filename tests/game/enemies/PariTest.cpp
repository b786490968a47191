/*
 * Checks when Pari comes, how her visits end and that she has faded out afterwards, in a small
 * scene whose player moves only when a test moves him. Her appear state doubles as the waiting
 * state, so a visit lasts from her leaving that state until she is back in it. The fixture
 * releases her, runs out her wait and puts her in the state under test; the test then turns or
 * moves the player and runs frames until she returns. The last test releases her through the story
 * instead.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "game/core/AudioManager2D.h"
#include "game/enemies/PariAudioClipManager.h"
#include "game/enemies/PariStateManager.h"
#include "game/scares/VoskaPrank1.h"
#include "game/story/PlaySceneManager.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

// Pari in the hospital's hall, with a player who stands where he is put.
class PariTest : public testing::Test, public Harness {
 protected:
  PariTest() : Harness({.frameTime = 1.0F / 30}) {
    LoadYaml(R"(
- include: core
- include: play/building
- include: play/navigation
- name: Player
  tag: Player
  rotation: [0, 90, 0]
  BoxCollider: {center: [0, 0.9, 0], size: [0.5, 1.8, 0.5]}
  children: [{name: Eyes, tag: MainCamera, position: [0, 1.6, 0], Camera: {}}]
- include: play/pari)");
    AudioManager2D::instance->SelectedCharacterIndex = 1;
    Step();
    pari = PariStateManager::instance;
  }

  float Dissolved() const { return pari->pariSkinnedMesh->dissolve; }
  bool Waiting() const { return pari->currentState == &pari->appearState; }
  // False means the time ran out first, so expecting false also lets that many seconds of her
  // visit go by.
  bool LeavesWithin(float seconds) {
    return RunUntil([this] { return Waiting(); }, seconds);
  }
  void TurnRound() { pari->player->LookAt(Flattened(pari->Object().Position())); }

  void EndHerWait() {
    // Facing along +x from the origin, the player has negative x behind him, where she should turn
    // up. Her timer is then set to the very wait she has drawn, so that it is over at once.
    pari->player->SetPose({}, Euler(0, 90, 0));
    pari->SetPariState(true);
    pari->appearState.timer = pari->appearState.randomSpawnTime;
    ASSERT_TRUE(RunUntil([this] { return !Waiting(); }, 2));
  }

  // Her wait has to end first: coming out of it she takes a state of her own, and only after that
  // can the wanted one replace it.
  void Summon(PariBaseState& state) {
    pari->pariCurrentNature = PariStateManager::currentNature::sad;
    EndHerWait();
    pari->switchState(state);
  }

  // She is waiting again while the fade may still be running, so three seconds pass before full
  // dissolve, 1, is expected.
  void ExpectGone() {
    EXPECT_TRUE(Waiting());
    RunFor(3);
    EXPECT_EQ(Dissolved(), 1);
  }

  Ref<PariStateManager> pari;
};

TEST_F(PariTest, WaitsToBeReleasedThenComesFromBehindAndNeverRepeatsASadExit) {
  // Longer than any wait she can draw, so only the missing release can be keeping her away.
  pari->appearState.timer = 1000;
  RunFor(1);
  ExpectGone();
  EXPECT_EQ(pari->pariAudioClipManager->despawnDataClips,
            pari->pariAudioClipManager->despawnDataClipsEnglish);

  // Released, she lets three to five minutes go by.
  pari->player->SetPose({}, Euler(0, 90, 0));
  pari->SetPariState(true);
  // Entering the state again has to start the timer over from the 1000 set above, or she would
  // come at once. The two runs bracket the wait: no visit by 179.5 seconds, one by 179.5 + 121 =
  // 300.5.
  pari->switchState(pari->appearState);
  EXPECT_FALSE(RunUntil([this] { return !Waiting(); }, 179.5F));
  EXPECT_TRUE(RunUntil([this] { return !Waiting(); }, 121));
  float soonest = 1000;
  float latest = 0;
  for (int wait = 0; wait < 200; ++wait) {
    // Each entry draws a new wait. If the draws are even over 120 seconds, all 200 miss a given
    // five-second end with a chance of (115/120)^200, about one in five thousand.
    pari->switchState(pari->appearState);
    soonest = std::min(soonest, pari->appearState.randomSpawnTime);
    latest = std::max(latest, pari->appearState.randomSpawnTime);
  }
  EXPECT_GE(soonest, 180);
  EXPECT_LT(soonest, 185);
  EXPECT_LE(latest, 300);
  EXPECT_GT(latest, 295);

  std::set<const PariBaseState*> seen;
  const PariBaseState* lastSad = nullptr;
  for (int visit = 0; visit < 60; ++visit) {
    EndHerWait();
    EXPECT_LT(pari->Object().Position().x, -1);
    const float away = glm::length(Flattened(pari->Object().Position() - pari->player->Position()));
    EXPECT_GE(away, 2.2F);
    EXPECT_LE(away, 10.1F);
    EXPECT_TRUE(pari->IsPlayerVisable());
    seen.insert(pari->currentState);
    if (pari->currentState != &pari->happyState) {
      // The exchange stores this sad state and hands back the one before, null at first. Happy
      // visits skip it, so two sad ones with a happy one between them must differ too.
      EXPECT_NE(std::exchange(lastSad, pari->currentState), pari->currentState);
    }
    pari->switchState(pari->appearState);
  }
  EXPECT_EQ(seen.size(), 5);
}

TEST_F(PariTest, SeenSheGoesAndStaysGoneEvenIfHeIsFarOff) {
  Summon(pari->disappearOnSeenByPlayer);
  EXPECT_FALSE(LeavesWithin(5));
  EXPECT_EQ(Dissolved(), 0);
  TurnRound();
  // She is left behind in every frame, the last one included.
  EXPECT_TRUE(RunUntil(
      [this] {
        if (!Waiting()) pari->Object().SetPosition({-6.5F, 0, 10});
        pari->player->SetPose({}, Euler(0, -60, 0));
        return Waiting();
      },
      1.6F));
  ExpectGone();
}

TEST_F(PariTest, GoesWhenHeComesCloseOrKeepsHerWaiting) {
  Summon(pari->disappearOnPlayerComesState);
  EXPECT_FALSE(LeavesWithin(9));
  pari->player->SetPosition(pari->Object().Position() + kRight * 1.4F);
  Step();
  ExpectGone();

  Summon(pari->disappearOnPlayerComesState);
  EXPECT_TRUE(LeavesWithin(20.1F));

  // Left more than eight metres behind, she comes up behind him again.
  Summon(pari->disappearOnPlayerComesState);
  for (const auto& [away, moved] : {std::pair{7.5F, false}, std::pair{8.5F, true}}) {
    const Vec3 left = pari->player->Position() - away * pari->player->Forward();
    pari->agent->Warp(left);
    Step(2);
    EXPECT_EQ(Distance(pari->Object().Position(), left) > 0.5F, moved) << away;
  }
}

TEST_F(PariTest, WalksThroughAWallOrWithNoneFadesWhereSheStands) {
  Summon(pari->disappearIntoWallsState);
  EXPECT_FALSE(LeavesWithin(3));
  const Vec3 start = pari->Object().Position();
  TurnRound();
  EXPECT_TRUE(LeavesWithin(12));
  const Vec3 end = pari->Object().Position();
  EXPECT_GT(Distance(start, end), 4.5F);
  EXPECT_LT(AngleBetween(pari->bendTransfromPari->Up(), kUp), 0.5F);
  ExpectGone();
  EXPECT_EQ(pari->Object().Position(), end);

  pari->obstickleLayer = {};
  Summon(pari->disappearIntoWallsState);
  const Vec3 stands = pari->Object().Position();
  TurnRound();
  EXPECT_TRUE(LeavesWithin(2.1F));
  EXPECT_LT(Distance(pari->Object().Position(), stands), 0.05F);
}

TEST_F(PariTest, RushesAtHimOnceHeLooks) {
  Summon(pari->disappearByChaseTowardsPlayerState);
  EXPECT_FALSE(LeavesWithin(3));
  TurnRound();
  EXPECT_TRUE(LeavesWithin(1.5F));
  EXPECT_LT(pari->currentDistance, 3);
  // She stops in the first frame that finds her inside three metres, so 2.4 allows for a stride of
  // 0.6 metres in one frame.
  EXPECT_GT(pari->currentDistance, 2.4F) << "she goes three metres short of him";
  RunFor(1.9F);
  // Eighty steps of at least a frame each: two seconds, at this frame rate a little more.
  EXPECT_LT(Dissolved(), 1);
  // Eighty frames at 30 a second are about 2.7 seconds, so the fade is unfinished at 1.9 and done
  // at 2.9.
  RunFor(1);
  EXPECT_EQ(Dissolved(), 1);
  ExpectGone();
}

TEST_F(PariTest, HappySheFollowsHimAndCirclesHim) {
  std::set<P_HappyState::CurrentBheviour> moods;
  for (int spell = 0; spell < 5 && moods.size() < 3; ++spell) {
    Summon(pari->happyState);
    const float began = Time::Now();
    using Mood = P_HappyState::CurrentBheviour;
    Mood was = Mood::happyIdle;
    float caughtUp = 0;  // How far off she stops following him.
    EXPECT_TRUE(RunUntil(
        [&] {
          const Mood mood = pari->happyState.bheviourManager;
          // Taken in the frame that ends a walk; with no walk in this visit it stays 0.
          if (was == Mood::walk && mood != Mood::walk)
            caughtUp = std::max(caughtUp, pari->currentDistance);
          moods.insert(was = mood);
          return Waiting();
        },
        25.1F));
    EXPECT_LE(caughtUp, 2.1F);
    EXPECT_GE(Time::Now() - began, 17);
    EXPECT_LT(pari->currentDistance, 2.1F);
    ExpectGone();
  }
  EXPECT_EQ(moods.size(), 3);
}

TEST(PariInTheStoryTest, TheEndOfTheVentPrankReleasesHer) {
  Harness game;
  game.Load("PlayScene");
  game.Step();
  EXPECT_FALSE(PariStateManager::instance->enablePari);
  PlaySceneManager::Instance->Objective4Man.voskaPrank->OnPrankComplete.Raise();
  EXPECT_TRUE(PariStateManager::instance->enablePari);
  // The call tells whether she could be placed, so it is tried again frame by frame until it
  // succeeds.
  EXPECT_TRUE(
      game.RunUntil([] { return PariStateManager::instance->SetPariPostionInFrontOfPlayer(); }, 2));
}

}  // namespace
}  // namespace Quorvale
