#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "core/LocElement.h"
#include "core/Singleton.h"
#include "engine/storage/DataFile.h"

namespace game {

// The designer's text table and the lookup of a key in the language of the moment.
class LocalizationBase : public Singleton<LocalizationBase> {
public:
    // Designer-filled; empty when the manager is made on demand.
    std::vector<LocElement> entries;

    // Where the table lives in the data folder.
    static inline const char* const TableFileName = "texts.json";

    // The text of the first entry with exactly this key, in Russian or English by the scene's
    // language mode (asked anew at each call); the empty text when no entry has the key.
    static std::string GetText(const std::string& key);
    // The first entry with this key, or null: scene builders take both texts of a fixed label from it.
    static const LocElement* Find(const std::string& key);

    // The checked table of the data folder. A table the game cannot trust (malformed, a field missing,
    // an empty text in either language, a key given twice) throws engine::DataError, which names the
    // file, the entry and the fault; the game refuses to start on it.
    static std::vector<LocElement> LoadTable(const std::string& dataFolder);
    static std::vector<LocElement> ReadTable(const engine::DataFile& file);

private:
    const LocElement* FindEntry(const std::string& key) const;
    void ReportMissing(const std::string& key);

    // A text asked for every frame must not flood the log: each missing key is told once.
    std::unordered_set<std::string> reportedMissing;
};

}  // namespace game
