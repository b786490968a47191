/*
 * Turns a captured frame into a finished film frame. Develop exposes it into a Picture, blurs it,
 * letters the titles, then wears and burns it before writing the pixels back. The order matters:
 * titles come after the blur and stay sharp, but before the wear, so they age with the picture,
 * and the burn comes last so that its glow keeps its colour. Exposure, blur, opacity and burn
 * follow the shot's curves, while dirt, weave and grain are drawn from the frame number.
 */
#include "bake/films/Darkroom.h"

#include <array>

#include "bake/common/Noise.h"
#include "bake/common/Picture.h"
#include "bake/films/Shot.h"

namespace Quorvale::Bake {
namespace {

constexpr Color kTitleColor{0.86F, 0.84F, 0.78F, 1};
constexpr Vec3 kLuminance{0.3F, 0.59F, 0.11F};

// Sizes and heights are shares of the picture's height.
void AddTitles(Picture& picture, const Data& shot, float time) {
  for (const Data& title : shot.Optional("titles").Items()) {
    title.AllowOnly({"text", "y", "size", "font", "color", "opacity"});
    Lettering lettering{.font = title.Get("font", "typewriter"),
                        .size = title["size"].As<float>() * picture.Size().y,
                        .color = title.Get("color", kTitleColor)};
    // The opacity curve replaces whatever alpha the title's colour carried.
    lettering.color.a = ValueAt(title, "opacity", time, 1);
    picture.Text(title["text"].Text(), picture.Size() * Vec2(0.5F, title["y"].As<float>()),
                 lettering);
  }
}

// Scratches last for some frames; dust and hairs for one.
void AddDirt(Picture& picture, int number) {
  constexpr int kScratchFrames = 11;
  const Vec2 size = picture.Size();
  Dice dice(number);
  for (int scratch = 0; scratch < 2; ++scratch) {
    // The division holds a scratch's place for 11 frames, and the offset of 5 makes the two jump
    // apart: the first at frame 11, the second at frame 6. A hash above 0.625 puts the line off
    // the picture, so a scratch is not always seen.
    const float x =
        Hash((number + 5 * scratch) / kScratchFrames, scratch) * 1.6F * size.x + dice.Roll(-2, 2);
    const std::array<Vec2, 2> line{Vec2(x, 0), Vec2(x + dice.Roll(-2, 2), size.y)};
    picture.Stroke(line, 1, Color(Vec3(scratch == 0 ? 0.9F : 0.05F), dice.Roll(0.1F, 0.4F)));
  }
  for (int speck = static_cast<int>(dice.Roll(0, 6)); speck > 0; --speck) {
    picture.Ellipse(size * Vec2{dice.Roll(), dice.Roll()},
                    Vec2{dice.Roll(0.6F, 2.6F), dice.Roll(0.6F, 2.6F)},
                    Color(Vec3(dice.Roll() < 0.3F ? 0.9F : 0.03F), 0.75F));
  }
  if (dice.Roll() < 0.12F) {
    std::array<Vec2, 5> hair{size * Vec2{dice.Roll(), dice.Roll()}};
    for (std::size_t i = 1; i < hair.size(); ++i)
      hair[i] = hair[i - 1] + Vec2{dice.Roll(-8, 8), dice.Roll(2, 11)};
    picture.Stroke(hair, 1.2F, {0.03F, 0.03F, 0.03F, 0.7F});
  }
}

// Brown, grainy and flickering, and never quite still in the gate.
void Wear(Picture& picture, int number) {
  constexpr Vec3 kShadow{0.05F, 0.035F, 0.025F};
  constexpr Vec3 kHighlight{1, 0.94F, 0.78F};
  constexpr float kGrain = 0.045F;
  constexpr float kWeave = 0.003F;
  AddDirt(picture, number);
  // The shader reads at a shifted place, so it needs an untouched copy; reading from the picture
  // being written could pick up pixels already worn.
  const Picture print = picture;
  const Vec2 weave = kWeave * Vec2(Hash(number, 1) - 0.5F, 2 * Hash(number, 2) - 1);
  const float flicker = Lerp(0.93F, 1.05F, Hash(number, 3));
  picture.Shade([&](Vec2 uv, Color /*color*/) {
    // Zero inside the middle box, then the distance out from it. The middle of a side reaches 0.14
    // and is nearly black; a corner reaches about 0.2, past the 0.15 where light ends, which
    // rounds the frame.
    const float edge = glm::length(glm::max(glm::abs(uv - 0.5F) - 0.36F, 0.0F));
    const float grain = kGrain * (Noise(uv, print.Size() / 2.0F, number) - 0.5F);
    const float light = glm::dot(Vec3(print.Sample(uv + weave)), kLuminance) * flicker + grain;
    return Color(Lerp(kShadow, kHighlight, light) * SmoothStep(InverseLerp(0.15F, 0.09F, edge)), 1);
  });
}

// The film sticks, and the lamp melts a hole in it.
void Burn(Picture& picture, float amount) {
  picture.Shade([amount](Vec2 uv, Color color) {
    // Highest near the hole's centre and falling outwards, with noise to make the rim ragged. The
    // blends below run from char through ember to white as depth rises, so a growing amount pushes
    // all three bands outwards.
    const float depth =
        1.5F * amount - 0.5F * Fbm(uv, {7, 4}, 3) - glm::distance(uv, Vec2(0.56F, 0.42F));
    color = Lerp(color, Color(0.12F, 0.03F, 0, 1), InverseLerp(-0.1F, -0.02F, depth));
    color = Lerp(color, Color(0.95F, 0.45F, 0.08F, 1), InverseLerp(-0.02F, 0.02F, depth));
    return Lerp(color, Color(1, 0.97F, 0.88F, 1), InverseLerp(0.02F, 0.07F, depth));
  });
}

}  // namespace

Bitmap Develop(Bitmap frame, const Data& shot, float time, int number, bool worn) {
  // Highlights roll off instead of clipping when a dark room is printed bright.
  const float exposure = ValueAt(shot, "exposure", time, 1);
  // At exposure 3 the shoulder is 2: a value of 0.5 prints as 1.5 / 2 = 0.75, and 1 as 3 / 3 = 1.
  // At exposure 1 or less the shoulder is 0, which leaves a plain multiplication.
  const float shoulder = std::max(exposure - 1, 0.0F);
  Picture picture(frame.width, frame.height);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Vec3 color = frame.At(x, y).ToColor();
      picture.At(x, y) = Color(color * exposure / (1.0F + color * shoulder), 1);
    }
  }
  const auto blur = static_cast<int>(std::lround(ValueAt(shot, "blur", time)));
  if (blur > 0) picture.Blur(blur);
  AddTitles(picture, shot, time);
  if (worn) Wear(picture, number);
  if (const float burn = ValueAt(shot, "burn", time); burn > 0) Burn(picture, burn);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) frame.At(x, y) = Rgba8::From(picture.At(x, y));
  }
  return frame;
}

}  // namespace Quorvale::Bake
