/*
 * Runs the Doctor's hunt as states that share their data through DoctorStateManager. A chase leads
 * to an attack when the player is seen within reach, or to a search when the trail ends; a noise
 * also ends in a search. An attack goes back to the chase if the player gets away, or on to a
 * cinematic idle after a death. The search visits two nearby points and then resumes the routine.
 * As there is no exit step, animator flags are cleared by the state that leaves or the one that
 * enters.
 */
#include "game/enemies/DoctorHuntStates.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/DoctorAudioClipManager.h"
#include "game/enemies/DoctorStateManager.h"

namespace Quorvale {
namespace {

using Voice = DoctorAudioClipManager;

constexpr float kHidingPlaceDistance = 3.5F;  // He runs this near to where the player hid.
constexpr float kTauntDistance = 4;
constexpr float kEscapeMargin = 1;  // Beyond the attack distance.
constexpr float kArmsLength = 1.05F;
constexpr float kAttackTurnRate = 25;
constexpr float kLookAroundSeconds = 7;
constexpr float kMusicLingerSeconds = 3;
constexpr int kSearchPoints = 2;

// Shared by the chase and the noise state, which both run with "chase" set and must clear it on
// leaving.
void StopRunningAndSearch(DoctorStateManager& doctor) {
  doctor.SwitchState(doctor.searchState);
  doctor.animator->SetBool("chase", false);
}

// His lunge, or a player who runs at him, would otherwise put the camera inside his head.
void KeepArmsLength(DoctorStateManager& doctor) {
  // Flattened, so that a difference in height does not count as room between them.
  const Vec3 away = Flattened(doctor.Object().Position() - doctor.player->Position());
  const float shortfall = kArmsLength - glm::length(away);
  // Steps back by just what is missing: at 0.8 apart he moves 0.25, to reach 1.05.
  if (shortfall > 0 && doctor.currentDistance < doctor.attackDistance)
    doctor.StepTo(doctor.Object().Position() + Normalized(away) * shortfall);
}

}  // namespace

void D_ChaseState::EnterState(DoctorStateManager& doctor) {
  doctor.agent->KeepToArea("Walkable");
  doctor.agent->SetDestination(doctor.player->Position());
  doctor.animator->SetBool("chase", true);
  doctor.animator->SetBool("OnStartSearch", false);
  doctor.animator->SetBool("OnStartPatroling", false);
  doctor.animator->SetBool("pickup", false);
  doctor.SetWeaponBehind(false);

  Voice& voice = *doctor.docterAudioClipManager;
  // False if he was still speaking, and then HalfSecUpdate tries again.
  isDialogPlayed = voice.Say(&Voice::GetOnChaseStartClip);
  // Music still playing from an earlier chase goes on instead of starting over.
  if (!voice.bgmAudioSource->IsPlaying()) voice.PlayBgmSource(voice.GetChaseBgmClip());
}

void D_ChaseState::UpdateState(DoctorStateManager& doctor) {
  const bool seen = doctor.isPlayerInSight;
  // Refreshed every update: he follows a visible player, and otherwise heads for the last known
  // position.
  doctor.agent->SetDestination(seen ? doctor.player->Position() : doctor.playerLastPostion);
  if (seen && doctor.currentDistance <= doctor.attackDistance) {
    doctor.StandStill();
    doctor.SwitchState(doctor.attackState);
  } else if ((doctor.isPlayerHidden && doctor.currentDistance <= kHidingPlaceDistance) ||
             (!seen && doctor.agent->Arrived())) {
    // Reached in two ways: he is close to a player who has hidden, or he has arrived at the last
    // known position and sees nobody.
    StopRunningAndSearch(doctor);
  }
}

void D_ChaseState::HalfSecUpdate(DoctorStateManager& doctor) {
  // The late line is held back at close quarters, and once Say accepts it isDialogPlayed ends the
  // attempts.
  if (!isDialogPlayed && doctor.currentDistance >= kTauntDistance) {
    isDialogPlayed = doctor.docterAudioClipManager->Say(&Voice::GetOnChaseStartClip);
  }
}

void D_AttackState::EnterState(DoctorStateManager& doctor) {
  doctor.animator->SetBool("attack", true);
  doctor.animator->SetBool("move", false);
  doctor.animator->SetBool("chase", false);
  doctor.SetWeaponBehind(false);
}

void D_AttackState::UpdateState(DoctorStateManager& doctor) {
  // A dead player who is still in sight keeps him in this state.
  if (doctor.isPlayerDead && !doctor.isPlayerInSight) {
    doctor.StandStill();
    doctor.SwitchState(doctor.cinematicIdleState);
  } else if (doctor.currentDistance > doctor.attackDistance + kEscapeMargin) {
    // The margin keeps him from flickering between states at the edge of his reach: with an attack
    // distance of 2, he attacks at 2 or less but chases again only beyond 3.
    doctor.animator->SetBool("attack", false);
    doctor.SwitchState(doctor.chaseState);
  }
  // Runs even in the update that switched state, so he still faces the player at the handover.
  doctor.TurnTowards(doctor.player->Position(), kAttackTurnRate);
  KeepArmsLength(doctor);
}

void D_CinematicIdleState::EnterState(DoctorStateManager& doctor) {
  doctor.animator->SetBool("CinematicIdle", true);
}

void D_CinematicIdleState::UpdateState(DoctorStateManager& doctor) {
  KeepArmsLength(doctor);
  // Waits until the player is neither dead nor in sight. "attack" has stayed set since
  // D_AttackState, so it is cleared below together with this state's own flag.
  if (doctor.isPlayerDead || doctor.isPlayerInSight) return;
  doctor.animator->SetBool("CinematicIdle", false);
  doctor.animator->SetBool("attack", false);
  doctor.SwitchState(doctor.pickupToIcuState);
}

void D_SearchState::EnterState(DoctorStateManager& doctor) {
  currentSearchState = SearchState::idleSearch;
  idletimer = 0;
  bgmStopTimer = 0;
  doctor.animator->SetBool("OnStartSearch", true);
  doctor.animator->SetBool("attack", false);
  // Ranked from where he stands on entry and then kept, so walking to the first point does not
  // change the second.
  std::tie(closest1, closest2) = GetTwoClosestSearchPoints(doctor);
  doctor.StandStill();
}

std::pair<Ref<SceneObject>, Ref<SceneObject>> D_SearchState::GetTwoClosestSearchPoints(
    const DoctorStateManager& doctor) {
  const auto distance = [&](const Ref<SceneObject>& point) {
    // A missing point is infinitely far, so it never wins, and the empty first and second lose to
    // any real point.
    if (!point) return kInfinity;
    return Distance(point->Position(), doctor.Object().Position());
  };
  Ref<SceneObject> first;
  Ref<SceneObject> second;
  for (const Ref<SceneObject>& point : doctor.searchPoints) {
    if (distance(point) < distance(first)) {
      // The old nearest becomes the runner-up. Distances 5, 3 and 4 give first 5, then 3 with 5
      // behind it, then 3 with 4.
      second = std::exchange(first, point);
    } else if (distance(point) < distance(second)) {
      second = point;
    }
  }
  return {first, second};
}

void D_SearchState::UpdateState(DoctorStateManager& doctor) {
  doctor.AnimateWalk();
  // Only arrival at a search point matters here; while he looks around, HalfSecUpdate keeps the
  // time.
  if (currentSearchState != SearchState::closestLocationSearch || !doctor.agent->Arrived()) return;
  currentSearchState = SearchState::idleSearch;
  doctor.KeepToPatrolArea();
  // Counted on arrival, so MoveOn finds 2 after the first point and 3 after the second.
  ++searchNumber;
  doctor.docterAudioClipManager->Say(doctor.isPlayerHidden ? &Voice::GetPlayerHidingClip
                                                           : &Voice::GetSearchingStateClip);
}

void D_SearchState::HalfSecUpdate(DoctorStateManager& doctor) {
  if (currentSearchState == SearchState::idleSearch) {
    idletimer += kTickSeconds;
    // The comparison is strict and the ticks are half a second, so he moves on at the fifteenth
    // tick, after 7.5 seconds.
    if (idletimer > kLookAroundSeconds) MoveOn(doctor);
  }
  bgmStopTimer += kTickSeconds;
  // Counted from entry whether he stands or walks, so the chase music ends at the seventh tick,
  // 3.5 seconds in.
  if (bgmStopTimer > kMusicLingerSeconds) doctor.docterAudioClipManager->StopBgmSource();
}

void D_SearchState::MoveOn(DoctorStateManager& doctor) {
  // Cleared here because UpdateState returns to idleSearch on arrival without resetting it.
  idletimer = 0;
  if (searchNumber <= kSearchPoints) {
    currentSearchState = SearchState::closestLocationSearch;
    // Follows the chosen point unchecked, so doctor.searchPoints must offer at least two that
    // exist.
    doctor.agent->SetDestination((searchNumber == 1 ? closest1 : closest2)->Position());
  } else {
    // Back to 1, so that the next search begins with its nearest point.
    searchNumber = 1;
    doctor.animator->SetBool("OnStartSearch", false);
    doctor.ResumeRoutine();
  }
}

void D_NoiseDetectionState::EnterState(DoctorStateManager& doctor) {
  // Set once: unlike the chase, this state does not update its goal as he runs.
  doctor.agent->SetDestination(doctor.noisePostion);
  doctor.animator->SetBool("OnStartSearch", false);
  doctor.animator->SetTrigger("OnNoiseDetection");
  doctor.animator->SetBool("chase", true);
}

void D_NoiseDetectionState::UpdateState(DoctorStateManager& doctor) {
  if (!doctor.agent->Arrived()) return;
  StopRunningAndSearch(doctor);
  doctor.docterAudioClipManager->Say(&Voice::GetNoiseDetactionStateClip);
}

}  // namespace Quorvale
