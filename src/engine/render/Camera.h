// A point of view. Of those that draw to the screen only the deepest is drawn; one with a target
// texture is drawn into that in every frame.
#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Texture.h"

namespace Quorvale {

class Data;

class Camera : public Listed<Camera> {
 public:
  float fieldOfView = 60;  // From top to bottom.
  float nearClip = 0.05F;
  float farClip = 120;
  int depth = 0;
  LayerMask cullingMask = ~LayerMask(Layer::Bag);  // Of models, lights and particles.
  Color clearColor{0, 0, 0, 1};
  bool drawsLevel = true;
  float studioLight = 1;  // Where there is no level, models are lit as on a stage.
  // In a scene, `target: {name: bag, size: [512, 256]}` makes this the texture "target/bag".
  Asset<Texture> targetTexture;

  static void Describe(Description<Camera>& type);

  static Camera* Main();    // The first enabled one tagged "MainCamera", or null.
  static Camera* Active();  // The one on the screen, or null.

  Vec2 PixelSize() const;  // Of its target, or else of the screen.
  Mat4 ViewProjection(float aspect) const;
  bool Draws(const SceneObject& object) const { return cullingMask.Has(object.layer); }

  // Whether any of a box is inside the view, even if behind a wall.
  bool Sees(const Bounds& bounds) const;

  // x and y from the bottom left corner, as 0..1 or in pixels; z is the distance ahead.
  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  Ray ViewportRay(const Vec2& point) const;
  Ray ScreenRay(const Vec2& pixel) const { return ViewportRay(pixel / PixelSize()); }

 private:
  void ReadTarget(const Data& data);
  Vec2 HalfExtent() const;
};

}  // namespace Quorvale
