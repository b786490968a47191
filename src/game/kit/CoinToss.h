// An even chance.
#pragma once

#include "engine/scene/Time.h"

namespace Quorvale {

inline bool CoinToss() { return Random::Range(0, 2) == 1; }

}  // namespace Quorvale
