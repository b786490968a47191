/*
 * Renders a bust by marching rays through its distance field. Portrait averages two samples per
 * pixel; for each, Expose finds either the wall or a piece, which Shade lights with a shadowed key
 * lamp, a faint ambient light and a rim light. Light stays linear until Portrait turns it into
 * display values. The rows run in parallel and share one Studio, which is const.
 */
#include "bake/figures/Portrait.h"

#include "bake/common/Noise.h"
#include "bake/figures/clay/Paints.h"
#include "bake/jobs/Job.h"

namespace Quorvale::Bake {
namespace {

constexpr IVec2 kSize{512, 640};
constexpr float kCameraDistance = 110;
constexpr float kPictureHeight = 42;
constexpr float kTouching = 0.03F;

class Studio {
 public:
  // The bust stays put while the camera and both lamps turn round it. The sign of `turn` picks the
  // key lamp's side, and the rim lamp takes the other.
  Studio(const Figure& bust, float turn)
      : solid_(bust),
        view_(Euler(2, 180 - turn, 0)),
        key_(view_ * Normalized({std::copysign(0.85F, turn), 0.6F, -0.62F})),
        rim_(view_ * Normalized({std::copysign(0.9F, -turn), 0.3F, 0.7F})) {}

  // Linear light arriving at a point of the picture, from -0.5 to 0.5 up its height.
  Vec3 Expose(Vec2 place) const {
    // At the camera's distance the picture is kPictureHeight tall, so a place 0.5 up looks 21
    // above the center.
    const Ray ray{Vec3(0, -4.5F, 2) - view_ * kForward * kCameraDistance,
                  view_ * Normalized({place * kPictureHeight, kCameraDistance})};
    for (float depth = kCameraDistance - 25; depth < kCameraDistance + 25;) {
      const auto [distance, piece] = solid_.Find(ray.At(depth), 4);
      if (distance < kTouching) return Shade(*piece, ray.At(depth), ray.direction);
      // Advancing by about half the distance leaves a margin where the field is not an exact
      // distance.
      depth += 0.55F * distance;
    }
    return Vec3(0.03F, 0.042F, 0.046F) * (0.3F + 1.4F * Mottle({place, 0}, {0.2F, 0.5F, 1})) *
           Ramp(0.75F, 0, glm::length(place));
  }

 private:
  float Unshadowed(Vec3 point, Vec3 toLamp) const {
    float light = 1;
    for (float along = 0.3F; along < 20 && light > 0.01F; along *= 1.35F) {
      // Narrow clearance gives a soft shadow: passing 0.25 from a surface after 2 along the way
      // leaves half the light, and 0.5 or more leaves all of it.
      light = std::min(light, 4 * solid_.Find(point + toLamp * along, along).distance / along);
    }
    return SmoothStep(light);
  }

  Vec3 Shade(const Piece& piece, Vec3 point, Vec3 sight) const {
    const Vec3 normal = piece.Normal(point);
    const Spot spot = solid_.SpotAt(piece, point, normal);
    const Coat coat = piece.paint(spot);
    // Starts slightly off the surface, which would otherwise shadow itself.
    const float lit = Unshadowed(point + normal * 0.15F, key_) * Clamp01(glm::dot(normal, key_));
    const float gloss = std::pow(Clamp01(glm::dot(normal, Normalized(key_ - sight))),
                                 5 / (coat.roughness * coat.roughness));
    const float open = 1 - 0.85F * spot.shut;
    const Vec3 light =
        Vec3(1.9F, 1.65F, 1.35F) * lit + Vec3(0.1F, 0.13F, 0.17F) * open * (1 + 0.6F * normal.y);
    const float rim = std::pow(Clamp01(glm::dot(normal, rim_)), 2.0F) * open;
    // Squaring the color undoes the square root that Portrait applies at the end. The highlight is
    // divided by the squared roughness, so a smoother coat has a smaller but brighter one;
    // roughness must be above 0.
    return coat.color * coat.color * light +
           gloss * std::sqrt(lit) * 0.012F / (coat.roughness * coat.roughness) +
           Vec3(0.1F, 0.17F, 0.22F) * rim;
  }

  Solid solid_;
  // Must stay declared before the lamps, whose initializers use it.
  Quat view_;
  Vec3 key_;
  Vec3 rim_;
};

}  // namespace

Bitmap Portrait(const Figure& bust, float turn) {
  const Studio studio(bust, turn);
  Bitmap picture(kSize.x, kSize.y);
  ParallelFor(kSize.y, [&](int y) {
    for (int x = 0; x < kSize.x; ++x) {
      const auto place = [&](float within) {
        return (Vec2(x, kSize.y - y) + within - Vec2(kSize) / 2.0F) / static_cast<float>(kSize.y);
      };
      const Vec3 light = (studio.Expose(place(0.25F)) + studio.Expose(place(0.75F))) / 2.0F *
                         Ramp(-0.75F, -0.15F, place(0).y);
      // Compresses highlights before encoding: a light of 2 comes out as exactly 1, and a light of
      // 1 as about 0.82.
      const Vec3 print = glm::sqrt(light / (1.0F + 0.5F * light));
      picture.At(x, y) =
          Rgba8::From({Lerp(print, Vec3(print.g), 0.4F) + 0.04F * (Hash(x, y) - 0.5F), 1});
    }
  });
  return picture;
}

}  // namespace Quorvale::Bake
