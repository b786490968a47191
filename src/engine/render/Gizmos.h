// Lines drawn over the view for one frame, from Component::OnDrawGizmos.
#pragma once

#include "engine/base/Math.h"

namespace Quorvale::Gizmos {

void Line(const Vec3& from, const Vec3& to, const Color& color);
void Box(const Vec3& center, const Vec3& size, const Color& color, const Quat& rotation = {});
void Sphere(const Vec3& center, float radius, const Color& color);

}  // namespace Quorvale::Gizmos
