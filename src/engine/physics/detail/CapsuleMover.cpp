#include "engine/physics/detail/CapsuleMover.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Convert.h"

namespace Quorvale {
namespace {

// The gap kept between the capsule and what it touches.
constexpr float kSkin = 0.01F;
// Sweeps look this far past their end, so that a wall met at a slant is also kept a skin away.
constexpr float kLookAhead = 0.08F;
constexpr float kNegligible = 1e-4F;
constexpr int kMaxSlides = 4;
constexpr int kMaxPushes = 3;
// How far in from a ledge's edge, and from how high above it, its top is examined.
constexpr float kLedgeInset = 0.03F;
constexpr float kLedgeProbe = 0.1F;

Vec3 AlongPlane(Vec3 motion, Vec3 normal) { return motion - normal * glm::dot(motion, normal); }

}  // namespace

CapsuleMover::CapsuleMover(PhysicsWorld& world, const BodyFilter& filter, const Settings& settings,
                           Vec3 center)
    : world_(world),
      filter_(filter),
      settings_(settings),
      shape_(settings.radius, std::max(settings.height - 2 * settings.radius, 0.0F)),
      minGroundNormalY_(std::cos(glm::radians(settings.slopeLimitDegrees))),
      center_(center) {}

void CapsuleMover::LeaveOverlaps() {
  for (int push = 0; push < kMaxPushes; ++push) {
    const auto& overlaps = world_.Overlaps(shape_, PlacedAt(center_), filter_);
    if (overlaps.empty()) return;
    const Touch deepest = *std::ranges::max_element(overlaps, {}, &Touch::distance);
    Slide(center_, deepest.normal * (deepest.distance + kSkin));
  }
}

void CapsuleMover::Walk(Vec3 motion, bool mayStep) {
  const Vec3 start = center_;
  obstacle_ = Slide(center_, motion);
  // What is loose is pushed along, not stepped on.
  if (!obstacle_ || !mayStep || obstacle_->body->IsDynamic()) return;

  const float feet = start.y - settings_.height / 2;
  if (obstacle_->point.y > feet + settings_.stepHeight) return;
  const auto stepped = StepOver(start, motion);
  if (stepped && glm::dot(*stepped - center_, Normalized(motion)) > kNegligible) {
    center_ = *stepped;
  }
}

void CapsuleMover::Rise(float distance) { Advance(center_, kUp * distance); }

void CapsuleMover::Fall(float distance, bool hugGround) {
  Vec3 landing = center_;
  const float reach = hugGround ? std::max(distance, settings_.stepHeight) : distance;
  const auto below = Advance(landing, -kUp * reach);
  grounded_ = below && IsGround(*below, landing);
  if (grounded_) {
    center_ = landing;
    return;
  }

  const float room = center_.y - landing.y;
  center_.y -= std::min(room, distance);
  if (below && room < distance) {
    // Too steep to stand on, so slip down it. Being wedged between two such slopes is standing.
    const float before = center_.y;
    const auto next = Advance(center_, AlongPlane(-kUp * (distance - room), below->normal));
    grounded_ = next && (IsGround(*next, center_) || before - center_.y < kNegligible);
  }
}

std::optional<Touch> CapsuleMover::Advance(Vec3& center, Vec3 motion) const {
  const float length = glm::length(motion);
  if (length < kNegligible) return std::nullopt;
  const Vec3 direction = motion / length;
  auto touch = world_.Sweep(shape_, center, direction * (length + kLookAhead), filter_,
                            StartingContact::Block);
  float travel = length;
  if (touch) {
    const float gap = std::min(kSkin / -glm::dot(direction, touch->normal), kLookAhead);
    travel = std::clamp(touch->distance - gap, 0.0F, length);
  }
  center += direction * travel;
  return travel < length ? touch : std::nullopt;
}

std::optional<Touch> CapsuleMover::Slide(Vec3& center, Vec3 motion) const {
  const Vec3 wanted = motion;
  std::optional<Touch> firstWall;
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const Vec3 before = center;
    const auto touch = Advance(center, motion);
    if (!touch) break;
    motion -= center - before;

    if (touch->normal.y >= minGroundNormalY_) {
      // Climb without turning aside or losing pace.
      motion.y = -glm::dot(Flattened(motion), touch->normal) / touch->normal.y;
    } else {
      // Anything steeper counts as upright, or it could be climbed by pushing against it.
      if (!firstWall) firstWall = touch;
      const Vec3 wall = Normalized(Flattened(touch->normal));
      const bool wallIsInTheWay = glm::dot(motion, wall) < -kNegligible;
      motion = AlongPlane(motion, wallIsInTheWay ? wall : touch->normal);
    }
    // Turned back by a second wall: this is a corner, and going on would only jitter.
    if (glm::dot(motion, wanted) <= 0) break;
  }
  return firstWall;
}

std::optional<Vec3> CapsuleMover::StepOver(Vec3 from, Vec3 motion) const {
  Vec3 center = from;
  Advance(center, kUp * settings_.stepHeight);
  Slide(center, motion);
  const auto ledge = Advance(center, kUp * (from.y - center.y));
  if (!ledge) return center;

  const float feet = from.y - settings_.height / 2;
  const bool lowEnough = ledge->point.y <= feet + settings_.stepHeight;
  return lowEnough && IsGround(*ledge, center) ? std::optional(center) : std::nullopt;
}

bool CapsuleMover::IsGround(const Touch& touch, Vec3 center) const {
  if (touch.normal.y >= minGroundNormalY_) return true;
  // On the edge of a stair the normal is that of the capsule's round foot: ask the tread itself.
  const Vec3 inward = Normalized(Flattened(touch.point - center)) * kLedgeInset;
  const auto tread = world_.Ray(touch.point + inward + kUp * kLedgeProbe,
                                -kUp * (kLedgeProbe + kLedgeInset), filter_);
  return tread && tread->normal.y >= minGroundNormalY_;
}

}  // namespace Quorvale
