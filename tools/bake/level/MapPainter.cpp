#include "bake/level/MapPainter.h"

#include <array>

#include <fmt/core.h>

#include "bake/common/Picture.h"
#include "bake/jobs/Job.h"
#include "bake/level/Plan.h"
#include "engine/ui/Paragraph.h"

namespace Quorvale::Bake {
namespace {

// Ink and washes, for the sheet of old paper that the map is shown on.
constexpr Color kInk{0.14F, 0.11F, 0.09F, 1};
constexpr Color kRoomFill{0.8F, 0.76F, 0.65F, 1};
constexpr Color kCorridorFill{0.6F, 0.6F, 0.52F, 1};
constexpr Color kStepInk{0.62F, 0.57F, 0.47F, 1};
constexpr Color kDoorInk{0.72F, 0.42F, 0.14F, 1};
constexpr Color kWindowInk{0.42F, 0.56F, 0.62F, 1};

// The names are set a metre high, which the map shows at 12.8 pixels on a screen of 1024 by 768:
// its capitals are then 9 pixels. A name that would have to shrink by more than a tenth to fit its
// room goes onto two lines instead.
constexpr float kNameSize = 1;
constexpr float kSmallestName = 0.9F;
constexpr float kNameMargin = 0.1F;    // In metres, on each side of the room.
constexpr float kLineSpacing = 1.35F;  // As the picture sets lines.
constexpr float kHalo = 2.5F;          // In pixels, of paper around the letters.

// A name, broken at most once, and the width of its longest line in ems.
struct Name {
  std::string text;
  int lines = 1;
  float width = 0;
};

class MapSheet {
 public:
  explicit MapSheet(const Data& map)
      : origin_(map["z"].As<Vec2>()[0], map["x"].As<Vec2>()[0]),
        scale_(map["pixelsPerMetre"].As<float>()),
        picture_(Pixels(map["z"]), Pixels(map["x"])),
        names_(picture_.Width(), picture_.Height(), Color(Vec3(kRoomFill), 0)),
        sans_(Font::Load("sans")),
        devanagari_(Font::Load("devanagari")) {}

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

  // On a layer of its own, which the map shows over its markers.
  void Label(const Room& room) {
    const Vec3 inside = room.Inside().Size();
    const float across = inside.z - 2 * kNameMargin;
    const Name english = Break(room.label, across);
    const Name hindi = Break(room.hindi, across);
    const int lines = english.lines + hindi.lines;
    const float tallest = (inside.x - 2 * kNameMargin) / (kLineSpacing * static_cast<float>(lines));
    const float widest = across / std::max(english.width, hindi.width);
    const float size = std::floor(std::min({kNameSize, tallest, widest}) * scale_);

    const float pitch = kLineSpacing * size;
    Vec2 first = ToPixels(room.extent.Center());
    first.y -= pitch * static_cast<float>(lines - 1) / 2;
    Letter(english.text, first, size);
    Letter(hindi.text, first + Vec2(0, pitch * static_cast<float>(english.lines)), size);
  }

  void Save(const std::string& plan, const std::string& names) const {
    picture_.Save(plan);
    names_.Save(names);
  }

 private:
  float Width(std::string_view text) const {
    const std::array<const Font*, 2> fonts{sans_.get(), devanagari_.get()};
    Paragraph paragraph;
    paragraph.Shape(text, fonts);
    paragraph.Wrap(kInfinity);
    return paragraph.Width();
  }

  // Onto two lines at whichever space leaves the longer line shortest, if it is too wide whole.
  Name Break(const std::string& text, float across) const {
    Name best{.text = text, .width = Width(text)};
    if (best.width * kSmallestName <= across) return best;
    for (std::size_t space = text.find(' '); space != std::string::npos;
         space = text.find(' ', space + 1)) {
      const float width = std::max(Width(text.substr(0, space)), Width(text.substr(space + 1)));
      if (width >= best.width) continue;
      best = {.text = text.substr(0, space) + '\n' + text.substr(space + 1),
              .lines = 2,
              .width = width};
    }
    return best;
  }

  void Letter(const std::string& text, Vec2 position, float size) {
    Lettering lettering{.size = size, .color = kRoomFill};
    for (int step = 0; step < 16; ++step) {
      const float angle = glm::two_pi<float>() * static_cast<float>(step) / 16;
      names_.Text(text, position + kHalo * Vec2(std::cos(angle), std::sin(angle)), lettering);
    }
    lettering.color = kInk;
    names_.Text(text, position, lettering);
  }

  int Pixels(const Data& range) const {
    return static_cast<int>((range.As<Vec2>()[1] - range.As<Vec2>()[0]) * scale_);
  }
  Vec2 ToPixels(const Vec3& point) const { return (Vec2(point.z, point.x) - origin_) * scale_; }

  Vec2 origin_;
  float scale_;
  Picture picture_;
  Picture names_;
  std::shared_ptr<Font> sans_;
  std::shared_ptr<Font> devanagari_;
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
    sheet.Save(output.Path(fmt::format("textures/maps/{}-{}.png", plan.name, floor)),
               output.Path(fmt::format("textures/maps/{}-{}-names.png", plan.name, floor)));
  }
}

}  // namespace Quorvale::Bake
