/*
 * Turns a view-projection matrix into six inward-facing planes and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Quorvale {

Frustum::Frustum(const Mat4& viewProjection, const ScreenRect& rect) {
  const Mat4 rows = glm::transpose(viewProjection);
  // A point is right of the left edge when x / w >= min.x, that is x - w * min.x >= 0, which is
  // the first plane. They are not normalised, as only the sign is used.
  planes_ = {rows[0] - rows[3] * rect.min.x,
             rows[3] * rect.max.x - rows[0],
             rows[1] - rows[3] * rect.min.y,
             rows[3] * rect.max.y - rows[1],
             rows[3] + rows[2],
             rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 reach = bounds.Size() * 0.5F;
  // Tests the corner farthest along the plane's normal; if even that is outside, the whole box is.
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  });
}

Mat4 PerspectiveView(const Vec3& eye, const Quat& rotation, float fieldOfView, float aspect,
                     float nearClip, float farClip) {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip) *
         Inverse(Compose(eye, rotation));
}

}  // namespace Quorvale
