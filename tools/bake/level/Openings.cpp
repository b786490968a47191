/*
 * Builds what fills a hole in a wall: windows with glass, sash and sill, and the lining, frame and
 * threshold of doorways. BuildOpening works for one room at a time, seeing the hole from that
 * room's side, and BuildWindow also serves walls seen from outdoors. Positions are given along the
 * wall, up it and out from its face, where negative values go into the wall.
 */
#include "bake/level/Architecture.h"

namespace Quorvale::Bake {
namespace {

constexpr float kWindowDepth = 0.16F;
constexpr float kFrameWidth = 0.09F;

const Covering kSashPaint{"wall-gloss", {0.66F, 0.66F, 0.6F, 1}};
const Covering kLiftSteel{"ironwork", {0.6F, 0.62F, 0.62F, 1}};

// The two sides and the top of the hole.
Shape Reveal(const Wall& wall, Vec2 along, Vec2 height, float depth) {
  // Each block is flat in one direction, and its face looks into the hole. The bottom is left open
  // for the sill or threshold to close.
  const Vec2 out{-depth, 0};
  return Face(wall.Block(Vec2(along[0]), height, out), wall.direction)
      .Add(Face(wall.Block(Vec2(along[1]), height, out), -wall.direction))
      .Add(Face(wall.Block(along, Vec2(height[1]), out), -kUp));
}

Shape Architrave(const Wall& wall, Vec2 along, Vec2 height) {
  const Vec2 out{-0.01F, 0.035F};
  const float lip = 0.002F;  // Keeps the frame's inner side off the plane of the reveal.
  const Vec2 outer = along + Vec2(-kFrameWidth, kFrameWidth);
  // The top bar spans both uprights and stands 0.002 further out than they do, 0.037 against
  // 0.035, so that the fronts do not share a plane where the bars overlap.
  return Bar(wall.Block({outer[0], along[0] + lip}, height, out))
      .Add(Bar(wall.Block({along[1] - lip, outer[1]}, height, out)))
      .Add(Bar(wall.Block(outer, height[1] + Vec2(-lip, kFrameWidth), out + Vec2(0, lip))));
}

// Six panes in a painted frame.
Shape Sash(const Wall& wall, Vec2 along, Vec2 height) {
  const Vec2 out{-kWindowDepth - 0.01F, -kWindowDepth + 0.04F};
  const Vec2 thickness{-0.025F, 0.025F};
  Shape sash;
  // Three uprights and four rails enclose two columns of three panes. The rails sit 0.005 further
  // back, which keeps their faces off the planes of the uprights where they cross.
  for (const float t : {0.02F, 0.5F, 0.98F}) {
    sash.Add(Bar(wall.Block(Lerp(along[0], along[1], t) + thickness, height, out), 0));
  }
  for (const float t : {0.015F, 0.36F, 0.7F, 0.985F}) {
    sash.Add(Bar(wall.Block(along, Lerp(height[0], height[1], t) + thickness, out - 0.005F), 0));
  }
  return sash;
}

void AddBars(const Wall& wall, Vec2 along, Vec2 height, Cell& cell) {
  // The wider space in the middle, from 0.32 to 0.68, leaves the sash's central upright clear.
  for (const float t : {0.14F, 0.32F, 0.68F, 0.86F}) {
    const float bar = Lerp(along[0], along[1], t);
    cell.props.Add(kDarkIron, Rod(wall.Point(bar, height[0], -0.06F),
                                  wall.Point(bar, height[1], -0.06F), 0.009F, 4));
  }
}

// The soft light of the whole sky, and a beam that lays the window's shape on the floor.
void AddNightLight(const Vec3& window, const Wall& wall, Cell& cell) {
  constexpr Color kNight{0.56F, 0.7F, 1, 1};
  constexpr float kBeamLength = 4;
  // Points into the room, downwards and a little sideways. The beam's lamp is set back along it,
  // about 3 behind the window and 2.5 above, so its light comes in through the hole. Of its range
  // of 13, 9 is left beyond the window.
  const Vec3 slant = Normalized(wall.inward - kUp * 0.85F + wall.direction * 0.3F);
  cell.lamps.push_back({.position = window + wall.inward * 0.15F + kUp * 0.2F,
                        .color = kNight,
                        .intensity = 1.2F,
                        .range = 7,
                        .direction = Normalized(wall.inward - kUp * 0.4F),
                        .angle = 140,
                        .circuit = "sky"});
  cell.lamps.push_back({.position = window - slant * kBeamLength,
                        .color = kNight,
                        .intensity = 42,
                        .range = 13,
                        .size = 0.04F,
                        .direction = slant,
                        .angle = 40,
                        .circuit = "sky"});
}

}  // namespace

void BuildWindow(const Wall& wall, const Bounds& hole, const std::string& glass,
                 const Finish& finish, Cell& cell) {
  const Vec2 along = wall.AlongRange(hole);
  const Vec2 height = wall.HeightRange(hole);
  cell.shell.Add({glass}, Face(wall.Block(along, height, Vec2(-kWindowDepth)), wall.inward));
  // The collision face spans the whole hole, so neither the sash nor the sill needs any of its
  // own.
  cell.collision.Add(Face(wall.Block(along, height), wall.inward));
  cell.shell.Add(finish.wall, Reveal(wall, along, height, kWindowDepth));
  cell.props.Add(kSashPaint, Sash(wall, along, height));
  cell.props.Add(kSashPaint,
                 Bar(wall.Block(along + Vec2(-0.06F, 0.06F), height[0] + Vec2(-0.04F, 0.005F),
                                {-kWindowDepth, 0.06F})));
}

// Only a frame on an unbroken wall, 1.1 wide and 2.2 high: no hole is cut and no collision is
// added.
void BuildBlindDoorway(const Room& room, const Wall& wall, float along, Cell& cell) {
  cell.props.Add(room.finish.trim, Architrave(wall, along + Vec2(-0.55F, 0.55F), {0, 2.2F}));
}

void BuildOpening(const Opening& opening, const Room& room, Side side, Cell& cell) {
  const Wall wall = room.WallOn(side);
  const Vec2 along = wall.AlongRange(opening.hole);
  const Vec2 height = wall.HeightRange(opening.hole);
  if (opening.kind == Opening::Kind::Window) {
    BuildWindow(wall, opening.hole, "window-night", room.finish, cell);
    AddBars(wall, along, height, cell);
    AddNightLight(opening.hole.Center() + wall.inward * kHalfWall, wall, cell);
    return;
  }
  // A lift's doors slide on the shaft's side of the wall, so the landing builds the whole opening.
  if (room.finish.pit > 0) return;
  const bool isLift = opening.kind == Opening::Kind::Lift;
  // An ordinary doorway is lined to the middle of the wall from here, leaving the other half to
  // the room on the far side.
  const float depth = isLift ? 2 * kHalfWall : kHalfWall;
  const Covering& trim = isLift ? kLiftSteel : room.finish.trim;
  cell.AddSolid(trim, Reveal(wall, along, height, depth));
  cell.props.Add(trim, Architrave(wall, along, height));

  // The room's own floor ends in the middle of the wall, and does not serve the head of a stair.
  const Vec2 threshold{-depth, height[0] > 0 ? 0 : -kHalfWall};
  // At floor level an ordinary threshold runs from -kHalfWall to -kHalfWall and so has no width; a
  // lift's covers the far half of the wall. Where the hole starts higher, the strip comes forward
  // to the wall's face.
  cell.AddSolid(isLift ? trim : room.finish.floor,
                Face(wall.Block(along, Vec2(height[0]), threshold), kUp));
}

}  // namespace Quorvale::Bake
