#include "bake/level/MapPainter.h"

#include <fmt/core.h>

#include "bake/common/Picture.h"
#include "bake/jobs/Job.h"
#include "bake/level/Plan.h"

namespace Quorvale::Bake {
namespace {

// Ink and washes, for the sheet of old paper that the map is shown on.
constexpr Color kInk{0.14F, 0.11F, 0.09F, 1};
constexpr Color kRoomFill{0.8F, 0.76F, 0.65F, 1};
constexpr Color kCorridorFill{0.6F, 0.6F, 0.52F, 1};
constexpr Color kStepInk{0.62F, 0.57F, 0.47F, 1};
constexpr Color kDoorInk{0.72F, 0.42F, 0.14F, 1};
constexpr Color kWindowInk{0.42F, 0.56F, 0.62F, 1};

class MapSheet {
 public:
  explicit MapSheet(const Data& map)
      : origin_(map["z"].As<Vec2>()[0], map["x"].As<Vec2>()[0]),
        scale_(map["pixelsPerMetre"].As<float>()),
        picture_(Pixels(map["z"]), Pixels(map["x"])) {}

  void Fill(const Bounds& area, const Color& color, float margin = 0) {
    picture_.Rect(ToPixels(area.min - margin), ToPixels(area.max + margin), color);
  }

  void DrawRoom(const Room& room) {
    Fill(room.extent, kInk, kHalfWall);
    Fill(room.Inside(), room.hindi.empty() ? kCorridorFill : kRoomFill);
    if (!room.stairs) return;
    const Wall wall = room.WallOn(room.stairs->towards);
    for (int step = 0; step < 7; ++step) {
      const float out = 1.9F + 0.5F * static_cast<float>(step);
      Fill(wall.Block(wall.span, Vec2(0), {out, out + 0.08F}), kStepInk);
    }
  }

  void DrawOpening(const Opening& opening) {
    switch (opening.kind) {
      case Opening::Kind::Arch:
        return Fill(opening.hole, kCorridorFill, 0.05F);
      case Opening::Kind::Window:
        return Fill(opening.hole, kWindowInk);
      default:
        return Fill(opening.hole, kDoorInk, 0.06F);
    }
  }

  void Label(const Room& room) {
    const Vec2 center = ToPixels(room.extent.Center());
    const float size = scale_ * 0.95F;
    const Lettering lettering{
        .size = size, .color = kInk, .maxWidth = (room.Inside().Size().z - 0.4F) * scale_};
    picture_.Text(room.label, center - Vec2(0, size * 0.65F), lettering);
    picture_.Text(room.hindi, center + Vec2(0, size * 0.65F), lettering);
  }

  void Save(const std::string& path) const { picture_.Save(path); }

 private:
  int Pixels(const Data& range) const {
    return static_cast<int>((range.As<Vec2>()[1] - range.As<Vec2>()[0]) * scale_);
  }
  Vec2 ToPixels(const Vec3& point) const { return (Vec2(point.z, point.x) - origin_) * scale_; }

  Vec2 origin_;
  float scale_;
  Picture picture_;
};

}  // namespace

void PaintMaps(const Plan& plan, const Output& output) {
  for (size_t floor = 0; floor < plan.floorHeights.size(); ++floor) {
    const auto isCut = [cut = plan.floorHeights[floor] + 1.5F](const Bounds& box) {
      return box.min.y < cut && cut < box.max.y;
    };
    MapSheet sheet(plan.map);
    for (const Room& room : plan.rooms) {
      if (!isCut(room.extent)) continue;
      sheet.DrawRoom(room);
      if (!room.hindi.empty()) sheet.Label(room);
    }
    for (const Opening& opening : plan.openings) {
      if (isCut(opening.hole)) sheet.DrawOpening(opening);
    }
    sheet.Save(output.Path(fmt::format("textures/maps/{}-{}.png", plan.name, floor)));
  }
}

}  // namespace Quorvale::Bake
