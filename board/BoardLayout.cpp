/*
 * Turns the board's data file into a BoardLayout and reports a broken rule on the field that
 * breaks it. Read checks the root fields, then gives the rows one by one to a single LayoutReader,
 * which goes down through parts to slots. The openings are read last, because each is checked
 * against the number of rows already in the layout.
 */
#include "board/BoardLayout.h"

#include <map>
#include <set>

#include "core/DataChecks.h"

namespace game {
namespace {
// Far beyond the designer's rows and slots; the numbers end stored keys.
constexpr int MaxLayerIndex = 99;
constexpr int MaxSlotId = 999;
// Longer than this the free box would hardly ever come.
constexpr double MaxBoxSpawnSeconds = 600;

int ReadState(const engine::DataEntry& entry, const std::string& field) {
    const int state = entry.Int(field);
    if (state < BoardLayout::LowestState || state > BoardLayout::HighestState)
        entry.Field(field).Fail("a row state is 1, 2 or 3");
    return state;
}

// A row's height or a slot's place across it, on the screen.
float ReadCoordinate(const engine::DataEntry& entry, const char* field, float halfExtent) {
    // Coordinates count from the middle of the screen: a half extent of 5 allows -5 to 5.
    return FloatBetween(entry, field, -halfExtent, halfExtent);
}

// Remembers the row indices and slot ids met so far, so one reader has to read the whole file.
// With a new reader per row, a slot id repeated in another row would go unnoticed.
class LayoutReader {
public:
    BoardLayout::Layer ReadLayer(const engine::DataEntry& item) {
        item.RefuseUnknownFields({"layerIndex", "defaultState", "y", "parts"});
        BoardLayout::Layer layer;
        layer.layerIndex = Between(item, "layerIndex", 0, MaxLayerIndex);
        if (!layerIndices.insert(layer.layerIndex).second)
            item.Field("layerIndex").Fail("row index used twice");
        layer.defaultState = ReadState(item, "defaultState");
        layer.y = ReadCoordinate(item, "y", ScreenHalfSize().y);
        const std::vector<engine::DataEntry> parts = item.Items("parts");
        if (parts.size() != BoardLayout::PartsPerLayer)
            item.Field("parts").Fail("a row has exactly three parts");
        for (const engine::DataEntry& part : parts) layer.parts.push_back(ReadPart(part));
        return layer;
    }

private:
    BoardLayout::Part ReadPart(const engine::DataEntry& item) {
        item.RefuseUnknownFields({"slots"});
        BoardLayout::Part part;
        for (const engine::DataEntry& slot : item.Items("slots")) part.slots.push_back(ReadSlot(slot));
        return part;
    }

    BoardLayout::Slot ReadSlot(const engine::DataEntry& item) {
        item.RefuseUnknownFields({"slotId", "x"});
        BoardLayout::Slot slot;
        slot.slotId = item.Int("slotId");
        // AtMost is given only the upper limit, so the lower one is tested here.
        if (slot.slotId < 0) item.Field("slotId").Fail("a slot id can't be negative");
        AtMost(item, "slotId", slot.slotId, MaxSlotId);
        // On a clash emplace keeps the entry already there, so first leads to the path of the slot
        // that took the id earlier, which the message quotes.
        auto [first, isNew] = slotPlaces.emplace(slot.slotId, item.Path());
        if (!isNew)
            item.Field("slotId").Fail("slot id " + std::to_string(slot.slotId) + " used twice (first at " +
                                      first->second + ")");
        slot.x = ReadCoordinate(item, "x", ScreenHalfSize().x);
        return slot;
    }

    std::set<int> layerIndices;
    std::map<int, std::string> slotPlaces;
};

openPerLevel ReadOpening(const engine::DataEntry& item, size_t layerCount) {
    item.RefuseUnknownFields({"layer", "state"});
    openPerLevel opening;
    opening.layer = item.Int("layer");
    // The number is a position in the list of rows, not a row's layerIndex: with five rows, 0 to 4
    // pass and 5 is refused.
    if (opening.layer < 0 || static_cast<size_t>(opening.layer) >= layerCount)
        item.Field("layer").Fail("no row " + std::to_string(opening.layer));
    opening.state = ReadState(item, "state");
    return opening;
}
}  // namespace

BoardLayout BoardLayout::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

BoardLayout BoardLayout::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"boxSpawnInterval", "layers", "layerOpenings"});
    BoardLayout layout;
    const double interval = root.Double("boxSpawnInterval");
    // Written as a negation so that NaN, for which any such comparison is false, is refused along
    // with zero and negative numbers.
    if (!(interval > 0)) root.Field("boxSpawnInterval").Fail("the interval must be positive");
    layout.boxSpawnInterval =
        static_cast<float>(AtMost(root, "boxSpawnInterval", interval, MaxBoxSpawnSeconds));
    LayoutReader reader;
    for (const engine::DataEntry& item : root.Items("layers"))
        layout.layers.push_back(reader.ReadLayer(item));
    for (const engine::DataEntry& item : root.Items("layerOpenings"))
        layout.layerOpenings.push_back(ReadOpening(item, layout.layers.size()));
    return layout;
}

}  // namespace game
