/*
 * Works out one matrix for each copy of a part. Copies makes the row or the scattered group with
 * its random variations; Placements then repeats that group around an axis and mirrors the result.
 * Because the dice are rolled only in the first stage, turned and mirrored copies repeat the same
 * jitter, twist and stretch.
 */
#include "bake/models/Placement.h"

namespace Quorvale::Bake {
namespace {

Vec3 AxisNamed(const Data& where, std::string_view name) {
  if (name.starts_with('-')) return -AxisNamed(where, name.substr(1));
  if (name != "x" && name != "y" && name != "z") where.Fail("an axis is x, y or z");
  Vec3 axis(0);
  // The check above leaves a single letter, so this gives index 0, 1 or 2.
  axis[name[0] - 'x'] = 1;
  return axis;
}

// Turned shapes are made about Y; everything else faces along Z.
Quat OntoAxis(const Data& part) {
  const Data* axis = part.Find("axis");
  if (axis == nullptr) return {};
  const bool turned =
      part.Has("cylinder") || part.Has("lathe") || part.Has("ring") || part.Has("loop");
  return FromToRotation(turned ? kUp : kForward, AxisNamed(*axis, axis->Text()));
}

std::vector<Mat4> Copies(const Data& part, Dice& dice) {
  const Vec3 scatter = part.Get("scatter", Vec3(0));
  // `scatter` holds a count and the spreads along X and Z: (5, 0.4, 0.2) makes 5 copies, unless
  // `repeat` sets the count.
  const Vec4 repeat = part.Get("repeat", Vec4(std::max(scatter.x, 1.0F), 0, 0, 0));
  const Mat4 aligned = Compose(Vec3(0), OntoAxis(part));
  std::vector<Mat4> copies;
  for (float i = 0; i < repeat.x; ++i) {
    Vec3 position = part.Get("at", Vec3(0)) + i * Vec3(repeat.y, repeat.z, repeat.w);
    position += dice.Within(part.Get("jitter", Vec3(0, 0, 0)) + Vec3(scatter.y, 0, scatter.z));
    const Vec3 twist = part.Get("twist", Vec3(0)) + kUp * (scatter.x > 0 ? 180.0F : 0);
    const Quat rotation = Euler(dice.Within(twist)) * part.Get("turn", Quat());
    const Vec3 stretch = 1.0F + dice.Within(part.Get("stretch", Vec3(0)));
    copies.push_back(Compose(position, rotation, part.Get("scale", Vec3(1)) * stretch) * aligned);
  }
  return copies;
}

}  // namespace

std::vector<Mat4> Placements(const Data& part, Dice& dice) {
  const std::vector<Mat4> copies = Copies(part, dice);
  std::vector<Mat4> all;
  const int around = part.Get("around", 1);
  const Vec3 about = AxisNamed(part, part.Get("about", "y"));
  for (int i = 0; i < around; ++i) {
    // Dividing by the full count keeps the last copy off the first: 4 stand at 0, 90, 180 and 270
    // degrees.
    const Mat4 turn = Compose(Vec3(0), AngleAxis(360.0F * i / around, about));
    for (const Mat4& copy : copies) all.push_back(turn * copy);
  }
  for (const char axis : part.Get("mirror", "")) {
    const Mat4 flip = Compose(Vec3(0), Quat(), 1.0F - 2.0F * AxisNamed(part, {&axis, 1}));
    // The count is taken before the list grows, so each axis doubles it once: 3 copies around 2
    // with mirror "xz" make 24.
    for (size_t i = 0, count = all.size(); i < count; ++i) all.push_back(flip * all[i]);
  }
  return all;
}

}  // namespace Quorvale::Bake
