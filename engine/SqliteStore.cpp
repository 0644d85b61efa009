// Stand-in until the real store lands: links, but opens nothing.
#include "engine/SqliteStore.h"

namespace engine {

// The store is null and the error is filled for every path, so a caller must test the result
// before using it.
SqliteStore::OpenResult SqliteStore::Open(const std::string& path) { return {nullptr, "no store yet at " + path}; }
// Inside the parentheses db and path mean the parameters, which hide the members of the same
// names.
SqliteStore::SqliteStore(sqlite3* db, std::string path) : db(db), path(std::move(path)) {}
SqliteStore::~SqliteStore() = default;
void SqliteStore::SetInt(const std::string&, int32_t) {}
void SqliteStore::SetFloat(const std::string&, float) {}
void SqliteStore::SetString(const std::string&, const std::string&) {}
// The getters return the caller's default, whatever was set before.
int32_t SqliteStore::GetInt(const std::string&, int32_t d) const { return d; }
float SqliteStore::GetFloat(const std::string&, float d) const { return d; }
std::string SqliteStore::GetString(const std::string&, const std::string& d) const { return d; }
bool SqliteStore::HasKey(const std::string&) const { return false; }
void SqliteStore::DeleteKey(const std::string&) {}
void SqliteStore::Commit() {}
// The process's current directory.
std::string DefaultDataFolder() { return "."; }
// Returns true for any folder and leaves the error string untouched.
bool PrepareDataFolder(const std::string&, std::string&) { return true; }

}  // namespace engine
