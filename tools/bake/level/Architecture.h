// Builds the bare room: floor, ceiling, walls and their mouldings, frames, windows and stairs.
#pragma once

#include "bake/level/Cell.h"

namespace Quorvale::Bake {

// `gaps` are the ceiling panels that have fallen out.
void BuildRoom(const Plan& plan, int roomIndex, std::span<const Vec2> gaps, Cell& cell);

// One room's half of an opening.
void BuildOpening(const Opening& opening, const Room& room, Side side, Cell& cell);

// Reveal, sill, sash and a pane of the material `glass`.
void BuildWindow(const Wall& wall, const Bounds& hole, const std::string& glass,
                 const Finish& finish, Cell& cell);

// The frame of a door that leads nowhere.
void BuildBlindDoorway(const Room& room, const Wall& wall, float along, Cell& cell);

// A square pillar, finished like the room's walls.
void BuildColumn(const Room& room, Vec2 at, Cell& cell);

// Two flights with a half landing between them, filling the room.
void BuildStairs(const Room& room, const Stairs& stairs, Cell& cell);

}  // namespace Quorvale::Bake
