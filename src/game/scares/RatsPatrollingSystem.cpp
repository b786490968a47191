/*
 * Starts a run of rats when a player position event falls within range and no run is marked as
 * under way. Each run clears the rats of the last one, spawns a random number at the first point
 * and gives each its own routine, which walks the points in order and now and then stops to
 * hesitate. The rats share movementPoints and isRatsRunning. Since a rat can be destroyed while
 * its routine waits, the routines test their reference after waiting.
 */
#include "game/scares/RatsPatrollingSystem.h"

#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "game/core/QuorvaleGameEvents.h"

namespace Quorvale {
namespace {

constexpr float kArrivalDistance = 0.1F;
constexpr float kTwitchDegreesPerSecond = 30;
constexpr float kSmallestRat = 0.7F;

// The X of a point drawn evenly from the unit circle.
float Scatter() {
  // The area within a radius grows with its square, so the root spreads the points evenly; a plain
  // draw would crowd them round the centre.
  const float radius = std::sqrt(Random::Value());
  return radius * std::cos(2 * kPi * Random::Value());
}

void SetRunning(const SceneObject& rat, bool running) {
  if (auto* animator = rat.Get<Animator>()) animator->SetBool("running", running);
}

}  // namespace

QUORVALE_COMPONENT(RatsPatrollingSystem);

void RatsPatrollingSystem::Describe(Description<RatsPatrollingSystem>& type) {
  using Self = RatsPatrollingSystem;
  type.Field("ratTemplate", &Self::ratTemplate).Required();
  type.Field("movementPoints", &Self::movementPoints).AtLeast(1);
  type.Field("minRats", &Self::minRats);
  type.Field("maxRats", &Self::maxRats);
  type.Field("MaxPlayCount", &Self::MaxPlayCount);
  type.Field("isShuffleMovePoints", &Self::isShuffleMovePoints);
  type.Field("isLoop", &Self::isLoop);
  type.Field("isDestroyOnReachingFinalPoint", &Self::isDestroyOnReachingFinalPoint);
  type.Field("moveSpeed", &Self::moveSpeed);
  type.Field("rotationSpeed", &Self::rotationSpeed);
  type.Field("stopChance", &Self::stopChance);
  type.Field("minStopDuration", &Self::minStopDuration);
  type.Field("maxStopDuration", &Self::maxStopDuration);
  type.Field("playerDistanceToConsider", &Self::playerDistanceToConsider);
}

void RatsPatrollingSystem::OnEnable() {
  QuorvaleGameEvents::OnPlayerPositionChangedIn_5_Seconds.Add(
      this, &RatsPatrollingSystem::OnPlayerPositionUpdated);
}

void RatsPatrollingSystem::Start() {
  for (const Ref<SceneObject>& point : movementPoints) {
    // Only the model is switched off, as the position of the point is still needed.
    if (auto* marker = point->Get<ModelRenderer>()) marker->SetEnabled(false);
  }
}

void RatsPatrollingSystem::OnDisable() {
  QuorvaleGameEvents::OnPlayerPositionChangedIn_5_Seconds.RemoveAll(this);
}

void RatsPatrollingSystem::OnPlayerPositionUpdated(Vec3 playersUpdatedPosition) {
  if (isRatsRunning ||
      Distance(playersUpdatedPosition, Object().Position()) > playerDistanceToConsider)
    return;
  DoShuffleAndStartRatsMovements();
}

void RatsPatrollingSystem::DoShuffleAndStartRatsMovements() {
  if (PlayCount >= MaxPlayCount) return Object().SetActive(false);
  ++PlayCount;
  // Shuffled before the spawn, since the rats appear at whatever point is now first.
  ShuffleMovePoints();
  for (const Ref<SceneObject>& rat : std::exchange(ratsList_, {})) {
    // Rats that have already been destroyed leave empty references, which are skipped.
    if (rat) rat->Destroy();
  }

  // The upper bound is left out of an integer draw, hence the + 1: limits of 1 and 2 give Range(1,
  // 3), so one rat or two.
  for (int count = Random::Range(minRats, maxRats + 1); count > 0; --count) {
    SceneObject& rat = Instantiate(*ratTemplate, movementPoints[0]->Position() + kRight * Scatter(),
                                   {}, &Object());
    rat.SetLocalScale(Vec3(Random::Range(kSmallestRat, 1.0F)));
    ratsList_.emplace_back(&rat);
    isRatsRunning = true;
    StartRoutine(MoveRatAsync(&rat));
  }
}

void RatsPatrollingSystem::ShuffleMovePoints() {
  if (!isShuffleMovePoints) return;
  const auto count = static_cast<int>(movementPoints.size());
  // Each place swaps with itself or a later one, which makes every order equally likely.
  for (int i = 0; i < count; ++i)
    std::swap(movementPoints[i], movementPoints[Random::Range(i, count)]);
}

Routine RatsPatrollingSystem::MoveRatAsync(Ref<SceneObject> rat) {
  for (std::size_t index = 0; index < movementPoints.size();) {
    // Kept as a copy, because another rat may shuffle the shared list while this one is on its
    // way.
    const Ref<SceneObject> target = movementPoints[index];
    while (Distance(rat->Position(), target->Position()) > kArrivalDistance) {
      if (Random::Value() < stopChance) co_await Hesitate(rat);
      if (!rat) co_return;
      SetRunning(*rat, true);
      const Quat heading = LookRotation(target->Position() - rat->Position());
      // Scaled by frame time: with the default speeds, a frame of 0.02 seconds moves the rat by
      // 0.1 and turns it a fifth of the way it still has to turn.
      rat->SetPose(MoveTowards(rat->Position(), target->Position(), moveSpeed * Time::Delta()),
                   Lerp(rat->Rotation(), heading, rotationSpeed * Time::Delta()));
      co_await NextFrame();
      if (!rat) co_return;
    }

    ++index;
    if (!isLoop) continue;
    ShuffleMovePoints();
    if (index < movementPoints.size()) continue;
    index = 0;
    // Or points that all lie together would be gone round without end in one frame.
    co_await NextFrame();
    if (!rat) co_return;
  }
  // With isLoop the index is wound back before it runs out, so only a single pass gets here.
  isRatsRunning = false;
  SetRunning(*rat, false);
  if (isDestroyOnReachingFinalPoint) rat->Destroy();
}

Routine RatsPatrollingSystem::Hesitate(Ref<SceneObject> rat) const {
  SetRunning(*rat, false);
  for (float left = Random::Range(minStopDuration, maxStopDuration); left > 0 && rat;) {
    left -= Time::Delta();
    const float twitch =
        Random::Range(-kTwitchDegreesPerSecond, kTwitchDegreesPerSecond) * Time::Delta();
    rat->SetRotation(rat->Rotation() * Euler(0, twitch, 0));
    co_await NextFrame();
  }
}

}  // namespace Quorvale
