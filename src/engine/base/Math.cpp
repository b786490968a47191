/*
 * Implements the rotation, angle and box functions on top of glm. Normalized turns a vector too
 * short to have a direction into exact zero, and the rotation builders compare with that zero to
 * choose a fallback instead of dividing by almost nothing.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Quorvale {
namespace {

constexpr float kTiny = 1e-6F;

// Expects unit length. Near the vertical the cross product with kUp would shrink towards zero, so
// kForward takes its place there.
Vec3 AnyPerpendicular(const Vec3& direction) {
  return glm::normalize(glm::cross(std::abs(direction.y) < 0.9F ? kUp : kForward, direction));
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
  return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
  // Landing on the target within the last step prevents overshoot: with steps of 3, 0 towards 10
  // goes 3, 6, 9, 10.
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float WrapDegrees(float angle) {
  // For -90 the floor is -1, giving 270. A tiny negative angle can round to 360 itself, which the
  // next line makes 0.
  const float wrapped = angle - 360 * std::floor(angle / 360);
  return wrapped < 360 ? wrapped : 0;
}

// The remainder is taken from the nearest multiple of 360, so 350 gives -10.
float SignedDegrees(float angle) { return std::remainder(angle, 360.0F); }

Vec3 Normalized(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  // Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine would
  // not.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
  // most 180 degrees.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Euler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  const float level = std::hypot(forward.x, forward.z);
  Vec3 radians(std::atan2(-forward.y, level), 0, 0);
  // Nearer to the vertical, forward.x and forward.z are mostly rounding noise and give no usable
  // yaw.
  if (level > 1e-4F) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, (rotation * kUp).y);
  } else {
    // Straight up or down, yaw and roll are the same turn.
    radians.y = std::atan2(-right.z, right.x);
  }
  // Rounding must not make a level angle read as 359.9999.
  const auto wrap = [](float angle) { return std::abs(angle) < 1e-4F ? 0 : WrapDegrees(angle); };
  const Vec3 degrees = glm::degrees(radians);
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // Looking along `up` leaves the sideways axis open, so any perpendicular will do.
  if (x == Vec3(0)) x = AnyPerpendicular(z);
  return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(to);
  if (start == Vec3(0) || end == Vec3(0)) return {};
  const Vec3 axis = Normalized(glm::cross(start, end));
  // Opposite vectors have no cross product but still need a half turn about some perpendicular
  // axis. For equal ones the angle is 0 and the axis does not matter.
  return AngleAxis(AngleBetween(start, end), axis == Vec3(0) ? AnyPerpendicular(start) : axis);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // With maxDegrees 30 and 90 degrees to go, t is a third. Equal rotations return early for a
  // limit of zero or more, which avoids dividing by zero.
  return angle <= maxDegrees ? to : Lerp(from, to, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  // Scaling the columns of the rotation means that scale applies first, then rotation, then
  // position.
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

bool Bounds::Overlaps(const Bounds& other) const {
  // Boxes that merely touch count as overlapping.
  return glm::all(glm::lessThanEqual(min, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The centre of an empty box would be infinity minus infinity, which is not a number.
  if (Empty()) return {};
  // Absolute columns add up how far each side reaches along each axis: a 2 by 4 box turned 90
  // degrees about Z becomes 4 by 2. The result encloses the turned box.
  const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return Around(TransformPoint(matrix, Center()), reach * Size());
}

}  // namespace Quorvale
