#pragma once
#include <string>

namespace engine {

// The natural size of an SVG or PNG file, read from its header without decoding the picture, so
// that the headless backend knows how big every sprite is.
struct ImageInfo {
    int width = 0;
    int height = 0;
    bool vector = false;
    // Why the size could not be read, or empty.
    std::string error;

    bool Ok() const { return error.empty(); }
    static ImageInfo Read(const std::string& fullPath);
};

}  // namespace engine
