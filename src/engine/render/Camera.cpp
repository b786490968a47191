/*
 * Picks cameras from the enabled list and converts between the world, the viewport and pixels. The
 * conversions share HalfExtent, so ViewportRay undoes WorldToViewport, and all of them follow the
 * shape of the target texture or else of the screen.
 */
#include "engine/render/Camera.h"

#include "engine/input/Input.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Description.h"

namespace Quorvale {

QUORVALE_COMPONENT(Camera);

void Camera::Describe(Description<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("nearClip", &Camera::nearClip);
  type.Field("farClip", &Camera::farClip);
  type.Field("depth", &Camera::depth);
  type.Field("cullingMask", &Camera::cullingMask);
  type.Field("clearColor", &Camera::clearColor);
  type.Field("drawsLevel", &Camera::drawsLevel);
  type.Field("studioLight", &Camera::studioLight);
  type.Property("target", &Camera::ReadTarget);
}

void Camera::ReadTarget(const Data& data) {
  const auto size = data["size"].As<IVec2>();
  if (size.x < 1 || size.y < 1) data.Fail("a target needs at least one pixel");
  targetTexture = LoadAsset<Texture>(Texture::kTargetPrefix + data["name"].Text());
  targetTexture->Resize(size);
}

Camera* Camera::Main() {
  for (Camera* camera : AllEnabled()) {
    if (camera->Object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

// Among equal depths the one enabled last wins, as the list is oldest first.
Camera* Camera::Active() {
  Camera* active = nullptr;
  for (Camera* camera : AllEnabled()) {
    if (!camera->targetTexture && (active == nullptr || camera->depth >= active->depth))
      active = camera;
  }
  return active;
}

Vec2 Camera::PixelSize() const {
  return targetTexture ? Vec2(targetTexture->Size()) : Vec2(Service<Input>().ScreenSize());
}

Mat4 Camera::ViewProjection(float aspect) const {
  return PerspectiveView(Object().Position(), Object().Rotation(), fieldOfView, aspect, nearClip,
                         farClip);
}

bool Camera::Sees(const Bounds& bounds) const {
  return Frustum(ViewProjection(PixelSize().x / PixelSize().y)).Touches(bounds);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  // With a 90 degree view, a point 2 ahead and 1 up has an offset of 0.5 and lands at y = 0.75.
  // Behind the eye z is negative and x and y come out mirrored, so check z before using them.
  const Vec2 offset = local.z == 0 ? Vec2(0) : Vec2(local) / (HalfExtent() * local.z);
  return {offset * 0.5F + 0.5F, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Ray Camera::ViewportRay(const Vec2& point) const {
  return {Object().Position(),
          Object().Rotation() * Normalized({(point * 2.0F - 1.0F) * HalfExtent(), 1})};
}

// Half the width and height of the view, one metre ahead.
Vec2 Camera::HalfExtent() const {
  // At 60 degrees and 1280 by 720 this is about 1.03 by 0.58.
  return PixelSize() / PixelSize().y * std::tan(glm::radians(fieldOfView / 2));
}

}  // namespace Quorvale
