// What is done to a frame after it is shot: focus, exposure, titles, and the wear of an old print.
#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/base/Data.h"

namespace Quorvale::Bake {

// `time` counts from the start of the shot; `number` is the frame's in the whole film.
Bitmap Develop(Bitmap frame, const Data& shot, float time, int number, bool worn);

}  // namespace Quorvale::Bake
