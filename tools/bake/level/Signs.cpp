/*
 * Paints the plates for a level's rooms into one texture and hangs sheets that each show one row
 * of it. PaintSigns and BuildSign never pass rows to each other: both derive them from
 * SignedRooms, so the plan's rooms must be the same, in the same order, for both. The material's
 * name links them in the same way.
 */
#include "bake/level/Signs.h"

#include <fmt/core.h>

#include "bake/common/Noise.h"
#include "bake/common/Picture.h"
#include "bake/common/Shapes.h"
#include "bake/jobs/Job.h"
#include "engine/base/Files.h"

namespace Quorvale::Bake {
namespace {

constexpr Vec2 kPlateSize{1.0F, 0.3F};
// 320 to 96 is the proportion of 1.0 to 0.3, so the lettering isn't stretched.
constexpr int kPlateWidth = 320;
constexpr int kPlateHeight = 96;
constexpr Color kEnamel{0.76F, 0.75F, 0.66F, 1};
constexpr Color kInk{0.04F, 0.1F, 0.16F, 1};

// The texture is a column of plates: one for each of these rooms, and then the arrow.
std::vector<const Room*> SignedRooms(const Plan& plan) {
  // The pointers lead into the plan's own rooms, which BuildSign relies on to find a room by its
  // address.
  std::vector<const Room*> rooms;
  for (const Room& room : plan.rooms) {
    if (!room.hindi.empty()) rooms.push_back(&room);
  }
  return rooms;
}

std::string MaterialName(const Plan& plan) { return plan.name + "-signs"; }

// The picture has the full width whatever `width` is; only the border follows it. The arrow's
// plate uses the left 96 pixels.
Picture BlankPlate(float width) {
  Picture plate(kPlateWidth, kPlateHeight, kEnamel);
  const Vec2 size{width, kPlateHeight};
  // The smaller enamel rectangle leaves a line of ink 2 pixels wide.
  plate.Rect(Vec2(4), size - 4.0F, kInk, 7);
  plate.Rect(Vec2(6), size - 6.0F, kEnamel, 5);
  return plate;
}

void Weather(Picture& plate, int seed) {
  plate.Shade([seed](Vec2 uv, Color color) {
    // 0 in the middle and 0.5 at the rim.
    const float edge = std::max(std::abs(uv.x - 0.5F), std::abs(uv.y - 0.5F));
    // Chips need both the rim and high noise: the product is 1 at an edge of 0.5 with noise of
    // 0.6.
    const float chipped =
        InverseLerp(0.4F, 0.5F, edge) * InverseLerp(0.55F, 0.6F, Fbm(uv, {16, 5}, 4, seed));
    const float dirt = Lerp(0.8F, 1.1F, Fbm(uv, {20, 1}, 3, seed));
    return Color(Lerp(Vec3(color) * dirt, Vec3(0.25F, 0.14F, 0.08F), chipped), 1);
  });
}

}  // namespace

void BuildSign(const Plan& plan, const Room& room, Arrow arrow, const Mat4& placement, Cell& cell) {
  constexpr float kThickness = 0.012F;
  // `room` must be an element of plan.rooms and have a Hindi name. One that isn't found would give
  // the row after the last room, which is the arrow's.
  const std::vector<const Room*> rooms = SignedRooms(plan);
  const auto addPlate = [&](std::ptrdiff_t row, float width, Vec2 u, float x) {
    // One row more than there are rooms, for the arrow: with 3 rooms, row 1 covers 0.25 to 0.5.
    const Vec2 v = (static_cast<float>(row) + Vec2(0, 1)) / static_cast<float>(rooms.size() + 1);
    const Vec2 size{width, kPlateSize.y};
    // The backing's front is at kThickness, and the sheet lies 0.002 before it so that the two
    // don't flicker.
    cell.props.Add({MaterialName(plan)}, Sheet(size, {u[0], v[0]}, {u[1], v[1]})
                                             .Move({x, 0, kThickness + 0.002F})
                                             .Transform(placement));
    cell.props.Add(
        kDarkIron,
        Bar(Bounds::Around({x, 0, 0}, Vec3(size, 2 * kThickness)), 0).Transform(placement));
  };
  addPlate(std::ranges::find(rooms, &room) - rooms.begin(), kPlateSize.x, {0, 1}, 0);

  // The arrow's share of the texture's width, 0.3, or 96 of 320 pixels.
  const float square = kPlateSize.y / kPlateSize.x;
  // Half of each plate, 0.5 + 0.15, so that they touch edge to edge.
  const float beside = (kPlateSize.x + kPlateSize.y) / 2;
  // To someone who faces the sign, -X is on the right. The arrow is painted pointing right, and
  // swapping the ends of u mirrors it for the left.
  if (arrow == Arrow::Right) addPlate(std::ssize(rooms), kPlateSize.y, {0, square}, -beside);
  if (arrow == Arrow::Left) addPlate(std::ssize(rooms), kPlateSize.y, {square, 0}, beside);
}

void PaintSigns(const Plan& plan, const Output& output) {
  const std::vector<const Room*> rooms = SignedRooms(plan);
  const int count = static_cast<int>(rooms.size());
  Picture sheet(kPlateWidth, kPlateHeight * (count + 1));
  for (int row = 0; row <= count; ++row) {
    Picture plate = BlankPlate(row < count ? kPlateWidth : kPlateHeight);
    if (row < count) {
      const Lettering lettering{
          .font = "sans-bold", .size = 34, .color = kInk, .maxWidth = kPlateWidth - 30};
      plate.Text(rooms[row]->hindi, {kPlateWidth / 2, 32}, lettering);
      plate.Text(rooms[row]->label, {kPlateWidth / 2, 68}, lettering);
    } else {
      const std::array<Vec2, 7> arrow{
          {{18, 40}, {50, 40}, {50, 24}, {80, 48}, {50, 72}, {50, 56}, {18, 56}}};
      plate.Polygon(arrow, kInk);
    }
    // The row is the seed, so that no two plates wear alike.
    Weather(plate, row);
    sheet.Paste(plate, 0, row * kPlateHeight);
  }
  const std::string name = MaterialName(plan);
  sheet.Save(output.Path("textures/" + name + ".jpg"));
  // The texture and the material share the name that BuildSign gives its sheets.
  WriteFile(output.Path("materials/" + name + ".yaml"),
            fmt::format("albedo: {}\nroughness: 0.9\n", name));
}

}  // namespace Quorvale::Bake
