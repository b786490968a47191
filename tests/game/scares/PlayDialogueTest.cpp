/*
 * Taps one dialogue object repeatedly and checks which blood pressure state each counted line
 * leaves.
 */
#include "game/items/InteractCalling.h"
#include "game/scares/PlayDialogue.h"
#include "game/story/HeartBeatsMan.h"
#include "support/Hospital.h"

namespace Quorvale {
namespace {

using PlayDialogueTest = Hospital;

TEST_F(PlayDialogueTest, TheThirdLineCalmsHimAndTapsInBetweenDoNotCount) {
  Resume();
  HeartBeatsMan& heart = *HeartBeatsMan::Instance;
  heart.SetBloodPressureState(BloodPressure::kLow);
  game.Get<PlayDialogue>("Shrine").CoolDown = 0.5F;
  for (const int state : {BloodPressure::kLow, BloodPressure::kLow, BloodPressure::kNormal}) {
    // Only the first of three taps counts, as the 0.5 s cooldown refuses the rest; the 0.6 s below
    // outlasts it.
    for (int tap = 0; tap < 3; ++tap) game.Get<InteractCalling>("Shrine").Interact();
    EXPECT_EQ(heart.currentState, state);
    game.RunFor(0.6F);
  }
}

}  // namespace
}  // namespace Quorvale
