/*
 * Tests how the Doctor patrols, hunts, searches, speaks and handles doors, in the running play
 * scene. The fixture resumes the game, brings him in with an event and then takes his manager,
 * whose member states are compared by address. A test puts him in a known place and state, lets
 * game time run, and checks where he is and which state he has reached. Time limits are often
 * paired, one just short of an expected moment and one just past it. The last two tests build
 * their own Harness, because they need other stored settings or a handmade scene.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Data.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "game/core/AudioClipData.h"
#include "game/core/QuorvaleGameEvents.h"
#include "game/enemies/DoctorAudioClipManager.h"
#include "game/enemies/DoctorStateManager.h"
#include "game/enemies/SoundGenrater.h"
#include "game/items/HideSpotInteractable.h"
#include "game/level/Door.h"
#include "game/story/HeartBeatsMan.h"
#include "game/story/SavedProgress.h"
#include "game/ui/StoredSettings.h"
#include "game/ui/UIManager.h"
#include "support/Hospital.h"

namespace Quorvale {
namespace {

class Doctor : public Hospital {
 protected:
  void SetUp() override {
    Resume();
    Player().SetPosition(Mark("Lift landing -1 spot"));
    // The Doctor is brought in by this event, so his instance is read only after it and the two
    // steps that follow.
    QuorvaleGameEvents::onDoctorTrigger.Raise();
    game.Step(2);
    doctor = DoctorStateManager::instance;
  }

  // Standing there, looking down the hall or corridor towards a point.
  void Station(const Vec3& at, const Vec3& towards) {
    // The warp comes before the turn, because the direction to a point depends on where he stands.
    // The search state comes last and gives the tests a common start.
    doctor->agent->Warp(at);
    doctor->Object().LookAt(towards);
    doctor->SwitchState(doctor->searchState);
  }

  // Ends at the first moment he is in the state, or returns false when the seconds run out. The
  // state must be the manager's own member, since addresses are compared.
  bool Enters(const DoctorBaseState& state, float seconds) {
    return game.RunUntil([&] { return doctor->currentState == &state; }, seconds);
  }

  Ref<DoctorStateManager> doctor;
};

TEST_F(Doctor, WalksHisRoundOfBothFloorsWithoutStickingOrNearingTheTrap) {
  // Adds up the walking paths from where he stands through the patrol points in order. Afterwards
  // from holds the last point, where he should finish.
  float length = 0;
  Vec3 from = doctor->Object().Position();
  for (const Ref<SceneObject>& point : doctor->patrolPoints) {
    length += Service<Navigation>().Mesh()->FindPath(from, point->Position()).Length();
    from = point->Position();
  }
  Door& trap = game.Get<Door>("Examination room door");
  trap.OnDoorOpen.Add(&trap, [] { ADD_FAILURE() << "he opened the trap"; });

  doctor->SwitchState(doctor->patrolState);
  const float standing = doctor->patrolState.scoutTime * std::ssize(doctor->patrolPoints);
  // The limit allows 15 per cent over the ideal walking time, plus a stand at every point. A round
  // of 200 metres at 2 metres a second with 60 seconds of standing would get 175 seconds.
  EXPECT_TRUE(game.RunUntil([&] { return doctor->currentState != &doctor->patrolState; },
                            1.15F * length / doctor->agent->speed + standing))
      << "on his way to point " << doctor->patrolState.currentPatrolPoint + 1;
  EXPECT_LT(Distance(doctor->Object().Position(), from), 1);
}

TEST_F(Doctor, RunsToANoiseAtEveryPlaceHeKnowsWithoutSticking) {
  // The one noise that the game makes is the G key's, at the enemies' own place; it reaches him
  // even while he is held still.
  doctor->enbaleDoctor = false;
  game.Tap(Key::G);
  EXPECT_EQ(doctor->currentState, &doctor->noiseDetectionState);
  EXPECT_EQ(doctor->noisePostion, game.Find("Enemies").Position());
  doctor->enbaleDoctor = true;

  constexpr float kSlowestRun = 3.6F;
  // A copy, so that adding the rooms does not lengthen the list he searches by.
  auto places = doctor->searchPoints;
  places.insert(places.end(), doctor->roomsWayPoints.begin(), doctor->roomsWayPoints.end());
  places.push_back(doctor->icuRoomWayPoint);
  for (const Ref<SceneObject>& place : places) {
    SoundGenrater::GenrateSound(place->Position());
    // The distance is read after the noise has given him his new goal and before he sets off. For
    // 18 metres the limit is 6.5 seconds.
    EXPECT_TRUE(
        Enters(doctor->searchState, 1.5F + doctor->agent->RemainingDistance() / kSlowestRun))
        << place->name;
    EXPECT_LT(Distance(doctor->Object().Position(), place->Position()), 1.2F) << place->name;
  }
}

// He only walks while his agent draws ahead, so one that cannot would leave him there for ever.
TEST_F(Doctor, SetsOutFromRightBesideACornerAndKeepsHisFeetOnTheStairs) {
  const Vec3 goal = doctor->icuRoomWayPoint->Position();
  const auto corners =
      Service<Navigation>().Mesh()->FindPath(Mark("Bath room centre"), goal).corners;
  // Leaves out the start and the last two corners, so that there is a corner behind him and enough
  // way ahead to measure. With six corners, i runs from 1 to 3.
  for (std::size_t i = 1; i + 2 < corners.size(); ++i) {
    // Twelve millimetres short of the corner, on the side he comes from.
    doctor->agent->Warp(MoveTowards(corners[i], corners[i - 1], 0.012F));
    doctor->SwitchState(doctor->searchState);
    game.RunFor(0.7F);
    doctor->SwitchState(doctor->pickupToIcuState);
    const float before = doctor->agent->RemainingDistance();
    game.RunFor(2);
    EXPECT_LT(doctor->agent->RemainingDistance(), before - 1) << "corner " << i;
    // The ray starts 0.2 metres above his position and reaches 0.35 below it, so floor must lie
    // close under him. His own layer is left out, or the ray could hit him.
    EXPECT_TRUE(Service<Physics>().Raycast(doctor->Object().Position() + 0.2F * kUp, -kUp, 0.55F,
                                           {.layers = ~LayerMask(Layer::Enemy)}))
        << "corner " << i;
  }
}

TEST_F(Doctor, OperatesForFifteenToTwentyThreeSecondsSayingOneLineAndPicksUpForFiveToFifteen) {
  Player().SetPosition(Mark("Office centre"));
  const AudioSource& voice = *doctor->docterAudioClipManager->dailogSource;
  for (int stay = 0; stay < 3; ++stay) {
    doctor->SwitchState(doctor->operationIdleState);
    int lines = 0;
    bool speaking = false;
    const auto operating = [&] {
      // Counts the moments when the voice starts. exchange stores the present value and returns
      // the previous one, and the left side of && is evaluated first, so speaking is already up to
      // date on the right.
      if (!std::exchange(speaking, voice.IsPlaying()) && speaking) ++lines;
      return doctor->currentState == &doctor->operationIdleState;
    };
    EXPECT_FALSE(game.RunUntil([&] { return !operating(); }, 14.9F));
    // Together the two waits allow 14.9 to 23.6 seconds, a little slack around 15 to 23. The
    // pickup below gets 4.9 to 15.6 in the same way.
    EXPECT_TRUE(game.RunUntil([&] { return !operating(); }, 8.7F));
    EXPECT_LE(lines, 1);

    doctor->SwitchState(doctor->pickupState);
    const auto left = [&] { return doctor->currentState != &doctor->pickupState; };
    EXPECT_FALSE(game.RunUntil(left, 4.9F));
    EXPECT_TRUE(game.RunUntil(left, 10.7F));
  }
}

TEST_F(Doctor, HoldsOpenTheDoorHeComesNearLockedOrNotUntilHeIsWellAway) {
  Player().SetPosition(Mark("Laundry centre"));
  for (const char* name : {"Office door", "Operation room door"}) {
    Door& door = game.Get<Door>(name);
    const Vec3 hinge = door.Object().Position();
    // A level direction from the hinge towards the hall, so both distances are measured on the
    // hall side of the door.
    const Vec3 aside = Normalized(Flattened(Mark("Hall centre") - hinge));
    Station(hinge + 1.5F * aside, hinge);
    game.RunFor(0.5F);
    EXPECT_TRUE(door.open) << name;
    // A door must stay open as long as he stands 1.5 metres away, and shut once he is 4 metres
    // off.
    EXPECT_FALSE(game.RunUntil([&] { return !door.open; }, 2)) << name << " is held";
    doctor->agent->Warp(hinge + 4.0F * aside);
    game.RunFor(0.5F);
    EXPECT_FALSE(door.open) << name << " is shut behind him";
  }
}

TEST_F(Doctor, GoesBackToWorkAfterANoiseHasBrokenOffAPickup) {
  doctor->SwitchState(doctor->pickupState);
  game.RunFor(1);
  SoundGenrater::GenrateSound(Mark("East corridor centre"));
  ASSERT_TRUE(Enters(doctor->searchState, 10));
  // Which state comes next is left open; what matters is that the search ends, although it began
  // in the middle of a pickup.
  EXPECT_TRUE(game.RunUntil([&] { return doctor->currentState != &doctor->searchState; }, 60));
}

TEST_F(Doctor, SeesWhatIsAheadOrCloseByButNotThroughWallsNorInAHidingPlace) {
  // In the reception, looking across it: half his view is 55 degrees, his sight 15 m.
  const Vec3 desk{9, 0, -5};
  // A point 5 metres from the desk, turned by the angle from straight along z. At 60 degrees the
  // offset is about (4.33, 0, 2.5), outside the half view of 55; at 50 it is inside.
  const auto aside = [&](float degrees) {
    return desk + 5.0F * Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
  };
  // By default he stands at the origin facing along x, so the player's x is the distance ahead, or
  // behind if negative. Sight ahead thus ends between 14.7 and 15.3 metres, and notice behind him
  // between 3.8 and 4.2.
  struct Case {
    Vec3 player;
    bool seen;
    const char* what;
    bool hidden = false;
    Vec3 at{};
    Vec3 towards{1, 0, 0};
  };
  for (const auto& [player, seen, what, hidden, at, towards] :
       {Case{{-6, 0, 0}, false, "well behind him"},
        Case{{-4.2F, 0, 0}, false, "just too far behind"},
        Case{{0, 0, 3.5}, false, "close, behind a wall"},
        Case{{0, 3.6, 0}, false, "on the floor above"}, Case{{15.8, 0, 0}, false, "out of range"},
        Case{{15.3F, 0, 0}, false, "just out of range"},
        // The cases at an edge each follow one that he did not see, so that he has not begun to
        // run.
        Case{{14.7F, 0, 0}, true, "ahead, at the end of his sight"},
        Case{{10, 0, 0}, false, "ahead, but hiding", true},
        Case{{-3.8F, 0, 0}, true, "close behind him"},
        Case{{-3, 0, 0}, false, "close behind, but hiding", true},
        Case{aside(60), false, "just outside his view", false, desk, desk + kForward},
        Case{aside(50), true, "just inside his view", false, desk, desk + kForward},
        Case{{10, 0, 0}, true, "ahead"}}) {
    Player().SetPosition(player);
    Station(at, towards);
    // Sight is remembered between looks, so it is cleared here; otherwise a case could pass on
    // what the one before it saw.
    doctor->isPlayerInSight = false;
    doctor->isPlayerHidden = hidden;
    EXPECT_EQ(Enters(doctor->chaseState, 0.3F), seen) << what;
  }
  // Out of his sight he keeps what he saw last: the player who slips behind him is still seen.
  Player().SetPosition(doctor->Object().ToWorld({0, 0, -6}));
  game.Step(2);
  EXPECT_TRUE(doctor->isPlayerInSight);
}

TEST_F(Doctor, TurnsFromOneHuntingStateToTheNextAtTheirEdges) {
  struct Case {
    DoctorBaseState& from;
    float ahead;
    bool hidden;
    bool dead;
    DoctorBaseState& to;
    const char* what;
  };
  D_ChaseState& chase = doctor->chaseState;
  D_AttackState& attack = doctor->attackState;
  D_CinematicIdleState& standing = doctor->cinematicIdleState;
  // The pairs close in on each limit: a hidden player is given up at 3.3 metres but still chased
  // at 3.9, and an attack goes on at 2.6 but turns back to a chase at 2.8.
  for (const auto& [from, ahead, hidden, dead, to, what] :
       {Case{chase, 3.3F, true, false, doctor->searchState, "hidden within his reach"},
        Case{chase, 3.9F, true, false, chase, "hidden further off"},
        Case{chase, 1.5F, false, true, chase, "close, but not in sight"},
        Case{chase, 1.5F, false, false, attack, "close and in sight"},
        Case{attack, 2.6F, false, false, attack, "not quite out of reach"},
        Case{attack, 2.8F, false, false, chase, "out of reach"},
        Case{attack, 1.5F, true, false, attack, "close and hidden, but not caught"},
        Case{attack, 1.5F, false, true, standing, "caught"},
        Case{standing, 3, false, false, standing, "up again, and in sight"},
        Case{standing, 3, true, false, doctor->pickupToIcuState, "up again, and gone"}}) {
    Player().SetPosition({ahead, 0, 0});
    Station({0, 0, 0}, {1, 0, 0});
    doctor->isPlayerHidden = hidden;
    doctor->isPlayerDead = dead;
    // Someone hidden or dead counts as out of sight, which is how the third case gets a player who
    // is close but not seen.
    doctor->isPlayerInSight = !hidden && !dead;
    doctor->playerLastPostion = Player().Position();
    // The switch comes after the flags and the last known position, so that the state starts from
    // this case's facts.
    doctor->SwitchState(from);
    // A noise is made in each case and the noise state is nowhere expected, so he must not be
    // drawn off while hunting.
    SoundGenrater::GenrateSound(Mark("Reception centre"));
    game.Step(2);
    EXPECT_EQ(doctor->currentState, &to) << what;
  }
}

TEST_F(Doctor, StandsForSevenAndAHalfSecondsBeforeEachSearchAndSilencesTheChaseInHalfThat) {
  DoctorAudioClipManager& voice = *doctor->docterAudioClipManager;
  // The music is started by hand, since he has not chased anyone here.
  voice.PlayBgmSource(voice.ChaseBgmData->audioClips.at(0));
  Player().SetPosition(Mark("Office centre"));
  Station({3.5F, 0, 0}, {1, 0, 0});  // A few steps from either place.
  const D_SearchState& search = doctor->searchState;
  // Each round first reaches 7 seconds, when he must still be standing, and then 7.55, when he
  // must have set off. The music stops between 3 and 3.6 seconds into the first stand and must
  // stay silent in the second.
  for (const int place : {1, 2}) {
    game.RunFor(3);
    EXPECT_EQ(voice.bgmAudioSource->IsPlaying(), place == 1) << "the music outlasts six ticks";
    game.RunFor(0.6F);
    EXPECT_FALSE(voice.bgmAudioSource->IsPlaying());
    game.RunFor(3.4F);
    EXPECT_EQ(search.currentSearchState, D_SearchState::SearchState::idleSearch) << place;
    game.RunFor(0.55F);
    EXPECT_EQ(search.currentSearchState, D_SearchState::SearchState::closestLocationSearch)
        << place;
    // Waits for the next stand to begin, so that the following round is timed from its start.
    ASSERT_TRUE(game.RunUntil(
        [&] { return search.currentSearchState == D_SearchState::SearchState::idleSearch; }, 10));
  }
  game.RunFor(7);
  EXPECT_EQ(doctor->currentState, &doctor->searchState);
  game.RunFor(0.55F);
  EXPECT_NE(doctor->currentState, &doctor->searchState) << "after the third stand he goes";
}

// The floors lie one above the other, so the place overhead can be the nearest, and the longest
// way round. He loses a player who hides within a few steps of the hiding place, hears a noise
// where it is made, and may lose a player anywhere near his places.
TEST_F(Doctor, SearchesTheTwoPlacesNearestToWhereHeLostThePlayerOnThatFloor) {
  constexpr float kReach = 3.5F;
  constexpr float kStorey = 1.8F;
  const NavMesh& mesh = *Service<Navigation>().Mesh();
  std::vector<Vec3> starts{game.Find("Enemies").Position()};
  for (const auto& spot : game.world.Root().GetAllInChildren<HideSpotInteractable>()) {
    // Hiding places may lie off the walkable mesh, so the nearest point within 2 metres stands in.
    // If there is none, value() throws and the test fails.
    starts.push_back(mesh.Sample(spot->Object().Position(), 2).value());
  }
  for (const Ref<SceneObject>& point : doctor->searchPoints) starts.push_back(point->Position());
  int spots = 0;
  std::string astray;
  for (const Vec3& start : starts) {
    // A grid of 15 by 15 points, half a metre apart, around each start. Half metres are exact in a
    // float, so the far edge is included.
    for (float x = -kReach; x <= kReach; x += 0.5F) {
      for (float z = -kReach; z <= kReach; z += 0.5F) {
        const std::optional<Vec3> spot = mesh.Sample(start + Vec3(x, 0, z), 0.3F);
        // Drops points with no mesh nearby, those at another height, and the corners of the
        // square: (3.5, 3.5) is 4.95 metres out, beyond the reach.
        if (!spot || std::abs(spot->y - start.y) > 0.3F || Distance(*spot, start) > kReach)
          continue;
        ++spots;
        doctor->Object().SetPosition(*spot);
        // The choice depends on where he stands, so he is simply placed at the spot and asked; no
        // game time has to pass.
        const auto [first, second] = D_SearchState::GetTwoClosestSearchPoints(*doctor);
        ASSERT_TRUE(first && second);
        for (const Ref<SceneObject>& point : {first, second}) {
          // The floor above lies about 3.6 metres higher, so a difference of more than half that
          // means the wrong floor. The length check keeps the failure message short without ending
          // the count.
          if (std::abs(point->Position().y - spot->y) > kStorey && astray.size() < 300) {
            astray +=
                fmt::format("from ({}, {}, {}) to {}\n", spot->x, spot->y, spot->z, point->name);
          }
        }
      }
    }
  }
  // Guards against a hollow pass: if sampling found hardly any points, astray would be empty as
  // well.
  EXPECT_GT(spots, 5000);
  EXPECT_EQ(astray, "");
}

TEST_F(Doctor, RunsDownAPlayerWhoStandsStillAndIsBackAtWorkAfterTheRespawn) {
  Player().SetPosition({9, 0, 0});
  Station({-2, 0, 0}, Player().Position());
  ASSERT_TRUE(Enters(doctor->chaseState, 1));
  EXPECT_EQ(HeartBeatsMan::Instance->currentState, BloodPressure::kHigh);
  ASSERT_TRUE(Enters(doctor->attackState, 4));
  EXPECT_EQ(HeartBeatsMan::Instance->currentState, BloodPressure::kNormal) << "the chase is over";

  ASSERT_TRUE(game.RunUntil([] { return Director().IsGameFinish; }, 4));
  // By the time the game is finished, the player's view has been turned to his face, give or take
  // 20 degrees.
  EXPECT_LT(AngleBetween(View().Forward(), doctor->headBone->Position() - View().Position()), 20);
  game.RunFor(6);
  EXPECT_EQ(Director().totaLifes, 2);
  // He does not go back to work by himself; until the respawn button is clicked he stays standing,
  // with the music off.
  EXPECT_EQ(doctor->currentState, &doctor->cinematicIdleState);
  EXPECT_FALSE(doctor->docterAudioClipManager->bgmAudioSource->IsPlaying());

  UIManager::Instance->GameFinishUI.ResapwnBtn->Click();
  const auto atHome = [&] {
    return Distance(doctor->Object().Position(), doctor->icuRoomWayPoint->Position()) < 1;
  };
  // Checks 3.9 and then 4.1 seconds after the click, one on each side of the four he stands.
  game.RunFor(3.9F);
  EXPECT_FALSE(atHome()) << "he stands for four seconds";
  EXPECT_EQ(doctor->currentState, &doctor->cinematicIdleState);
  game.RunFor(0.2F);
  EXPECT_TRUE(atHome());
  EXPECT_TRUE(Enters(doctor->operationIdleState, 1));
  EXPECT_LT(Distance(doctor->Object().Position(), doctor->icuRoomWayPoint->Position()), 1);
}

TEST_F(Doctor, GivesUpOnAPlayerWhoHidesAfterSearchingTwoPlaces) {
  const Vec3 locker = Mark("Locker spot 3");
  Player().SetPosition(locker + kForward);
  Station(Mark("Reception centre"), locker);
  ASSERT_TRUE(Enters(doctor->chaseState, 1));
  Director().Objective5Man.LockerHideItem->Hide();

  ASSERT_TRUE(Enters(doctor->searchState, 3));
  // The number reaches 3 once both places have been searched, so at that moment he must be at the
  // second one.
  ASSERT_TRUE(game.RunUntil([&] { return doctor->searchState.searchNumber == 3; }, 45));
  EXPECT_LT(Distance(doctor->Object().Position(), doctor->searchState.closest2->Position()), 1);
  // Longer than the seven and a half seconds of the third stand, after which he gives up.
  game.RunFor(8);
  EXPECT_NE(doctor->currentState, &doctor->searchState);
  EXPECT_EQ(Director().totaLifes, 3);
}

TEST_F(Doctor, NeitherAPauseNorAStoppingDistanceOfZeroUpsetsHisNumbers) {
  // A stopping distance of zero, and further down a time scale of zero, would yield infinity or
  // NaN if divided by. One such part makes the length not finite, and it would spread into his
  // position.
  doctor->agent->stoppingDistance = 0;
  doctor->SwitchState(doctor->searchState);
  game.Step(3);
  doctor->SwitchState(doctor->patrolState);
  game.RunFor(1);
  Time::SetScale(0);
  game.Step(3);
  EXPECT_TRUE(std::isfinite(glm::length(doctor->steering.Velocity)));

  Time::SetScale(1);
  const Vec3 paused = doctor->Object().Position();
  game.RunFor(2);
  // Walking again after the pause shows that no bad number was left behind in the steering.
  EXPECT_GT(Distance(doctor->Object().Position(), paused), 1);
}

// Velko's Doctor speaks English, louder and further, over quieter music.
TEST(DoctorSpeechTest, SpeaksThePlayersLanguage) {
  for (const int character : {0, 1}) {
    Harness game;
    // The character is stored before the load, so the scene finds it when it starts.
    Service<Preferences>().SetInt(StoredSettings::kCharacter, character);
    Service<Preferences>().SetString(SavedProgress::kCheckpointKey, "CheckPoint_1");
    game.Load("PlayScene");
    QuorvaleGameEvents::onDoctorTrigger.Raise();
    game.Step(2);
    const DoctorAudioClipManager& voice = *DoctorStateManager::instance->docterAudioClipManager;
    const bool english = character == 1;
    // Compares both ways: character 1 must get the English set, and character 0 must not.
    EXPECT_EQ(voice.chaseClipsData == voice.chaseClipsDataEnglish, english);
    EXPECT_EQ(voice.playerHidingClipsData == voice.playerHidingClipsDataEnglish, english);
    EXPECT_FLOAT_EQ(voice.bgmAudioSource->volume, english ? 0.15F : 0.5F);
    EXPECT_FLOAT_EQ(voice.dailogSource->maxDistance, 28);
    EXPECT_FLOAT_EQ(voice.dailogSource->volume, 1);
  }
}

TEST(DoctorSceneTest, TooFewPointsOrFootstepsFailTheLoad) {
  Harness game;
  // The text stops just before the value of searchPoints, and the cases add the list and the
  // closing braces. Two points load; one must throw and name the field, as a search needs two
  // places.
  const std::string body = R"(
- name: Doctor
  AudioSource: {}
  DoctorAudioClipManager: {footStepClipData: doctor-steps, dailogSource: ., footStepSource: .,
                           bgmAudioSource: .}
  DoctorStateManager: {icuRoomWayPoint: ., roomsWayPoints: [.], patrolPoints: [.], docterFov: 90,
                       docterSightRange: 10, doctorWeapon: ., handHolder: ., backHolder: .,
                       losMask: [Default], searchPoints: )";
  EXPECT_NO_THROW(game.LoadYaml(body + "[., .]}"));
  EXPECT_THAT([&] { game.LoadYaml(body + "[.]}"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("searchPoints")));

  // Shortens the loaded asset itself, so it has to follow the cases above. The points are valid
  // here, which leaves the single footstep clip as the reason for the error.
  LoadAsset<AudioClipData>("doctor-steps")->audioClips.resize(1);
  EXPECT_THAT([&] { game.LoadYaml(body + "[., .]}"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("footStepClipData")));
}

}  // namespace
}  // namespace Quorvale
