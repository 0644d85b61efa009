#pragma once
#include <memory>
#include <string>

namespace engine {

// A sound file (WAV or OGG) under the asset folder. The device decodes it on first play.
class AudioClip {
public:
    // One shared clip per path; the path is recorded for the check before the window opens.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    const std::string& Path() const { return path; }
    const std::string& FullPath() const { return fullPath; }

    explicit AudioClip(std::string path);

private:
    std::string path;
    std::string fullPath;
};

}  // namespace engine
