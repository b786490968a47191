/*
 * Runs animated figures through the game loop and checks their states, events, bones and root
 * motion. The fixture is itself a Harness, so tests load scenes and step time directly. Figure
 * loads a fresh scene with one animated object, and the tests then set parameters or play states
 * and let frames pass before looking, since changes show once the game has stepped.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Description.h"
#include "support/Harness.h"

namespace Quorvale {
namespace {

struct BlowCounter : Component {
  static void Describe(Description<BlowCounter>& type) {
    // The animation event finds this by its name, so the name has to match the one in the doctor's
    // clips.
    type.Operation("OnDoctorHitPlayer", [](BlowCounter& self) { ++self.blows; });
  }

  int blows = 0;
};

QUORVALE_COMPONENT(BlowCounter);

class AnimatorTest : public testing::Test, public Harness {
 protected:
  Animator& Figure(const std::string& controller) {
    // Turned by 90 degrees, the figure walks along x, which is why the tests below measure its
    // progress there.
    LoadYaml("[{name: Figure, rotation: [0, 90, 0], BlowCounter: {}, Animator: {controller: " +
             controller + "}}]");
    return Get<Animator>("Figure");
  }
};

TEST_F(AnimatorTest, TransitionsApplyInOrderAndEventsFireOnceUnlessCutShort) {
  Animator& doctor = Figure("doctor");
  const int& blows = Get<BlowCounter>("Figure").blows;
  doctor.SetBool("chase", true);
  doctor.SetTrigger("OnNoiseDetection");
  // Both chase and the trigger are set by now. Alert has to come first and Run after it, within
  // half a second in all.
  RunFor(0.2F);
  EXPECT_EQ(doctor.CurrentState(), "Alert");
  RunFor(0.3F);
  EXPECT_EQ(doctor.CurrentState(), "Run");

  doctor.SetBool("attack", true);
  // Leaves the attack before its blow lands, so the event must not fire. The second attack runs
  // its course and counts one.
  RunFor(0.6F);
  doctor.SetBool("attack", false);
  RunFor(1);
  EXPECT_EQ(blows, 0);
  doctor.SetBool("attack", true);
  RunFor(5);
  EXPECT_EQ(blows, 1);
  EXPECT_THROW(doctor.SetBool("atack", true), ContentError);
}

TEST_F(AnimatorTest, TheStartingStateMayBeNamedBeforeItsController) {
  LoadYaml("[{name: Figure, Animator: {state: Walk, controller: puppet-doctor}}]");
  EXPECT_EQ(Get<Animator>("Figure").CurrentState(), "Walk");
  EXPECT_THROW(LoadYaml("[{name: Figure, Animator: {state: Walk}}]"), ContentError);
}

TEST_F(AnimatorTest, AFigureHeldOutOfItsTransitionsStaysWhereItWasPut) {
  Animator& doctor = Figure("doctor");
  doctor.followsTransitions = false;
  doctor.Play("Walk");
  // The parameter is kept while transitions are off, so a single step is enough to enter Attack
  // once they are on again.
  doctor.SetBool("attack", true);
  RunFor(2);
  EXPECT_EQ(doctor.CurrentState(), "Walk");
  doctor.followsTransitions = true;
  Step();
  EXPECT_EQ(doctor.CurrentState(), "Attack");
}

TEST_F(AnimatorTest, ChangesOfStateAreBlended) {
  Animator& doctor = Figure("puppet-doctor");
  Step();
  const float standing = doctor.Bone("Head").Position().y;
  doctor.CrossFade("Pickup", 0.2F);
  Step(2);
  // Asks for the same state again in the middle of the blend. A blend that jumped to its target
  // here would drop the head at once, well beyond the 0.02 allowed.
  doctor.CrossFade("Pickup", 0.2F);
  Step();
  EXPECT_NEAR(doctor.Bone("Head").Position().y, standing, 0.02F);
  RunFor(1);
  EXPECT_LT(doctor.Bone("Head").Position().y, standing - 0.4F);
}

TEST_F(AnimatorTest, RootMotionCarriesAFigureOverPlantedFeet) {
  struct Case {
    std::string controller;
    std::string state;
    float speed;
    float leastSharePlanted;
  };
  for (const Case& gait :
       {Case{"puppet-doctor", "Walk", 1.4F, 0.35F}, Case{"puppet-doctor", "Run", 4.4F, 0.18F},
        Case{"patient", "Shamble", 0.6F, 0.4F}, Case{"pari", "Walk", 2, 0.3F},
        Case{"pari", "Skip", 2, 0.22F}, Case{"doll", "Crawl", 0.8F, 0.35F}}) {
    constexpr int kFrames = 240;
    Animator& figure = Figure(gait.controller);
    figure.applyRootMotion = true;
    figure.followsTransitions = false;
    figure.Play(gait.state);
    int planted = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const Vec3 before = figure.Bone("RightToes").Position();
      Step();
      const Vec3 after = figure.Bone("RightToes").Position();
      // At the slowest pace here, 0.6 m/s, the body moves 10 mm in a frame, so a foot that shifts
      // less than 3 mm is standing on the ground and not being dragged along.
      if (Distance(before, after) < 0.003F) ++planted;
      EXPECT_GT(after.y, 0) << gait.state;
    }
    // The 240 frames last 4 s, so a walk at 1.4 m/s has to cover 5.6 m.
    EXPECT_NEAR(figure.Object().Position().x, gait.speed * 4, 0.01F) << gait.state;
    EXPECT_GT(planted, gait.leastSharePlanted * kFrames) << gait.state;
  }
}

TEST_F(AnimatorTest, ABlendKeepsPaceWithItsParameterAndAHandlerTakesOverRootMotion) {
  Animator& demon = Figure("demon-walking");
  demon.applyRootMotion = true;
  demon.SetFloat("locomotion", 2.35F);
  float offered = 0;
  // Adds up the motion offered in each frame. With a handler in place the Animator leaves the
  // object where it is, so its position stays zero while about 2.35 m are offered in a second.
  demon.OnRootMotion.Add(&demon, [&] { offered += demon.RootPosition().x; });
  RunFor(1);
  EXPECT_NEAR(offered, 2.35F, 0.2F);
  EXPECT_EQ(demon.Object().Position(), Vec3(0));
}

TEST_F(AnimatorTest, LimbsReachTheirGoalsWithoutStretchingAndTheHeadLooks) {
  Animator& doctor = Figure("puppet-doctor");
  const auto shin = [&] {
    return Distance(doctor.Bone("LeftShin").Position(), doctor.Bone("LeftFoot").Position());
  };
  const float shinLength = shin();
  const Vec3 handle{0.5F, 1.3F, -0.3F};
  const Vec3 lamp{3, 2, 2};
  doctor.Goal(Limb::RightHand) = {handle, Euler(0, 30, 0), 1, 1};
  // Far out of reach on purpose: the leg has to stretch out towards it, and the shin must keep the
  // length measured before.
  doctor.Goal(Limb::LeftFoot) = {{9, 0, 0}, {}, 1, 0};
  doctor.lookAt = {lamp, 1};
  Step();

  EXPECT_LT(Distance(doctor.Bone("RightHand").Position(), handle), 0.002F);
  EXPECT_LT(AngleBetween(doctor.Bone("RightHand").Rotation(), Euler(0, 30, 0)), 0.2F);
  EXPECT_GT(doctor.Bone("LeftFoot").Position().x, 0.8F);
  EXPECT_NEAR(shin(), shinLength, 1e-4F);
  EXPECT_LT(AngleBetween(doctor.Bone("Head").Forward(), lamp - doctor.Bone("Head").Position()), 2);
}

}  // namespace
}  // namespace Quorvale
