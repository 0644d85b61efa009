#pragma once

namespace game {

inline constexpr int ExitOk = 0;
// A frame, or the game itself, could not be saved.
inline constexpr int ExitFailed = 1;
// Bad arguments, data folder, store, display or assets, or the save is in use: nothing was run.
inline constexpr int ExitBadSetup = 2;

}  // namespace game
