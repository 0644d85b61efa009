/*
 * Builds small board texts from nested string helpers, parts into rows and rows into a board, and
 * feeds them to BoardLayout::Read. Each broken text must be refused with a DataError that names
 * the file, the entry and the fault. The last test loads the board from the game's data folder
 * instead and checks its shape and its slot ids.
 */
#include "board/BoardLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes/GameData.h"
#include "tests/TestNames.h"

namespace {
using game::BoardLayout;

constexpr const char* Part = R"({"slots": [{"slotId": 0, "x": 0}]})";
constexpr const char* EmptyPart = R"({"slots": []})";

std::string Row(int index, const std::string& parts) {
    return R"({"layerIndex": )" + std::to_string(index) + R"(, "defaultState": 1, "y": 0, "parts": [)" +
           parts + "]}";
}
std::string Board(const std::string& rows, const std::string& openings = "") {
    return R"({"boxSpawnInterval": 15, "layers": [)" + rows + R"(], "layerOpenings": [)" + openings + "]}";
}
// Slot 0 sits in the first part, so two rows built from this text clash on that id.
const std::string ThreeParts = std::string(Part) + "," + EmptyPart + "," + EmptyPart;
// Holds no slot id, so a second row made of it can repeat a row index without also repeating a
// slot.
const std::string ThreeEmpty = std::string(EmptyPart) + "," + EmptyPart + "," + EmptyPart;

struct BadBoard {
    const char* name;
    std::string text;
    const char* entry;
    const char* fault;
};
class BadBoards : public ::testing::TestWithParam<BadBoard> {};

TEST_P(BadBoards, NameTheFileTheEntryAndTheFault) {
    try {
        BoardLayout::Read(engine::DataFile::Parse("data/board.json", GetParam().text));
        // Reached only when Read throws nothing; an exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "accepted";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.File(), "data/board.json");
        // Entry and fault are matched as substrings, so the message may say more than the table
        // does.
        EXPECT_NE(e.Entry().find(GetParam().entry), std::string::npos) << e.what();
        EXPECT_NE(e.Fault().find(GetParam().fault), std::string::npos) << e.what();
    }
}
INSTANTIATE_TEST_SUITE_P(
    Boards, BadBoards,
    ::testing::Values(BadBoard{"SlotUsedTwice", Board(Row(0, ThreeParts) + "," + Row(1, ThreeParts)),
                               "/layers/1/parts/0/slots/0", "used twice"},
                      BadBoard{"TwoPartsInARow", Board(Row(0, std::string(Part) + "," + EmptyPart)),
                               "/layers/0/parts", "three"},
                      BadBoard{"OpeningOfAMissingRow",
                               Board(Row(0, ThreeParts), R"({"layer": 1, "state": 3})"),
                               "/layerOpenings/0/layer", "no row 1"},
                      BadBoard{"OpeningStateOutOfRange",
                               Board(Row(0, ThreeParts), R"({"layer": 0, "state": 4})"),
                               "/layerOpenings/0/state", "1, 2 or 3"},
                      BadBoard{"RowIndexTwice", Board(Row(0, ThreeParts) + "," + Row(0, ThreeEmpty)),
                               "/layers/1/layerIndex", "twice"}),
    testnames::ByName{});

TEST(RealBoard, FourRowsOfTwoOneAndTwoSlotsWithUniqueIds) {
    const BoardLayout board = BoardLayout::Load(game::DataFolder());
    ASSERT_EQ(board.layers.size(), 4u);
    std::set<int> ids;
    for (const auto& layer : board.layers) {
        // Has to be an ASSERT, because the next lines index parts 0 to 2.
        ASSERT_EQ(layer.parts.size(), 3u);
        EXPECT_EQ(layer.parts[0].slots.size(), 2u);
        EXPECT_EQ(layer.parts[1].slots.size(), 1u);
        EXPECT_EQ(layer.parts[2].slots.size(), 2u);
        for (const auto& part : layer.parts)
            for (const auto& slot : part.slots) ids.insert(slot.slotId);
    }
    // Four rows of 2 + 1 + 2 slots make 20; the set drops repeats, so a shared id would give a
    // smaller count.
    EXPECT_EQ(ids.size(), 20u);
}

}  // namespace
