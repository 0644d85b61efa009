#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "boosters/BoostWindowsConfig.h"
#include "boosters/WheelConfig.h"
#include "buildings/AchievementsConfig.h"
#include "buildings/BuildingsConfig.h"
#include "buildings/MissionsConfig.h"
#include "core/LocElement.h"
#include "engine/math/Color.h"
#include "engine/storage/DataFile.h"
#include "services/AdvertsConfig.h"
#include "shop/MoneyOffersConfig.h"
#include "shop/ShopConfig.h"
#include "track/EconomyConfig.h"
#include "track/OfflineIncomeConfig.h"
#include "track/PanzerSkins.h"
#include "track/RouteConfig.h"

namespace game {

// The start menu's designer data.
struct StartConfig {
    std::string gameSceneName;
    std::string link;
    std::string infoLink;
    // Seconds of game time the loading bar takes to fill.
    float loadingDuration = 0;
};

// The designer's interface colours: the button tints and the settings toggles' texts.
struct ColorsConfig {
    engine::Color moneyButtonColor;
    engine::Color adButtonColor;
    engine::Color premiumButtonColor;
    engine::Color lockedButtonColor;
    engine::Color disabledButtonColor;
    engine::Color tabOpenColor;
    engine::Color headerOnColor;
    engine::Color headerOffColor;
    engine::Color stateOnColor;
    engine::Color stateOffColor;
};

// The web pages of the settings screen.
struct LinksConfig {
    std::string socialLinkA;
    std::string socialLinkB;
    bool linkButtonEnabled = true;
    std::string link;
    std::string infoLink;
    // The game's store page (the rating prompt) and the privacy policy (the first-start notice).
    std::string storeUrl;
    std::string policyUrl;
};

// The checked colour and link tables; faults throw engine::DataError.
ColorsConfig ReadColors(const engine::DataFile& file);
LinksConfig ReadLinks(const engine::DataFile& file);

// Every designer table, read and checked once at start. A table the game cannot trust throws
// engine::DataError naming the file, the entry and the fault.
struct GameData {
    std::vector<LocElement> texts;
    StartConfig start;
    std::vector<panzerSpecifications> units;
    BoardLayout board;
    ColorsConfig colors;
    LinksConfig links;
    EconomyConfig economy;
    OfflineIncomeConfig offline;
    RouteConfig route;
    BuildingsConfig buildings;
    ShopConfig shop;
    MoneyOffersConfig moneyOffers;
    WheelConfig wheel;
    MissionsConfig missions;
    AchievementsConfig achievements;
    AdvertsConfig adverts;
    BoostWindowsConfig boosts;

    static std::shared_ptr<const GameData> Load(const std::string& folder);
};

// The data folder: $BRASTELMOOR_DATA when set, else data/ of the source tree.
std::string DataFolder();
inline constexpr const char* DataFolderVariable = "BRASTELMOOR_DATA";

}  // namespace game
