#pragma once

namespace game {

// Which graphic of its own object a button's child effect recolours.
enum class ButtonEffectTarget { Image = 0, Text = 1 };

}  // namespace game
