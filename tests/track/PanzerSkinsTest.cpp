#include "track/PanzerSkins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#ifdef BRASTELMOOR_HAVE_SDL
#include <SDL.h>
#include <SDL_image.h>
#endif

#include "board/BoardLayout.h"
#include "board/ItemDropHandler.h"
#include "scenes/GameData.h"
#include "tests/TestNames.h"

namespace {
using game::PanzerSkins;

constexpr const char* Level = R"({"spriteIdle1": "a.svg", "spriteIdle2": "b.svg", "spriteChange": "c.svg",
    "spritePanzer": "d.svg", "costPerLap": {"mainPart": 5, "powerPart": 0},
    "costPanzer": {"mainPart": 100, "powerPart": 0}, "speed": 120})";

std::string Table(const std::string& level) {
    return std::string(R"({"levels": [)") + Level + "," + level + "]}";
}

struct BadTable {
    const char* name;
    std::string text;
    const char* entry;
    const char* fault;
};
class BadUnits : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadUnits, NameTheFileTheEntryAndTheFault) {
    try {
        PanzerSkins::ReadTable(engine::DataFile::Parse("data/units.json", GetParam().text));
        FAIL() << "accepted";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.File(), "data/units.json");
        EXPECT_NE(e.Entry().find(GetParam().entry), std::string::npos) << e.what();
        EXPECT_NE(e.Fault().find(GetParam().fault), std::string::npos) << e.what();
    }
}
INSTANTIATE_TEST_SUITE_P(
    Tables, BadUnits,
    ::testing::Values(
        BadTable{"NoLevels", R"({"levels": []})", "levels", "no levels"},
        BadTable{"MissingSprite", Table(R"({"spriteIdle1": "a.svg"})"), "/levels/1", "spriteIdle2"},
        BadTable{"NegativeSpeed", Table(std::string(Level).replace(std::string(Level).find("120"), 3, "-1")),
                 "/levels/1/speed", "negative"},
        BadTable{"FreeLap", Table(std::string(Level).replace(std::string(Level).find("5,"), 1, "0")),
                 "/levels/1/costPerLap", "positive"}),
    testnames::ByName{});

// The real table: every level reachable, prices and incomes rising, and the income per second the
// game shows within a fifth of what the unit earns on the suggested route.
class RealUnits : public ::testing::Test {
protected:
    std::vector<game::panzerSpecifications> table = PanzerSkins::LoadTable(game::DataFolder());
    // The suggested route: 12.2 units of straights at speed × 0.035 per second, four quarter turns at
    // speed degrees per second.
    static double LapSeconds(float speed) { return 12.2 / (speed * 0.035) + 4 * 90.0 / speed; }
    static double Value(const game::Number& n) { return n.mainPart * std::pow(10.0, n.powerPart); }
};

TEST_F(RealUnits, ThirtyLevelsGrowingInIncomeAndPrice) {
    ASSERT_EQ(table.size(), 30u);
    for (size_t k = 1; k < table.size(); ++k) {
        EXPECT_GT(Value(table[k].costPerLap), 2 * Value(table[k - 1].costPerLap)) << k;
        EXPECT_GT(Value(table[k].costPanzer), Value(table[k - 1].costPanzer)) << k;
        EXPECT_GE(table[k].speed, table[k - 1].speed) << k;
    }
}

TEST_F(RealUnits, ShownIncomeAgreesWithTheTrackWithinAFifth) {
    for (size_t k = 0; k < table.size(); ++k) {
        const double shown = Value(table[k].costPerLap) * 22.26 / table[k].speed;
        const double earned = Value(table[k].costPerLap) / LapSeconds(table[k].speed);
        EXPECT_NEAR(shown / earned, 1.0, 0.2) << "level " << k + 1;
    }
}

TEST_F(RealUnits, TheGaragesTopLevelLetsEveryLevelBeReached) {
    constexpr int GarageTopLevel = 7;
    const int lastMergeable = static_cast<int>(table.size()) - 2;
    EXPECT_LT(lastMergeable, game::ItemDropHandler::MergeLimit(GarageTopLevel));
    EXPECT_GE(lastMergeable, game::ItemDropHandler::MergeLimit(GarageTopLevel - 1));
}

#ifdef BRASTELMOOR_HAVE_SDL
// Each level's resting picture at its size on the board of the default 540x960 window, over the
// cell's colour, as the game's rasteriser draws it.
class UnitLooks : public RealUnits {
protected:
    static constexpr int BoardSide = 80;
    // A pixel only counts as changed when nothing of nearly its colour lies within this many pixels
    // in the other picture: a feature that merely moved by a pixel or two is not a new look.
    static constexpr int Slack = 1;
    static constexpr int ColourTolerance = 48;
    // New pixels between two neighbouring levels: a part about seven pixels square on the board.
    static constexpr int MinNewPixels = 48;

    struct Rgb {
        int r, g, b;
    };
    using Picture = std::vector<Rgb>;
    std::vector<Picture> pictures;

    void SetUp() override {
        for (const auto& record : table) {
            const std::string file =
                std::string(BRASTELMOOR_SOURCE_DIR) + "/assets/" + record.spriteIdle1->Path();
            SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
            ASSERT_NE(rw, nullptr) << record.spriteIdle1->Path();
            SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, BoardSide, BoardSide);
            SDL_RWclose(rw);
            ASSERT_NE(drawn, nullptr) << IMG_GetError();
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(drawn);
            ASSERT_NE(rgba, nullptr);
            ASSERT_EQ(rgba->w, BoardSide);
            Picture picture;
            for (int y = 0; y < BoardSide; ++y)
                for (int x = 0; x < BoardSide; ++x) {
                    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
                    const double a = p[3] / 255.0;
                    auto over = [&](int c, int cell) { return static_cast<int>(c * a + cell * (1 - a)); };
                    picture.push_back({over(p[0], 0xFF), over(p[1], 0xF6), over(p[2], 0xDD)});
                }
            SDL_FreeSurface(rgba);
            pictures.push_back(std::move(picture));
        }
    }

    // Pixels of a with no pixel of nearly the same colour near them in b.
    static int Unmatched(const Picture& a, const Picture& b) {
        int count = 0;
        for (int y = 0; y < BoardSide; ++y)
            for (int x = 0; x < BoardSide; ++x) {
                const Rgb& p = a[y * BoardSide + x];
                bool matched = false;
                for (int dy = -Slack; dy <= Slack && !matched; ++dy)
                    for (int dx = -Slack; dx <= Slack && !matched; ++dx) {
                        const int u = std::clamp(x + dx, 0, BoardSide - 1),
                                  v = std::clamp(y + dy, 0, BoardSide - 1);
                        const Rgb& q = b[v * BoardSide + u];
                        matched = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) <=
                                  ColourTolerance;
                    }
                if (!matched) ++count;
            }
        return count;
    }
};

TEST_F(UnitLooks, EveryLevelLooksNewBesideTheLevelBelow) {
    ASSERT_EQ(pictures.size(), table.size());
    for (size_t k = 1; k < pictures.size(); ++k)
        EXPECT_GE(std::max(Unmatched(pictures[k], pictures[k - 1]), Unmatched(pictures[k - 1], pictures[k])),
                  MinNewPixels)
            << "levels " << k << " and " << k + 1 << " look alike on the board";
}
#endif

}  // namespace
