#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Number.h"
#include "core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/storage/DataFile.h"

namespace game {

// One unit level of the catalogue: its four looks, what it earns per lap, its base shop price and
// how fast it drives.
struct panzerSpecifications {
    std::shared_ptr<const engine::Sprite> spriteIdle1;
    std::shared_ptr<const engine::Sprite> spriteIdle2;
    std::shared_ptr<const engine::Sprite> spriteChange;
    std::shared_ptr<const engine::Sprite> spritePanzer;
    Number costPerLap;
    Number costPanzer;
    float speed = 0;
};

// The unit catalogue: the record at index L describes unit level L.
class PanzerSkins : public Singleton<PanzerSkins> {
public:
    static inline const char* const TableFileName = "units.json";

    std::vector<panzerSpecifications> specifications;

    int LevelCount() const { return static_cast<int>(specifications.size()); }
    bool IsLevel(int level) const { return level >= 0 && level < LevelCount(); }

    // Level 0 counts as discovered from the very first run.
    void Start() override;

    static std::vector<panzerSpecifications> LoadTable(const std::string& dataFolder);
    static std::vector<panzerSpecifications> ReadTable(const engine::DataFile& file);
};

}  // namespace game
