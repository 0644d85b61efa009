#pragma once
#include <string>

#include "tools/balance/Milestones.h"

namespace balance {

// Player level, best unit and garage level against real days, as an SVG picture.
bool WritePlot(const std::string& path, const Milestones& milestones, int days, const std::string& title);

}  // namespace balance
