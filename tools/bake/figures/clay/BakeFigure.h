#pragma once

#include <string>

#include "bake/figures/clay/Figure.h"
#include "bake/jobs/Job.h"

namespace Quorvale::Bake {

// Writes the model, textures and materials of a figure under a name such as "figures/doctor".
void BakeFigure(const Figure& figure, const std::string& name, const Output& output);

}  // namespace Quorvale::Bake
