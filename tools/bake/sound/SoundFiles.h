// Reading recordings and writing finished clips. Failures throw ContentError.
#pragma once

#include <string>

#include "bake/sound/Signal.h"

namespace Quorvale::Bake {

// As one channel, at our sample rate.
Signal ReadSound(const std::string& path);

// Ogg Vorbis. The same sound always gives the same bytes.
void WriteSound(const std::string& path, const std::vector<Signal>& channels);

}  // namespace Quorvale::Bake
