/*
 * Paints a rectangle in one of three ways, chosen in Paint: nine quads for a sprite with a border,
 * a fan of quads for a partial radial fill, otherwise a single quad. The border is tested first,
 * so a sliced image ignores aspect and fill method and is drawn whole at any fill above zero.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/Description.h"
#include "engine/ui/Painter.h"

namespace Quorvale {
namespace {

// Fractions count up from the bottom, texture coordinates down from the top.
Vec2 ToUv(Vec2 fraction) { return {fraction.x, 1 - fraction.y}; }

}  // namespace

QUORVALE_COMPONENT(Image);

void Image::Describe(Description<Image>& type) {
  Graphic::Describe(type);
  type.Field("sprite", &Image::sprite);
  type.Field("aspect", &Image::aspect);
  type.Field("border", &Image::border);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("fillAmount", &Image::fillAmount);
}

void Image::Paint(Painter& painter, const Surface& surface) {
  if (color.a <= 0 || fillAmount <= 0) return;
  if (sprite && border > 0) return PaintSliced(painter, surface);
  if (fillMethod == FillMethod::Radial && fillAmount < 1) return PaintRadial(painter, surface);

  // The share of the rectangle that is painted, and the share of the texture that is shown.
  Vec2 painted(1);
  Vec2 shown(1);
  if (sprite && aspect != Aspect::Stretch) {
    const Vec2 scale = surface.Size() / Vec2(sprite->Size());
    // A square sprite of 100 on a surface of 200 by 100 has scale (2, 1): Contain paints (0.5, 1)
    // of the surface, Cover shows (1, 0.5) of the sprite.
    if (aspect == Aspect::Contain) painted = std::min(scale.x, scale.y) / scale;
    if (aspect == Aspect::Cover) shown = scale / std::max(scale.x, scale.y);
  }
  const Vec2 low(-0.5F);
  Vec2 high(0.5F);
  // Moves one high edge: a fill of 0.25 ends at -0.25. Place and texture are cut alike, so the
  // sprite is not squeezed.
  high[fillMethod == FillMethod::Vertical ? 1 : 0] = Clamp01(fillAmount) - 0.5F;
  painter.Rectangle(surface, sprite.get(), color,
                    {surface.At(0.5F + low * painted), ToUv(0.5F + low * shown)},
                    {surface.At(0.5F + high * painted), ToUv(0.5F + high * shown)});
}

void Image::PaintSliced(Painter& painter, const Surface& surface) const {
  // On a small surface the borders shrink to meet in the middle instead of crossing.
  const Vec2 edge = glm::min(Vec2(border), surface.Size() / 2.0F);
  const Vec2 share = border / Vec2(sprite->Size());
  const std::array places{surface.min, surface.min + edge, surface.max - edge, surface.max};
  const std::array cuts{Vec2(0), share, 1.0F - share, Vec2(1)};
  const auto corner = [&](int x, int y) {
    return Painter::Corner{{places[x].x, places[y].y}, ToUv({cuts[x].x, cuts[y].y})};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.Rectangle(surface, sprite.get(), color, corner(x, y), corner(x + 1, y + 1));
    }
  }
}

void Image::PaintRadial(Painter& painter, const Surface& surface) const {
  const auto corner = [&](Vec2 fraction) {
    return Painter::Corner{surface.At(fraction), ToUv(fraction)};
  };
  const auto rim = [&](float turns) {
    // Points past the fill collapse onto its edge, which cuts the last quarter short.
    const float angle = 2 * kPi * std::min(turns, fillAmount);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Pushes the circle out to the square: at an eighth of a turn both parts are 0.707, which
    // lands on the corner.
    return corner(0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // A fill of 0.3 takes two quarters, the second squeezed between 0.25 and 0.3.
  for (int quarter = 0; quarter < fillAmount * 4; ++quarter) {
    const float start = quarter / 4.0F;
    painter.Quad(surface, sprite.get(), color,
                 {corner(Vec2(0.5F)), rim(start), rim(start + 0.125F), rim(start + 0.25F)});
  }
}

}  // namespace Quorvale
