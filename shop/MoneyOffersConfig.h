#pragma once
#include <string>
#include <vector>

#include "core/LocElement.h"
#include "engine/storage/DataFile.h"

namespace game {

// The designer's offers of the money screen, in the order the screen shows them.
struct MoneyOffersConfig {
    static inline const char* const FileName = "money_offers.json";
    // As many cards as the screen has room for.
    static constexpr size_t MaxOffers = 6;

    struct Offer {
        int countHours = 0;
        int cost = 0;
        // Key of the text table that names the hours on the card.
        std::string caption;
    };
    std::vector<Offer> offers;

    // Faults throw engine::DataError naming the file, the offer and the field; a caption must be a
    // key of the text table.
    static MoneyOffersConfig Load(const std::string& dataFolder, const std::vector<LocElement>& texts);
    static MoneyOffersConfig Read(const engine::DataFile& file, const std::vector<LocElement>& texts);
};

}  // namespace game
