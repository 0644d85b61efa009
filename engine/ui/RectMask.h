#pragma once
#include "engine/core/Component.h"

namespace engine {

// Cuts what the object's descendants draw, and where they take pointer hits, to its rectangle
// (a scrolling list's viewport, for one).
class RectMask : public Component {};

}  // namespace engine
