/*
 * Pari runs in a loop: the appear state waits out a random time, places her behind the player and
 * picks how the visit will go, and the visit ends in Vanish, which hides her and returns to the
 * waiting. The states work through the PariStateManager they are handed, reading its
 * currentDistance and steering its agent and animator. EnterState resets the timers and flags that
 * a new visit must not inherit from the last one. The sad states can also place her behind him
 * again when he gets too far away.
 */
#include "game/enemies/PariStates.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/enemies/PariAudioClipManager.h"
#include "game/enemies/PariStateManager.h"

namespace Quorvale {
namespace {

using Voice = PariAudioClipManager;

constexpr float kLeftBehind = 8;  // From this far off she comes up behind him anew.
constexpr float kLeftBehindWhileWatched = 9;
constexpr float kAlmostTouching = 1.5F;

// The point she walks to keeps this height above her, and her walk is level, so it must stay below
// the arrival distance of 1 in WalkIntoWall or she would never arrive.
constexpr float kWallProbeHeight = 0.8F;
constexpr float kWallProbeLength = 20;
constexpr float kBeyondWall = 5;
constexpr float kWallWalkSpeed = 2;
constexpr float kWallTurnSpeed = 300;
constexpr float kLean = 10;
constexpr float kLeanSpeed = 60;
constexpr float kStraightenSpeed = 70;

// From 8 units off she has 5 to cover before kChaseEnd, about 0.36 seconds at full speed.
constexpr float kChaseSpeed = 14;
constexpr float kChaseEnd = 3;

constexpr float kCompanyDistance = 2;
constexpr float kFollowSpeed = 1.8F;
constexpr float kCircleSpeed = 3.3F;
// Smaller than kCompanyDistance, so that circling him keeps her within company.
constexpr float kCircleRadius = 1;
constexpr float kCircleDegreesPerSecond = 100;
constexpr float kFacingRate = 25;

void Vanish(PariStateManager& pari) {
  pari.SetDisolveHandler(false);
  pari.switchState(pari.appearState);
}

// The result of Say is ignored: she leaves whether or not a line could be spoken.
void VanishWithAWord(PariStateManager& pari) {
  Vanish(pari);
  pari.pariAudioClipManager->Say(&Voice::GetDespawnDataClips);
}

// On false she has not been shown. Callers simply try again in a later frame while their condition
// still holds.
bool AppearBehindPlayer(PariStateManager& pari) {
  if (!pari.SetPariPostionBehindPlayer()) return false;
  pari.SetDisolveHandler(true);
  return true;
}

void FacePlayer(const PariStateManager& pari) {
  SceneObject& body = pari.Object();
  const Vec3 toPlayer = Normalized(Flattened(pari.player->Position() - body.Position()));
  // If he is straight above or below her there is no direction to turn to, and she keeps her
  // rotation. At 60 frames a second each frame closes about 0.42 of the remaining turn.
  if (toPlayer != Vec3(0))
    body.SetRotation(Lerp(body.Rotation(), LookRotation(toPlayer), Time::Delta() * kFacingRate));
}

// Probes the four sides as she faces and keeps the shortest hit. With walls 6 ahead and 3 to the
// right, the right one wins and the point lies 8 units to the right, 5 of them past the wall's
// surface. Empty if nothing is hit within kWallProbeLength.
std::optional<Vec3> PointBeyondNearestWall(const PariStateManager& pari) {
  const SceneObject& body = pari.Object();
  std::optional<Vec3> point;
  float nearest = kWallProbeLength;
  for (const Vec3& direction : {body.Forward(), -body.Forward(), body.Right(), -body.Right()}) {
    const std::optional<RaycastHit> hit =
        Service<Physics>().Raycast(body.Position() + kUp * kWallProbeHeight, direction,
                                   kWallProbeLength, {pari.obstickleLayer});
    if (!hit || hit->distance >= nearest) continue;
    nearest = hit->distance;
    point = hit->point + direction * kBeyondWall;
  }
  return point;
}

// True once she leans by that much.
bool Lean(const PariStateManager& pari, float pitch, float degreesPerSecond) {
  SceneObject& bend = *pari.bendTransfromPari;
  const Quat leaning = Euler(pitch, EulerAngles(pari.Object().Rotation()).y, 0);
  const float step = degreesPerSecond * Time::Delta();
  // Measured before the turn, so true means that this frame's step covers what is left, give or
  // take 0.1 degrees.
  const bool arrives = AngleBetween(bend.Rotation(), leaning) < step + 0.1F;
  bend.SetRotation(RotateTowards(bend.Rotation(), leaning, step));
  return arrives;
}

}  // namespace

void P_AppearState::EnterState(PariStateManager& pari) {
  using Nature = PariStateManager::currentNature;
  // Decided now but read only when the wait is over, in UpdateState.
  pari.pariCurrentNature = Random::Value() > 0.5F ? Nature::happy : Nature::sad;
  timer = 0;
  // Three to five minutes.
  randomSpawnTime = Random::Range(180.0F, 300.0F);
}

void P_AppearState::UpdateState(PariStateManager& pari) {
  timer += Time::Delta();
  // The timer is not reset when no place is found behind him, so the attempt is repeated each
  // frame until one succeeds.
  if (timer <= randomSpawnTime || !AppearBehindPlayer(pari)) return;

  const Voice& voice = *pari.pariAudioClipManager;
  if (pari.pariCurrentNature == PariStateManager::currentNature::happy) {
    pari.switchState(pari.happyState);
    voice.PlayAudioSource(voice.GetHappyStateSpawnClips());
    return;
  }
  const std::array<PariBaseState*, 4> exits{
      &pari.disappearOnSeenByPlayer, &pari.disappearOnPlayerComesState,
      &pari.disappearIntoWallsState, &pari.disappearByChaseTowardsPlayerState};
  // Draws again until the exit differs from the last sad one, even if happy visits came between.
  // The loop needs at least two exits to end. On the first visit previousState_ is null and all
  // four can come up.
  PariBaseState* next = Random::Pick(exits);
  while (next == previousState_) next = Random::Pick(exits);
  previousState_ = next;
  pari.switchState(*next);
  voice.PlayAudioSource(voice.GetSadStateSpawnClips());
}

void P_DisappearOnSeenByPlayer::EnterState(PariStateManager& /*pari*/) {
  timer_ = 0;
  isPariDetected_ = false;
  immediateDespawnTime_ = Random::Range(0.8F, 1.5F);
}

void P_DisappearOnSeenByPlayer::UpdateState(PariStateManager& pari) {
  // Being seen once is enough: the countdown goes on even if he looks away.
  isPariDetected_ = isPariDetected_ || pari.IsInView();
  if (isPariDetected_) timer_ += Time::Delta();
  if (timer_ > immediateDespawnTime_) {
    VanishWithAWord(pari);
  } else if (pari.currentDistance >= kLeftBehind) {
    AppearBehindPlayer(pari);
  }
}

void P_DisappearOnPlayerComesState::EnterState(PariStateManager& /*pari*/) {
  timer_ = 0;
  randomDespawnTime_ = Random::Range(10.0F, 20.0F);
}

void P_DisappearOnPlayerComesState::UpdateState(PariStateManager& pari) {
  if (pari.currentDistance > kLeftBehind) AppearBehindPlayer(pari);
  // Runs on when she is placed anew, so she leaves after 20 seconds or so even if he never comes
  // near.
  timer_ += Time::Delta();
  if (pari.currentDistance <= kAlmostTouching || timer_ > randomDespawnTime_) VanishWithAWord(pari);
}

void P_DisappearIntoWallsState::EnterState(PariStateManager& /*pari*/) {
  randomStartDelay_ = Random::Range(1.0F, 2.0F);
  isWallFound_ = false;
  timer_ = 0;
  isDailogPlayed_ = false;
}

void P_DisappearIntoWallsState::UpdateState(PariStateManager& pari) {
  if (!isWallFound_) {
    // Until a wall is chosen, time counts only while she is in view, so the delay is one to two
    // seconds of being watched. Afterwards she walks on whether he looks or not.
    if (!pari.IsInView()) return;
    if (pari.currentDistance > kLeftBehindWhileWatched) AppearBehindPlayer(pari);
    timer_ += Time::Delta();
    if (timer_ < randomStartDelay_) return;

    const std::optional<Vec3> wall = PointBeyondNearestWall(pari);
    // With no wall in reach she fades where she stands.
    if (!wall) return VanishWithAWord(pari);
    closestWallPosition_ = *wall;
    isWallFound_ = true;
  }
  WalkIntoWall(pari);
}

void P_DisappearIntoWallsState::WalkIntoWall(PariStateManager& pari) {
  SceneObject& body = pari.Object();
  const Vec3 toWall = closestWallPosition_ - body.Position();
  const Vec3 direction = Flattened(Normalized(toWall));
  // This distance includes the height of the point above her: at 0.8 up, she arrives when about
  // 0.6 is left along the ground.
  const bool arrived = glm::length(toWall) <= 1;

  // The body is moved by hand from here on, straight through a wall that the agent would not
  // cross.
  pari.agent->SetEnabled(false);
  pari.animator->SetBool("IsWalking", !arrived);
  // The clamp keeps a very long frame from moving her more than 1 unit.
  body.SetPose(
      body.Position() + direction * Clamp01(kWallWalkSpeed * Time::Delta()),
      RotateTowards(body.Rotation(), LookRotation(direction), kWallTurnSpeed * Time::Delta()));
  // This pull forward also runs while she straightens up below, so kStraightenSpeed has to exceed
  // kLeanSpeed. At 70 against 60 she gains 10 degrees a second and needs about a second to stand
  // upright from a lean of 10.
  Lean(pari, kLean, kLeanSpeed);
  // Tried again each frame until Say reports success, then not again on this visit.
  if (!isDailogPlayed_)
    isDailogPlayed_ = pari.pariAudioClipManager->Say(&Voice::GetDespawnDataClips);

  // Her agent stays off until she is next placed, or it would pull her back into sight as she
  // fades.
  if (arrived && Lean(pari, 0, kStraightenSpeed)) Vanish(pari);
}

void P_DisappearByChaseTowardsPlayerState::EnterState(PariStateManager& pari) {
  pari.agent->speed = kChaseSpeed;
  isPlayerSeen_ = false;
}

void P_DisappearByChaseTowardsPlayerState::UpdateState(PariStateManager& pari) {
  isPlayerSeen_ = isPlayerSeen_ || pari.IsInView();
  // Until he sees her she gets no destination from this state.
  if (isPlayerSeen_) {
    const bool reached = pari.currentDistance < kChaseEnd;
    pari.agent->SetDestination(pari.player->Position());
    pari.animator->SetBool("IsWalking", !reached);
    if (reached) VanishWithAWord(pari);
  }
  if (pari.currentDistance >= kLeftBehind) AppearBehindPlayer(pari);
}

// The angle of her circling is not reset, so she takes it up where the last happy visit left it.
void P_HappyState::EnterState(PariStateManager& pari) {
  bheviourManager = CurrentBheviour::happyIdle;
  pari.animator->SetBool("IsHappy", true);
  stateTimer_ = 0;
  randomIdleTime_ = Random::Range(2.0F, 7.0F);
  randomRotationTime_ = Random::Range(4.0F, 7.0F);
  isDailogPlayed_ = false;
  disappearTimer_ = 0;
  randomDisappearTime_ = Random::Range(17.0F, 25.0F);
}

void P_HappyState::UpdateState(PariStateManager& pari) {
  switch (bheviourManager) {
    case CurrentBheviour::happyIdle:
      Stand(pari);
      break;
    case CurrentBheviour::walk:
      Follow(pari);
      break;
    case CurrentBheviour::roundwalk:
      Circle(pari);
      break;
  }
  // Counts through all three behaviours, so the whole visit lasts 17 to 25 seconds whatever she is
  // doing.
  disappearTimer_ += Time::Delta();
  if (disappearTimer_ <= randomDisappearTime_) return;
  // Set on entry and cleared only here; left on, it would carry over into a sad visit.
  pari.animator->SetBool("IsHappy", false);
  pari.animator->SetBool("IsWalking", false);
  Vanish(pari);
}

void P_HappyState::Stand(PariStateManager& pari) {
  pari.animator->SetBool("IsWalking", false);
  stateTimer_ += Time::Delta();
  if (stateTimer_ > randomIdleTime_) {
    // Stand and Circle share this timer. Each zeroes it on handing over and Follow leaves it
    // alone, so the next behaviour starts from 0.
    stateTimer_ = 0;
    bheviourManager = pari.currentDistance > kCompanyDistance ? CurrentBheviour::walk
                                                              : CurrentBheviour::roundwalk;
    randomIdleTime_ = Random::Range(3.0F, 7.0F);
  }
  FacePlayer(pari);
}

void P_HappyState::Follow(PariStateManager& pari) {
  if (pari.currentDistance <= kCompanyDistance) {
    // Her own position as the destination brings the agent to a halt.
    pari.agent->SetDestination(pari.Object().Position());
    isDailogPlayed_ = false;
    bheviourManager =
        Random::Value() > 0.5F ? CurrentBheviour::roundwalk : CurrentBheviour::happyIdle;
    return;
  }
  pari.animator->SetBool("IsWalking", true);
  pari.agent->speed = kFollowSpeed;
  pari.agent->SetDestination(pari.player->Position());
  if (!isDailogPlayed_)
    isDailogPlayed_ = pari.pariAudioClipManager->Say(&Voice::GetPlayerGoingAwayDataClips);
}

void P_HappyState::Circle(PariStateManager& pari) {
  stateTimer_ += Time::Delta();
  if (stateTimer_ >= randomRotationTime_) {
    stateTimer_ = 0;
    bheviourManager = CurrentBheviour::happyIdle;
    randomRotationTime_ = Random::Range(4.0F, 7.0F);
    isDailogPlayed_ = false;
  }
  pari.agent->speed = kCircleSpeed;
  // At 100 degrees a second a lap takes 3.6 seconds. The point moves at about 1.75 units a second
  // on a radius of 1, so kCircleSpeed lets her keep up even when he walks.
  currentAngle_ = WrapDegrees(currentAngle_ + kCircleDegreesPerSecond * Time::Delta());
  if (pari.agent->IsOnNavMesh()) {
    pari.animator->SetBool("IsWalking", true);
    pari.agent->SetDestination(pari.player->Position() +
                               Euler(0, -currentAngle_, 0) * kRight * kCircleRadius);
  }
  FacePlayer(pari);
  if (!isDailogPlayed_)
    isDailogPlayed_ = pari.pariAudioClipManager->Say(&Voice::GetPariRotatingAroundPlayerDataClips);
}

}  // namespace Quorvale
