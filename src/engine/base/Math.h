// Vectors, rotations and the few functions that everything shares. Space is left-handed and in
// metres: +X right, +Y up, +Z forward. Angles are degrees unless a name says otherwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quorvale {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;  // Starts as no rotation, as the matrices start as the identity.
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // sRGB with straight alpha.

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

// 3t² − 2t³ of t held to 0..1: the curve of every fade, swing and slide.
constexpr float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

// Holds t to 0..1 and gives exactly `to` at 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t >= 1 ? to : from + (to - from) * Clamp01(t);
}
Quat Lerp(const Quat& from, const Quat& to, float t);  // Along the shorter arc.

// Where a value lies between two others, held to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

float WrapDegrees(float angle);    // Into 0..360.
float SignedDegrees(float angle);  // Into -180..180.
inline float DeltaAngle(float from, float to) { return SignedDegrees(to - from); }

// Unit length, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
inline Vec3 Flattened(const Vec3& vector) { return {vector.x, 0, vector.z}; }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }
float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Quat& a, const Quat& b);

// x is pitch (positive looks down), y yaw (positive turns right), z roll; applied roll, pitch, yaw.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
Vec3 EulerAngles(const Quat& rotation);  // Each in 0..360.
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1));
Mat4 Inverse(const Mat4& matrix);
inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
  return matrix * Vec4(point, 1);
}

// An axis-aligned box. It starts empty and grows around what is added to it.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(const Vec3& center, const Vec3& size) {
    return {center - size * 0.5F, center + size * 0.5F};
  }
  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Size() const { return max - min; }
  bool Contains(const Vec3& point) const { return glm::clamp(point, min, max) == point; }
  bool Overlaps(const Bounds& other) const;
  void Add(const Vec3& point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Quorvale
