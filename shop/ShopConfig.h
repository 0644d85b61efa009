#pragma once
#include <string>
#include <vector>

#include "engine/storage/DataFile.h"
#include "shop/Improvement.h"

namespace game {

// The designer's two upgrade ladders of the shop's improvements tab.
struct ShopConfig {
    static inline const char* const FileName = "shop.json";
    // A discount of the whole price would give units away.
    static constexpr int MaxDiscountPercent = 90;
    static constexpr int MaxIncomePercent = 1000;
    // The largest fractions a bought step stores, worked out as the purchase does.
    static constexpr float MaxDiscount = static_cast<float>(MaxDiscountPercent) / 100.0f;
    static constexpr float MaxIncomeScale = static_cast<float>(MaxIncomePercent) / 100.0f;

    std::vector<Improvement> incomeLevels;
    std::vector<Improvement> discountLevels;

    // Faults throw engine::DataError naming the file and the field.
    static ShopConfig Load(const std::string& dataFolder);
    static ShopConfig Read(const engine::DataFile& file);
};

}  // namespace game
