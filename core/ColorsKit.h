#pragma once
#include "core/Singleton.h"
#include "engine/math/Color.h"

namespace game {

// The designer's button tints: whether a buy, advert or premium button can be used right now.
class ColorsKit : public Singleton<ColorsKit> {
public:
    engine::Color moneyButtonColor;
    engine::Color adButtonColor;
    engine::Color premiumButtonColor;
    engine::Color lockedButtonColor;
    engine::Color disabledButtonColor;
    engine::Color tabOpenColor;
};

}  // namespace game
