/*
 * Follows a doctor who patrols a building, and checks his route, his sight, his chase and his
 * strike. The fixture loads him with a visitor; a test lets him walk or pins him with StandStill,
 * moves the visitor and reads his public fields and animator. Seeing the visitor sets chase, the
 * chase brings music and leads to the Attack flag, and hiding clears both flags. The last test
 * does without him and looks at a switch that finds no play manager.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/waypoint/DoctorControl.h"
#include "game/level/Door.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

class WaypointDoctorTest : public testing::Test, public Harness {
 protected:
  WaypointDoctorTest() : Harness({.frameTime = 1.0F / 30}) {
    LoadYaml(R"(
- include: core
- include: kit/building
- include: kit/doctor
- name: Visitor
  tag: Player
  position: [6, 0, 4]
  CharacterController: {radius: 0.3, height: 1.7, center: [0, 0.85, 0]}
  children:
    - {name: Character, position: [0, 0.6, 0]}
    - {name: Eyes, tag: MainCamera, position: [0, 1.6, 0], Camera: {}}
)");
    doctor = &Get<DoctorControl>("Waypoint doctor");
    Step(2);
  }

  // Leaves him standing in the middle of the theatre, facing east.
  void StandStill() {
    doctor->Object().SetPose({-4, 0, 3}, {});
    // The long wait keeps him from setting off for his next point, and the agent is warped to the
    // same spot so that it agrees with his pose.
    doctor->wait = 1000;
    doctor->agent->Warp({-4, 0, 3});
  }

  void PutVisitor(const Vec3& position) { Find("Visitor").SetPosition(position); }
  bool Attacking() const { return doctor->anim->GetBool("Attack"); }

  DoctorControl* doctor;
};

TEST_F(WaypointDoctorTest, GoesRoundHisRouteAndShutsTheDoorBehindHim) {
  const Door& door = Get<Door>("Scrub room door");
  std::vector<int> legs;
  int swings = 0;
  bool wasOpen = false;
  float lowestFoot = 1;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (legs.empty() || legs.back() != doctor->pointNumber) legs.push_back(doctor->pointNumber);
        // Counts each change of the door, open or shut. Starting from shut, the expected five are
        // two full passages and a third opening.
        swings += std::exchange(wasOpen, door.open) != door.open ? 1 : 0;
        lowestFoot = std::min(lowestFoot, doctor->anim->Bone("LeftFoot").Position().y);
        return legs.size() == 6;
      },
      70));
  EXPECT_EQ(legs, (std::vector{1, 2, 3, 0, 1, 2}));
  EXPECT_EQ(swings, 5);
  EXPECT_GT(lowestFoot, 0.05F);
  EXPECT_FALSE(doctor->chase);
}

TEST_F(WaypointDoctorTest, SeesOnlyWhatIsInFrontOfHimInTheOpenAndNotHidden) {
  // A spot four metres from where he stands, turned by the angle from +z: 0 degrees would give
  // {-4, 0, 7}, the place called ahead.
  const auto aside = [](float degrees) {
    return Vec3(-4, 0, 3) +
           4.0F * Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
  };
  const struct {
    const char* name;
    Vec3 position;
    bool hidden;
    bool seen;
  } cases[] = {
      {"behind him", {-4, 0, 0.8F}, false, false},
      {"beyond a wall", {1, 0, 7.5F}, false, false},
      {"hidden", {-4, 0, 7}, true, false},
      // Half his view is 60 degrees; each edge comes after a case that has not turned his head.
      {"just outside his view", aside(66), false, false},
      {"just inside his view", aside(55), false, true},
      {"ahead", {-4, 0, 7}, false, true},
  };
  for (const auto& each : cases) {
    StandStill();
    // Cleared by hand so that a sighting in one case cannot count as one in the next.
    doctor->chase = false;
    doctor->playerHiden = each.hidden;
    PutVisitor(each.position);
    Step(3);
    EXPECT_EQ(doctor->chase, each.seen)
        << each.name << " "
        << AngleBetween(doctor->headBone->Forward(),
                        Find("Character").Position() - doctor->headBone->Position());
  }
}

TEST_F(WaypointDoctorTest, ChasesToMusicStrikesAndGivesUp) {
  const AudioSource& music = Get<AudioSource>("Chase sound");
  StandStill();
  PutVisitor({-4, 0, 7});
  float struckAt = 0;
  // Both a predicate and a recorder: it keeps the distance of the first attacking frame only. It
  // is therefore called after each frame from the start, or an early strike would be measured
  // late.
  const auto striking = [&] {
    if (Attacking() && struckAt == 0) {
      struckAt = Distance(doctor->Object().Position(), Find("Character").Position());
    }
    return Attacking();
  };
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    striking();
  }
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_GT(music.volume, 0.75F);

  // With no play manager his weapon has nobody to tell, which must not be an error.
  ASSERT_TRUE(RunUntil(striking, 3));
  EXPECT_GT(struckAt, 1.35F) << "he strikes from a metre and a half";
  const Vec3 struckFrom = doctor->Object().Position();
  RunFor(2);
  EXPECT_LT(Distance(doctor->Object().Position(), struckFrom), 0.05F);

  doctor->playerHide();
  Step(2);
  EXPECT_FALSE(Attacking());
  EXPECT_FALSE(doctor->chase);

  doctor->playerNotHide();
  // This time nobody hides: chase is set by hand with the visitor far off, so the distance has to
  // end it, and the music with it.
  doctor->chase = true;
  PutVisitor({10, 0, 4});
  RunFor(3);
  EXPECT_FALSE(doctor->chase);
  EXPECT_FALSE(music.IsPlaying());
}

TEST(EnableDoctorTest, WithNoPlayManagerHeStaysHiddenAndThatIsReportedOnce) {
  Harness game;
  game.LoadYaml("[{name: Switch, EnableDoctor: {Doctor: Surgeon}}, {name: Surgeon}]");
  game.Step(5);
  EXPECT_FALSE(game.Find("Surgeon").Active());
  EXPECT_EQ(game.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace Quorvale
