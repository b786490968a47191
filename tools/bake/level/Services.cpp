/*
 * Builds pipes, a cable tray and an air duct as props in a cell, with no collision. Pipes and
 * trays are laid out in a wall's own coordinates, with heights just below the storey's 3, and take
 * their supports from the places that Stations spreads along the wall. The duct is built around
 * its own axis and then moved by the placement.
 */
#include "bake/level/Services.h"

#include "bake/common/Noise.h"
#include "bake/common/Shapes.h"

namespace Quorvale::Bake {
namespace {

const Covering kGalvanised{"ironwork", {0.66F, 0.68F, 0.68F, 1}};

// Evenly spaced places along a wall, about `spacing` apart.
std::vector<float> Stations(const Wall& wall, float spacing) {
  const float length = wall.span[1] - wall.span[0];
  // Rounded down, so that places are not closer than asked, and at least one for a short wall. A
  // wall of 7 with a spacing of 2.4 gets 2 places, at 1.75 and 5.25 from its start.
  const int count = std::max(1, static_cast<int>(length / spacing));
  std::vector<float> stations(count);
  for (int i = 0; i < count; ++i) {
    stations[i] =
        wall.span[0] + length * (static_cast<float>(i) + 0.5F) / static_cast<float>(count);
  }
  return stations;
}

}  // namespace

void BuildPipes(const Wall& wall, Cell& cell) {
  struct Pipe {
    float height;
    float out;
    float radius;
    Color paint;
  };
  // Both undersides are at 2.77 (2.83 - 0.06 and 2.8 - 0.03), which is the top of the brackets
  // that carry them.
  const std::array pipes{Pipe{2.83F, 0.13F, 0.06F, {0.62F, 0.62F, 0.54F, 1}},
                         Pipe{2.8F, 0.29F, 0.03F, {0.56F, 0.22F, 0.17F, 1}}};
  const std::vector<float> brackets = Stations(wall, 2.4F);
  for (const Pipe& pipe : pipes) {
    const auto length = [&](float from, float to, float swell) {
      return Rod(wall.Point(from, pipe.height, pipe.out), wall.Point(to, pipe.height, pipe.out),
                 pipe.radius + swell);
    };
    Shape run = length(wall.span[0], wall.span[1], 0);
    // A collar, slightly thicker than the pipe and set past the bracket so that the two don't
    // meet.
    for (const float along : brackets) run.Add(length(along + 0.2F, along + 0.27F, 0.015F));
    cell.props.Add({"ironwork", pipe.paint}, run);
  }
  for (const float along : brackets) {
    cell.props.Add(kDarkIron,
                   Bar(wall.Block({along, along + 0.04F}, {2.745F, 2.77F}, {0, 0.36F}), 0));
  }
}

void BuildCableTray(const Wall& wall, Cell& cell) {
  constexpr float kHeight = 2.76F;
  for (const float out : {0.1F, 0.36F}) {
    cell.props.Add(kGalvanised,
                   Bar(wall.Block(wall.span, {kHeight, kHeight + 0.05F}, {out, out + 0.01F}), 0));
  }
  // Seeded by where the wall starts, so the cable follows from the plan. One more or one less roll
  // changes all that come after it.
  Dice dice(static_cast<int>(wall.span[0]));
  std::vector<Vec3> cable{wall.Point(wall.span[0], kHeight + 0.03F, 0.2F)};
  for (const float along : Stations(wall, 0.9F)) {
    cell.props.Add(
        kGalvanised,
        Bar(wall.Block({along, along + 0.04F}, {kHeight, kHeight + 0.012F}, {0, 0.36F}), 0));
    // About three in ten spans hang well below the tray.
    const float sag = dice.Roll() < 0.3F ? dice.Roll(0.2F, 0.55F) : 0.02F;
    cable.push_back(wall.Point(along, kHeight + 0.03F, dice.Roll(0.15F, 0.3F)));
    // The low point between two rungs. Rungs are at least 0.9 apart on a wall of that length or
    // more, so the last one has 0.45 of wall after it and the cable's end stays on the wall.
    cable.push_back(wall.Point(along + 0.4F, kHeight - sag, 0.22F));
  }
  cell.props.Add({"ironwork", {0.12F, 0.12F, 0.12F, 1}},
                 Tube(RoundCorners(cable, 0.2F, 2), 0.012F, 3));
}

void BuildDuct(const Mat4& placement, float length, Cell& cell) {
  // Half the airway's width and height. The duct runs from the mouth towards -Z.
  constexpr Vec2 kHalf{0.35F, 0.25F};
  // Four plates around the airway, between two depths behind the mouth.
  const auto sleeve = [&](float inner, float outer, float near, float far) {
    // `inner` and `outer` are offsets from the airway's sides, negative within it. The upper and
    // lower plates take the corners and the side plates fit between them.
    const Vec2 in = kHalf + inner;
    const Vec2 out = kHalf + outer;
    return Bar({{-out.x, in.y, -far}, {out.x, out.y, -near}}, 0)
        .Add(Bar({{-out.x, -out.y, -far}, {out.x, -in.y, -near}}, 0))
        .Add(Bar({{in.x, -in.y, -far}, {out.x, in.y, -near}}, 0))
        .Add(Bar({{-out.x, -in.y, -far}, {-in.x, in.y, -near}}, 0))
        .Transform(placement);
  };
  cell.props.Add(kGalvanised, sleeve(0, 0.01F, 0, length));
  // A dark lining, 0.002 clear of the metal so that their faces don't coincide. It starts 0.05
  // behind the mouth, which leaves a bare rim.
  cell.props.Add({"ironwork", {0.05F, 0.05F, 0.05F, 1}}, sleeve(-0.01F, -0.002F, 0.05F, length));
  // A flange at each whole unit from the mouth, with a hanger on either side: a length of 2.5 has
  // them at 0 and 1.
  for (int joint = 0; joint < static_cast<int>(length); ++joint) {
    const auto depth = static_cast<float>(joint);
    cell.props.Add(kGalvanised, sleeve(0.01F, 0.04F, depth, depth + 0.04F));
    for (const float x : {-kHalf.x, kHalf.x}) {
      cell.props.Add(kDarkIron,
                     Rod({x, kHalf.y, -depth - 0.1F}, {x, kHalf.y + 0.2F, -depth - 0.1F}, 0.01F, 4)
                         .Transform(placement));
    }
  }
}

}  // namespace Quorvale::Bake
