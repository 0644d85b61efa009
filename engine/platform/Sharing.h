#pragma once
#include <string>

namespace engine {

// What the game hands to the system's share sheet: a picture, a line of text and the sheet's title.
struct ShareRequest {
    std::string imagePath;
    std::string mimeType;
    std::string text;
    std::string title;
};

// The phone's "send to another app" service.
class Sharing {
public:
    virtual ~Sharing() = default;
    // Hands the request over; an empty answer means it went, otherwise it says why not.
    virtual std::string Share(const ShareRequest& request) = 0;
    // Where a shared picture stays on this device when no share sheet comes up to show where it went;
    // empty where the system answers the player itself.
    virtual std::string KeptAt() const { return ""; }
};

}  // namespace engine
