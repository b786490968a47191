// Bullet's arithmetic has no handedness of its own, so values cross the border unchanged.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/Math.h"

namespace Quorvale {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform PlacedAt(Vec3 position) {
  return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
}

}  // namespace Quorvale
