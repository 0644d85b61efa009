#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/KeyValueStore.h"

struct sqlite3;

namespace engine {

// The key-value store on SQLite. Reads come from memory, so a write is readable at once; Commit
// writes the changes since the last commit in one transaction. Keys and values are always bound
// as SQL parameters.
class SqliteStore : public KeyValueStore {
public:
    struct OpenResult {
        std::unique_ptr<SqliteStore> store;
        // Empty on success; otherwise why the file could not be used at all.
        std::string error;
    };

    // Opens or creates the store at path. A damaged file, or one that is not a database, is moved
    // aside under a new name (never overwritten or deleted), the log says so naming both paths,
    // and an empty store is started in its place.
    static OpenResult Open(const std::string& path);
    ~SqliteStore() override;

    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Commit() override;

    const std::string& Path() const { return path; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    SqliteStore(sqlite3* db, std::string path);

    sqlite3* db;
    std::string path;
    std::map<std::string, Value> values;
    std::set<std::string> dirty;
};

// The folder for the game's files: the one given, or the XDG data home's "brastelmoor". Creates it
// and checks that it can be written; on failure error names the folder and the reason.
std::string DefaultDataFolder();
bool PrepareDataFolder(const std::string& folder, std::string& error);

}  // namespace engine
