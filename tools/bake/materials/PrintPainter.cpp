/*
 * Paints one print from its recipe. The marks are drawn in order on a transparent layer, which is
 * then bent, made to drip, blurred and thinned before it is pasted on the paper, so these steps
 * leave the paper alone. Ageing comes last and works on paper and marks together. Random choices
 * come from one die seeded by the recipe's key, so a print comes out the same each time, but a new
 * mark that rolls the die alters the random marks after it.
 */
#include "bake/materials/PrintPainter.h"

#include <numeric>

#include "bake/common/Noise.h"

namespace Quorvale::Bake {
namespace {

constexpr Color kTeaColor{0.62F, 0.47F, 0.27F, 1};

class Painter {
 public:
  // The seed adds up the characters of the key, so it changes only with the name. The empty layer
  // has the colour of the ink at zero opacity, so that softened edges fade without a fringe of
  // another colour.
  explicit Painter(const Data& recipe)
      : recipe_(recipe),
        seed_(std::accumulate(recipe.Key().begin(), recipe.Key().end(), 0)),
        dice_(seed_),
        detail_(recipe.Get("detail", 1.0F)),
        size_(PrintSize(recipe)),
        ink_(recipe.Get("ink", Color(0.1F, 0.1F, 0.12F, 1))),
        marks_(size_.x, size_.y, Color(Vec3(ink_), 0)) {}

  Picture Paint() {
    for (const Data& mark : recipe_.Optional("draw").Items()) Draw(mark);
    // Bending comes before the drips, which therefore run straight, and thinning after the blur,
    // which would otherwise smooth its patches away.
    if (recipe_.Has("wobble")) Wobble(recipe_["wobble"].As<float>());
    if (recipe_.Has("drips")) Drip(recipe_["drips"].As<int>());
    if (recipe_.Has("blur")) marks_.Blur(recipe_["blur"].As<int>());
    Thin(recipe_.Get("patchy", 0.15F));

    Picture print(size_.x, size_.y, recipe_.Get("paper", Color(Vec3(ink_), 0)));
    print.Paste(marks_, 0, 0);
    Age(print, recipe_.Get("age", 0.0F));
    return print;
  }

 private:
  void Draw(const Data& mark) {
    mark.AllowOnly({"text", "at", "font", "size", "align", "rect", "round", "oval", "line", "width",
                    "shape", "scribble", "splat", "ink", "repeat", "mirror", "around"});
    // A count, then the step between copies: (3, 10, 0) draws at 0, 10 and 20 to the right.
    const Vec3 repeat = mark.Get("repeat", Vec3(1, 0, 0));
    const int around = mark.Get("around", 1);
    const Vec2 center = marks_.Size() / 2.0F;
    for (float i = 0; i < repeat.x; ++i) {
      for (int turn = 0; turn < around; ++turn) {
        // Copies are spread evenly about the middle of the print: with 4 they stand at 0, 90, 180
        // and 270 degrees.
        const Quat spin = AngleAxis(360.0F * turn / around, kForward);
        for (const float side : {1.0F, -1.0F}) {
          if (side < 0 && !mark.Get("mirror", false)) break;
          // Takes a point from the recipe's units to pixels, then turns and mirrors it about the
          // middle. On a print of 100 by 60 with a detail of 2, (10, 30) becomes (20, 60), and its
          // mirror image (180, 60).
          DrawCopy(mark, [&](Vec2 point) {
            const Vec2 offset = (point + i * Vec2(repeat.y, repeat.z)) * detail_ - center;
            return center + Vec2(spin * Vec3(offset, 0)) * Vec2(side, 1);
          });
        }
      }
    }
  }

  // Draws one copy, its kind chosen by the first key that matches. Only points go through `place`;
  // lengths are scaled by the detail, so text and ovals move to their new place but stay upright.
  void DrawCopy(const Data& mark, const std::function<Vec2(Vec2)>& place) {
    const Color ink = mark.Get("ink", ink_);
    const auto length = [&](std::string_view key, float usual) {
      return mark.Get(key, usual) * detail_;
    };
    const auto points = [&](std::string_view key) {
      auto list = mark[key].As<std::vector<Vec2>>();
      // The rectangle and the scribble read the first two points without a further check.
      if (list.size() < 2) mark.Fail("needs at least two points");
      std::ranges::transform(list, list.begin(), place);
      return list;
    };
    if (mark.Has("text")) {
      marks_.Text(mark["text"].Text(), place(mark["at"].As<Vec2>()),
                  {.font = mark.Get("font", recipe_.Get("font", "sans-bold")),
                   .size = mark["size"].As<float>() * detail_,
                   .color = ink,
                   .align = mark.Get("align", 0.5F),
                   .maxWidth = 0.88F * marks_.Size().x});
    } else if (mark.Has("rect")) {
      const std::vector<Vec2> corners = points("rect");
      // Turning or mirroring can swap the corners, so the smaller and larger coordinates are
      // sorted out again.
      marks_.Rect(glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1]), ink,
                  length("round", 0));
    } else if (mark.Has("oval")) {
      Oval(place(mark["at"].As<Vec2>()), mark["oval"].As<Vec2>() * detail_, length("width", 0),
           ink);
    } else if (mark.Has("line")) {
      marks_.Stroke(Curved(points("line"), mark.Get("round", 0)), length("width", 1.5F), ink);
    } else if (mark.Has("shape")) {
      marks_.Polygon(Curved(points("shape"), mark.Get("round", 0)), ink);
    } else if (mark.Has("scribble")) {
      const std::vector<Vec2> ends = points("scribble");
      Scribble(ends[0], ends[1], length("size", 3), length("width", 1), ink);
    } else {
      Splat(place(mark["at"].As<Vec2>()), mark["splat"].As<float>() * detail_, ink);
    }
  }

  // Cuts every corner, again and again.
  static std::vector<Vec2> Curved(const std::vector<Vec2>& points, int passes) {
    if (passes == 0) return points;
    std::vector<Vec2> cut{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
      // Each pass doubles the points, so 3 become 6 and then 12. The first and last are kept, so a
      // line still reaches its ends.
      cut.push_back(Lerp(points[i - 1], points[i], 0.25F));
      cut.push_back(Lerp(points[i - 1], points[i], 0.75F));
    }
    cut.push_back(points.back());
    return Curved(cut, passes - 1);
  }

  void Oval(Vec2 center, Vec2 radii, float outline, Color ink) {
    if (outline <= 0) return marks_.Ellipse(center, radii, ink);
    marks_.Fill(center - radii - outline, center + radii + outline, ink, [&](Vec2 point) {
      // Measures how far the point is from the outline's middle, as a share of the radii, and
      // turns that into pixels by the smaller radius. This is exact for a circle; on a long oval
      // the line grows thicker towards the far ends.
      const float beyond = glm::length((point - center) / radii) - 1;
      return std::abs(beyond) * std::min(radii.x, radii.y) - outline / 2;
    });
  }

  // Words of handwriting too small to read or, made large, a child's colouring.
  void Scribble(Vec2 from, Vec2 to, float height, float width, Color ink) {
    // Stops up to a quarter short, so that lines of writing end unevenly.
    const float length = glm::distance(from, to) * dice_.Roll(0.75F, 1);
    const Vec2 along = glm::normalize(to - from);
    std::vector<Vec2> word;
    float side = 1;
    for (float run = 0; run < length; run += width * dice_.Roll(0.8F, 2.2F)) {
      // Swapping sides at each step makes the zigzag of handwriting.
      side = -side;
      word.push_back(from + along * run +
                     Vec2(along.y, -along.x) * side * height * dice_.Roll(0.2F, 1));
      // After at least six points the pen may lift, which ends the word and leaves a gap of three
      // line widths.
      if (word.size() > 5 && dice_.Roll() < 0.12F) {
        marks_.Stroke(word, width, ink);
        word.clear();
        run += 3 * width;
      }
    }
    if (!word.empty()) marks_.Stroke(word, width, ink);
  }

  void Splat(Vec2 center, float radius, Color ink) {
    constexpr int kDrops = 70;
    for (int i = 0; i < kDrops; ++i) {
      const float out = dice_.Roll();
      const Vec2 direction(AngleAxis(dice_.Roll(0, 360), kForward) * kRight);
      // Drops shrink quickly on the way out: at the centre one may reach 0.515 of the radius,
      // halfway at most 0.0775. The large ones merge into a blot with specks around it.
      const float size = radius * (0.015F + 0.5F * std::pow(1 - out, 3.0F) * dice_.Roll());
      marks_.Ellipse(center + direction * out * radius, Vec2(size), ink);
    }
  }

  void Wobble(float pixels) {
    // Pixels are read from a copy, since the layer is overwritten while it is being bent.
    const Picture steady = marks_;
    const Vec2 cells = glm::ceil(marks_.Size() / 28.0F);
    marks_.Shade([&](Vec2 uv, Color) {
      const Vec2 shift(Fbm(uv, cells, 3, seed_), Fbm(uv, cells, 3, seed_ + 1));
      // Noise of 0.75 moves a point by exactly `pixels`. The clamp keeps it from reading beyond
      // the picture.
      return steady.Sample(
          glm::clamp(uv + (shift - 0.5F) * 4.0F * pixels / marks_.Size(), 0.01F, 0.99F));
    });
  }

  void Drip(int count) {
    // The limit on tries ends the search on a print with little or no ink: 5 drips get 1000 tries.
    for (int tries = count * 200; count > 0 && tries > 0; --tries) {
      const Vec2 uv{dice_.Roll(), dice_.Roll()};
      const Color wet = marks_.Sample(uv);
      // Drips start only from well inked points. They are drawn on the same layer, so one may
      // start from another.
      if (wet.a < 0.6F) continue;
      --count;
      const Vec2 from = uv * marks_.Size();
      // Ends at least 4 pixels above the bottom. Two rolls multiplied make short drips more common
      // than long ones.
      const float length =
          (marks_.Size().y - from.y - 4) * dice_.Roll(0.2F, 1) * dice_.Roll(0.3F, 1);
      const float width = dice_.Roll(1, 2.2F);
      const Vec2 to = from + Vec2{dice_.Roll(-1, 1), length};
      marks_.Stroke(std::vector{from, to}, width, wet * Color(1, 1, 1, 0.8F));
      marks_.Ellipse(to, Vec2(0.8F, 1.2F) * width, wet);
    }
  }

  // Lets the ground show through the marks in places.
  void Thin(float amount) {
    const Vec2 cells = glm::ceil(marks_.Size() / 14.0F);
    marks_.Shade([&](Vec2 uv, Color color) {
      // With an amount of 0.15, noise of 0.7 leaves 85% of the opacity and noise of 0.35 leaves it
      // whole.
      color.a *= 1 - amount * InverseLerp(0.35F, 0.7F, Fbm(uv, cells, 4, seed_ + 2));
      return color;
    });
  }

  // Browned and frayed edges, and the tide marks of damp.
  void Age(Picture& print, float amount) const {
    if (amount <= 0) return;
    const Vec2 cells = glm::ceil(print.Size() / 90.0F);
    print.Shade([&](Vec2 uv, Color color) {
      const Vec2 inset = glm::min(uv, 1.0F - uv) * print.Size();
      const float fray = InverseLerp(0.4F, 0.8F, Fbm(uv, cells * 3.0F, 4, seed_ + 3));
      // Distance in pixels to the frayed edge, which eats up to 7 pixels inwards at an amount of
      // 1. Negative means torn away.
      const float edge = std::min(inset.x, inset.y) - 7 * amount * fray;
      const float damp = Fbm(uv, cells, 5, seed_ + 4) - 0.56F;
      // The mark is strongest at the waterline, 0.8, and sinks towards 0.3 further inside.
      const float tide = damp > 0 ? 0.3F + 0.5F * std::exp(-damp * 50) : 0;
      const float brown = tide + 0.25F * fray + 0.7F * std::exp(-std::max(edge, 0.0F) / 9);
      color *= Lerp(Color(1), kTeaColor, brown * amount);
      // Half opaque right at the edge, so the tear is softened over one pixel.
      color.a *= Clamp01(edge + 0.5F);
      return color;
    });
  }

  // The order of these matters: `dice_` is built from `seed_`, and `marks_` from `size_` and
  // `ink_`. The recipe is only referred to, so it must outlive the painter.
  const Data& recipe_;
  int seed_;
  Dice dice_;
  float detail_;
  IVec2 size_;
  Color ink_;
  Picture marks_;
};

}  // namespace

// Fractions of a pixel are dropped: 33 by 20 with a detail of 1.5 gives 49 by 30. The atlas and
// the painter both use this, so a print fills its slot exactly.
IVec2 PrintSize(const Data& recipe) {
  return recipe["size"].As<Vec2>() * recipe.Get("detail", 1.0F);
}

Picture PaintPrint(const Data& recipe) {
  recipe.AllowOnly({"size", "detail", "paper", "ink", "font", "draw", "wobble", "drips", "blur",
                    "patchy", "age"});
  return Painter(recipe).Paint();
}

}  // namespace Quorvale::Bake
