// How far the player has come, as the preferences keep it between runs.
#pragma once

#include <string_view>

namespace Quorvale::SavedProgress {

inline constexpr std::string_view kCheckpointKey = "Saved Checkpoint";
inline constexpr std::string_view kNewGame = "new game";

// The next play starts from the beginning.
void Reset();

}  // namespace Quorvale::SavedProgress
