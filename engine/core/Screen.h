#pragma once

namespace engine {

// The game is laid out for one portrait reference screen; backends scale it to the window.
struct Screen {
    static constexpr float Width = 1080.0f;
    static constexpr float Height = 1920.0f;
};

}  // namespace engine
