// Paints textures/ui: the stencils that widgets tint, and the sheets and stains behind the panels.
#include <array>

#include "bake/common/Noise.h"
#include "bake/common/Picture.h"
#include "bake/jobs/Job.h"

namespace Quorvale::Bake {
namespace {

constexpr Color kWhite{1};
constexpr Color kBone{0.9F, 0.875F, 0.81F, 1};

float Ramp(float from, float to, float value) { return SmoothStep(InverseLerp(from, to, value)); }

// How far inside the picture's border a place is, in pixels.
float Inset(Vec2 uv, Vec2 size) {
  const Vec2 inset = glm::min(uv, 1.0F - uv) * size;
  return std::min(inset.x, inset.y);
}

float FromCenter(Vec2 uv) { return glm::length(uv * 2.0F - 1.0F); }

// White, with the given opacity at each place.
Picture Stencil(int width, int height, const std::function<float(Vec2 uv)>& opacity) {
  Picture picture(width, height);
  picture.Shade([&](Vec2 uv, Color) { return Color(1, 1, 1, Clamp01(opacity(uv))); });
  return picture;
}

// Ink that has taken unevenly, as from a worn ribbon or a rubber stamp.
float WornInk(Vec2 uv, int seed) {
  return 0.45F + 0.55F * Ramp(0.3F, 0.55F, Fbm(uv, {9, 9}, 4, seed));
}

Picture Disc() {
  return Stencil(192, 192, [](Vec2 uv) { return Ramp(0.99F, 0.965F, FromCenter(uv)); });
}

Picture Ring() {
  return Stencil(192, 192, [](Vec2 uv) {
    const float radius = 0.955F + 0.03F * (Fbm(uv, {4, 4}, 2, 1) - 0.5F);
    return Ramp(0.03F, 0.008F, std::abs(FromCenter(uv) - radius)) * WornInk(uv, 2);
  });
}

// The face of a round button: the ring on a smoked disc, as one texture to save a draw call.
Picture Dial() {
  Picture picture = Disc();
  const Picture ring = Ring();
  picture.Shade([](Vec2, Color disc) { return Color(0.024F, 0.027F, 0.035F, 0.53F * disc.a); });
  for (int y = 0; y < ring.Height(); ++y) {
    for (int x = 0; x < ring.Width(); ++x) picture.Blend(x, y, kBone, 0.56F * ring.At(x, y).a);
  }
  return picture;
}

Picture Glow() {
  return Stencil(128, 128, [](Vec2 uv) { return std::pow(Ramp(1, 0, FromCenter(uv)), 1.5F); });
}

// Nine-sliced at 16 pixels.
Picture Frame() {
  return Stencil(192, 192, [](Vec2 uv) {
    return Ramp(1.9F, 0.5F, std::abs(Inset(uv, {192, 192}) - 2)) * WornInk(uv, 3);
  });
}

// A check box, drawn whole: sliced at that size, the frame's edges would be squeezed into smears.
Picture Box() {
  return Stencil(64, 64, [](Vec2 uv) {
    return Ramp(2.2F, 1.0F, std::abs(Inset(uv, {64, 64}) - 3.5F)) * WornInk(uv, 4);
  });
}

// Nine-sliced at 60 pixels: a smudge to set text on.
Picture Smudge() {
  return Stencil(128, 128, [](Vec2 uv) {
    const Vec2 inset = glm::min(uv, 1.0F - uv) * 128.0F;
    return Ramp(0, 60, inset.x) * Ramp(0, 60, inset.y);
  });
}

// One pass of a dry brush, from left to right.
Picture Brush() {
  return Stencil(768, 128, [](Vec2 uv) {
    const float bristles = Fbm(uv, {3, 40}, 3, 4);
    const float sides = std::min(uv.y, 1 - uv.y) - 0.16F * Fbm(uv, {7, 2}, 5, 5);
    const float ends =
        std::min(uv.x * 4 - 0.3F * bristles, (1 - uv.x) * 1.6F - 0.62F * bristles + 0.12F);
    return Ramp(0, 0.025F, sides) * Ramp(0, 0.07F, ends) * (0.72F + 0.4F * bristles);
  });
}

Picture Gradient() {
  return Stencil(256, 8, [](Vec2 uv) { return Ramp(1, 0, uv.x); });
}

// A line that thins away to both sides.
Picture Rule() {
  return Stencil(512, 8, [](Vec2 uv) {
    return Ramp(0.5F, 0.25F, std::abs(uv.x - 0.5F)) * WornInk({uv.x, 0}, 6);
  });
}

Picture Vignette() {
  return Stencil(512, 288, [](Vec2 uv) {
    return Ramp(0.45F, 1.35F, FromCenter(uv) + 0.35F * (Fbm(uv, {6, 4}, 5, 7) - 0.5F));
  });
}

Picture Hatching() {
  return Stencil(192, 192, [](Vec2 uv) {
    return Ramp(0.2F, 0.1F, std::abs(glm::fract((uv.x + uv.y) * 10) - 0.5F)) * WornInk(uv, 8);
  });
}

// The triangle under a speech bubble; its tip is the bottom left corner.
Picture Pointer() {
  return Stencil(64, 64, [](Vec2 uv) {
    return Ramp(0.02F, -0.02F, std::max(uv.x - (1 - uv.y), 0.35F * (1 - uv.y) - uv.x));
  });
}

void Scratch(Picture& picture, int count, Color color) {
  Dice dice(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 start = picture.Size() * Vec2{dice.Roll(), dice.Roll()};
    const Vec2 run{dice.Roll(-40, 40), dice.Roll(20, 150)};
    const std::array points{start, start + run * 0.5F + Vec2{dice.Roll(-4, 4), 0}, start + run};
    picture.Stroke(points, dice.Roll(0.5F, 1.2F), {Vec3(color), color.a * dice.Roll(0.3F, 1)});
  }
}

// Cuts a sheet's border ragged.
void Tear(Picture& picture, float depth) {
  picture.Shade([&](Vec2 uv, Color color) {
    const float inset =
        Inset(uv, picture.Size()) - depth * Fbm(uv, glm::ceil(picture.Size() / 70.0F), 5, 9);
    return Color(Vec3(color), color.a * Ramp(0, 1.5F, inset));
  });
}

// A damp wall in the dark.
Picture Wall(int width, int height) {
  Picture picture(width, height);
  picture.Shade([](Vec2 uv, Color) {
    const float damp = Fbm(uv, {4, 3}, 7, 10) + 0.5F * Fbm(uv, {40, 2}, 4, 11) - 0.25F;
    const float light = Ramp(0.2F, 0.85F, damp) * Ramp(1.6F, 0.1F, FromCenter(uv));
    const float grain = 0.014F * Noise(uv, {400, 300}, 12);
    return Color(glm::mix(Vec3(0.02F, 0.022F, 0.026F), Vec3(0.1F, 0.112F, 0.115F), light) + grain,
                 1);
  });
  Scratch(picture, 50, {0.6F, 0.6F, 0.56F, 0.07F});
  return picture;
}

Picture Backdrop() { return Wall(1280, 720); }

Picture Card() {
  Picture picture = Wall(768, 768);
  Tear(picture, 9);
  return picture;
}

// Paper from a case file: foxed, and browned where damp has crept in from its torn edges.
Picture OldPaper(int width, int height) {
  Picture picture(width, height);
  const Vec2 size = picture.Size();
  const auto grain = [&](float pixels) { return glm::ceil(size / pixels); };
  picture.Shade([&](Vec2 uv, Color) {
    const float damp =
        Fbm(uv, grain(330), 7, 13) * 0.8F + 0.3F * Ramp(height / 6.0F, 0, Inset(uv, size));
    const float tideLine = Ramp(0.008F, 0, std::abs(damp - 0.56F));
    const float foxing = Ramp(0.68F, 0.85F, Fbm(uv, grain(12), 3, 14));
    const float age = 0.6F * Ramp(0.3F, 0.9F, damp) + 0.07F * tideLine + 0.14F * foxing;
    const float fibers = 0.95F + 0.08F * Fbm(uv, grain(4), 2, 16);
    return Color(glm::mix(Vec3(0.75F, 0.71F, 0.6F), Vec3(0.4F, 0.3F, 0.18F), age) * fibers, 1);
  });
  Tear(picture, 14);
  return picture;
}

Picture Slip() { return OldPaper(640, 170); }

// A page that has been folded in four.
Picture Paper() {
  Picture picture = OldPaper(1280, 860);
  picture.Shade([&](Vec2 uv, Color color) {
    const Vec2 toFold = glm::abs(uv - 0.5F) * picture.Size();
    const float fold = Ramp(2.5F, 0, std::min(toFold.x, toFold.y)) * Fbm(uv, {20, 20}, 3, 15);
    return Color(Vec3(color) * (1 - 0.25F * fold), color.a);
  });
  return picture;
}

// Drops flung from one point, the larger of them running down.
void Splash(Picture& picture, Vec2 center, float reach, Dice& dice) {
  for (int i = 0; i < 110; ++i) {
    const float angle = dice.Roll(0, 2 * kPi);
    const float distance = dice.Roll() * dice.Roll(0.3F, 1);
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const Vec2 place = center + direction * distance * reach;
    const float radius =
        1 + reach * 0.2F * std::pow(1 - distance, 6.0F) * dice.Roll() + dice.Roll(0, 2);
    picture.Stroke(std::array{place, place + direction * distance * dice.Roll(0, 14)}, radius * 2,
                   kWhite);
    if (radius > 6 && dice.Roll() < 0.3F) {
      const Vec2 end = place + Vec2{dice.Roll(-3, 3), reach * dice.Roll(0.3F, 1.1F)};
      picture.Stroke(std::array{place, end}, dice.Roll(2, 5), kWhite);
      picture.Ellipse(end, {3.5F, 5}, kWhite);
    }
  }
}

// Runs white splashes together and colours them.
void Bleed(Picture& picture) {
  picture.Blur(2);
  picture.Shade([](Vec2 uv, Color splashes) {
    const float thickness = Fbm(uv, {12, 8}, 5, 17);
    const Vec3 color = glm::mix(Vec3(0.5F, 0.025F, 0.02F), Vec3(0.17F, 0.004F, 0.008F),
                                Ramp(0.3F, 0.7F, thickness));
    return Color(color, Ramp(0.3F, 0.55F, splashes.a) * (0.68F + 0.4F * thickness));
  });
}

// Round the edges of the screen, leaving the middle clear.
Picture Blood() {
  Picture picture(1280, 720);
  Dice dice(18);
  for (const Vec2& place : {Vec2(0.04F, 0.1F),
                            {0.27F, -0.03F},
                            {0.78F, 0.02F},
                            {0.98F, 0.25F},
                            {0.93F, 0.88F},
                            {0.01F, 0.68F},
                            {0.2F, 0.99F}}) {
    Splash(picture, place * picture.Size(), dice.Roll(170, 300), dice);
  }
  Bleed(picture);
  return picture;
}

Picture Splat() {
  Picture picture(512, 512);
  Dice dice(19);
  Splash(picture, {256, 225}, 205, dice);
  Bleed(picture);
  return picture;
}

Picture Pistol() {
  Picture picture(128, 128, {1, 1, 1, 0});
  picture.Rect({14, 36}, {114, 58}, kWhite, 3);
  picture.Polygon(std::array<Vec2, 4>{{{24, 56}, {52, 56}, {42, 100}, {14, 100}}}, kWhite);
  picture.Stroke(std::array<Vec2, 3>{{{46, 73}, {64, 73}, {68, 56}}}, 4, kWhite);
  return picture;
}

Picture Bat() {
  Picture picture(128, 128, {1, 1, 1, 0});
  picture.Stroke(std::array<Vec2, 2>{{{22, 106}, {70, 58}}}, 8, kWhite);
  picture.Polygon(std::array<Vec2, 4>{{{44, 79}, {93, 20}, {108, 35}, {49, 84}}}, kWhite);
  picture.Ellipse({100.5F, 27.5F}, Vec2(10.6F), kWhite);
  picture.Ellipse({21, 107}, Vec2(7), kWhite);
  return picture;
}

constexpr std::pair<const char*, Picture (*)()> kArt[] = {
    {"backdrop.jpg", Backdrop}, {"bat.png", Bat},           {"blood.png", Blood},
    {"box.png", Box},           {"brush.png", Brush},       {"card.png", Card},
    {"dial.png", Dial},         {"disc.png", Disc},         {"frame.png", Frame},
    {"glow.png", Glow},         {"gradient.png", Gradient}, {"hatching.png", Hatching},
    {"paper.png", Paper},       {"pistol.png", Pistol},     {"pointer.png", Pointer},
    {"ring.png", Ring},         {"rule.png", Rule},         {"slip.png", Slip},
    {"smudge.png", Smudge},     {"splat.png", Splat},       {"vignette.png", Vignette}};

void PlanArt(std::vector<Job>& jobs) {
  for (const auto& art : kArt) {
    const std::string file = std::string("ui/") + art.first;
    jobs.push_back({.name = file,
                    .inputs = {"tools/bake/ui/InterfaceArt.cpp", "tools/bake/common/Picture.cpp",
                               "tools/bake/common/Noise.cpp"},
                    .run = [file, paint = art.second](const Output& output) {
                      paint().Save(output.Path("textures/" + file));
                    }});
  }
}

const Planner kPlanner(PlanArt);

}  // namespace
}  // namespace Quorvale::Bake
