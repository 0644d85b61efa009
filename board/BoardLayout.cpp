#include "board/BoardLayout.h"

#include <cmath>
#include <map>
#include <set>

namespace game {
namespace {
int ReadState(const engine::DataEntry& entry, const std::string& field) {
    const int state = entry.Int(field);
    if (state < BoardLayout::LowestState || state > BoardLayout::HighestState)
        entry.Field(field).Fail("a row state is 1, 2 or 3");
    return state;
}

float ReadCoordinate(const engine::DataEntry& entry, const std::string& field) {
    const double value = entry.Double(field);
    if (!std::isfinite(value)) entry.Field(field).Fail("not a position");
    return static_cast<float>(value);
}

class LayoutReader {
public:
    BoardLayout::Layer ReadLayer(const engine::DataEntry& item) {
        BoardLayout::Layer layer;
        layer.layerIndex = item.Int("layerIndex");
        if (!layerIndices.insert(layer.layerIndex).second)
            item.Field("layerIndex").Fail("row index used twice");
        layer.defaultState = ReadState(item, "defaultState");
        layer.y = ReadCoordinate(item, "y");
        const std::vector<engine::DataEntry> parts = item.Items("parts");
        if (parts.size() != BoardLayout::PartsPerLayer)
            item.Field("parts").Fail("a row has exactly three parts");
        for (const engine::DataEntry& part : parts) layer.parts.push_back(ReadPart(part));
        return layer;
    }

private:
    BoardLayout::Part ReadPart(const engine::DataEntry& item) {
        BoardLayout::Part part;
        for (const engine::DataEntry& slot : item.Items("slots")) part.slots.push_back(ReadSlot(slot));
        return part;
    }

    BoardLayout::Slot ReadSlot(const engine::DataEntry& item) {
        BoardLayout::Slot slot;
        slot.slotId = item.Int("slotId");
        if (slot.slotId < 0) item.Field("slotId").Fail("a slot id can't be negative");
        auto [first, isNew] = slotPlaces.emplace(slot.slotId, item.Path());
        if (!isNew)
            item.Field("slotId").Fail("slot id " + std::to_string(slot.slotId) + " used twice (first at " +
                                      first->second + ")");
        slot.x = ReadCoordinate(item, "x");
        return slot;
    }

    std::set<int> layerIndices;
    std::map<int, std::string> slotPlaces;
};

openPerLevel ReadOpening(const engine::DataEntry& item, size_t layerCount) {
    openPerLevel opening;
    opening.layer = item.Int("layer");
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
    BoardLayout layout;
    const double interval = root.Double("boxSpawnInterval");
    if (!(interval > 0) || !std::isfinite(interval))
        root.Field("boxSpawnInterval").Fail("the interval must be positive");
    layout.boxSpawnInterval = static_cast<float>(interval);
    LayoutReader reader;
    for (const engine::DataEntry& item : root.Items("layers"))
        layout.layers.push_back(reader.ReadLayer(item));
    for (const engine::DataEntry& item : root.Items("layerOpenings"))
        layout.layerOpenings.push_back(ReadOpening(item, layout.layers.size()));
    return layout;
}

}  // namespace game
