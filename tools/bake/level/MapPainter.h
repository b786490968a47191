// Draws a plan's floors for the in-game map: +z runs to the right and +x down.
#pragma once

namespace Quorvale::Bake {

class Output;
struct Plan;

// Writes textures/maps/NAME-0.png for the first floor of the plan, and so on, and the names of its
// rooms on a layer of their own in NAME-0-names.png.
void PaintMaps(const Plan& plan, const Output& output);

}  // namespace Quorvale::Bake
