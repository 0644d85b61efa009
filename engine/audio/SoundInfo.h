#pragma once
#include <string>

namespace engine {

// Reads a sound file's container, WAV or Ogg, far enough to know that it holds all it announces:
// a copy cut short or garbled is found before the window opens, not heard as silence in play.
class SoundInfo {
public:
    // Why the file can't be decoded as a WAV or Ogg sound, or empty when it can.
    static std::string Check(const std::string& fullPath);
};

}  // namespace engine
