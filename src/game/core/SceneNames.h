// The two scenes between which the game moves.
#pragma once

namespace Quorvale {

inline constexpr const char* kHomeScene = "HomeScene";
inline constexpr const char* kPlayScene = "PlayScene";

}  // namespace Quorvale
