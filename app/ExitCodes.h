#pragma once

namespace game {

inline constexpr int ExitOk = 0;
// A frame could not be saved as asked.
inline constexpr int ExitFailed = 1;
// Bad arguments, data folder, store, display or assets: nothing was run.
inline constexpr int ExitBadSetup = 2;

}  // namespace game
