// Paints the game's logo: its name in worn type over a heart trace that stops.
#include "bake/common/Noise.h"
#include "bake/common/Picture.h"
#include "bake/jobs/Job.h"

namespace Quorvale::Bake {
namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 504;
constexpr Color kBone{0.92F, 0.89F, 0.82F, 1};
constexpr Color kBlood{0.72F, 0.07F, 0.06F, 1};
constexpr float kTraceY = 318;

// The clear background already carries bone's red, green and blue with alpha 0, so the soft edges
// of the letters have no foreign colour beneath them.
Picture Name() {
  Picture name(kWidth, kHeight, Color(Vec3(kBone), 0));
  name.Text("QUORVALE", {kWidth / 2.0F, 185},
            {.font = "typewriter", .size = 236, .color = kBone, .maxWidth = kWidth - 130});
  name.Shade([](Vec2 uv, Color color) {
    // The second term favours high uv.y: it takes 0.165 off the noise at 0 and adds 0.385 at 1.
    // Noise of 0.4 at the far end thus gives 0.785, which is about 92% blood.
    const float stain = InverseLerp(0.62F, 0.8F, Fbm(uv, {26, 3}, 4, 1) + 0.55F * (uv.y - 0.3F));
    const float wear = InverseLerp(0.26F, 0.4F, Fbm(uv, {40, 16}, 3, 2));
    // Wear touches alpha alone, so thin patches let the shadow through and keep their hue.
    return Color(Vec3(Lerp(kBone, kBlood, stain)), color.a * Lerp(0.35F, 1.0F, wear));
  });
  return name;
}

// Three beats, each weaker than the last, and then a flat line that runs.
void AddTrace(Picture& picture) {
  // Offsets from a beat's start, with negative y upwards. Each beat ends at height 0, so the
  // stroke to the next one runs level.
  constexpr Vec2 kBeat[] = {{0, 0},    {10, -9}, {20, 0}, {30, 0},   {36, 14},
                            {46, -52}, {57, 44}, {64, 0}, {82, -13}, {98, 0}};
  std::vector<Vec2> trace{{70, kTraceY}};
  // Here x is where the beat starts and y scales its height: the peak of -52 shrinks to -13 in the
  // last beat.
  for (const Vec2& beat : {Vec2(110, 1), Vec2(270, 0.6F), Vec2(470, 0.25F)}) {
    for (const Vec2& point : kBeat)
      trace.emplace_back(beat.x + point.x, kTraceY + point.y * beat.y);
  }
  trace.emplace_back(kWidth - 70, kTraceY);
  picture.Stroke(trace, 6, kBlood);

  Dice dice(5);
  // Drips begin at 700, past the last beat's end at 470 + 98 = 568, so they hang from the flat
  // line.
  for (float x = 700; x < kWidth - 80; x += dice.Roll(22, 85)) {
    const float width = dice.Roll(2.5F, 5);
    // Multiplying two rolls makes short drips commoner than long ones. The longest is 12 * 13 =
    // 156, which ends at 474, still inside the height of 504.
    const Vec2 drip[] = {{x, kTraceY}, {x, kTraceY + dice.Roll(2, 12) * dice.Roll(4, 13)}};
    picture.Stroke(drip, width, kBlood);
    picture.Ellipse(drip[1], {width * 0.9F, width * 1.3F}, kBlood);
  }
}

Picture Logo() {
  Picture marks = Name();
  AddTrace(marks);
  marks.Text("क्वोरवेल", {84, 418}, {.size = 72, .color = kBone, .align = 0});

  // Copied only once all the marks are drawn, so name, trace and second script share one shadow.
  // The marks themselves stay sharp and are blended back on top after the blur.
  Picture logo = marks;  // Its own shadow, so that it reads against lightning.
  logo.Shade([](Vec2 /*uv*/, Color color) { return Color(0, 0, 0, color.a); });
  logo.Blur(12);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) logo.Blend(x, y, marks.At(x, y));
  }
  return logo;
}

// Constructed at namespace scope, which enters the job without any call from elsewhere. Nothing is
// drawn until the job's run is called.
const Planner kLogo([](std::vector<Job>& jobs) {
  jobs.push_back(
      {.name = "ui/logo",
       .inputs = {"tools/bake/ui/Logo.cpp", "tools/bake/common"},
       .needs = {kFontsJob},
       .run = [](const Output& output) { Logo().Save(output.Path("textures/ui/logo.png")); }});
});

}  // namespace
}  // namespace Quorvale::Bake
