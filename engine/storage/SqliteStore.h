#pragma once
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value store on SQLite. Reads come from memory, so a write is readable at once; Commit
// writes the changes since the last commit in one transaction. Keys and values are always bound
// as SQL parameters.
class SqliteStore : public KeyValueStore {
public:
    // The alternative's index is the type code on disk: append only, never reorder.
    using Value = std::variant<int32_t, float, std::string>;

    struct OpenResult {
        std::unique_ptr<SqliteStore> store;
        // Empty on success; otherwise why the file could not be used at all.
        std::string error;
    };

    // Before a run's first write to a file that held values, the file as it was is kept beside it
    // under this suffix (replacing the copy of an earlier run).
    static inline const char* const PreviousCopySuffix = ".previous";

    // Opens or creates the store at path. A damaged file, or one that is not a database, is moved
    // aside under a new name (never overwritten or deleted), the log says so naming both paths,
    // and an empty store is started in its place. A row whose value the store cannot read is
    // skipped with a log line naming its key; every other value is kept.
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
    std::string CommitProblem() const override { return commitProblem; }
    // Commits a change that leaves no trace, to learn at start whether this file takes writes at all
    // (a read-only or immutable file opens all the same). Empty when it does, else why not.
    std::string CheckCanCommit();

    const std::string& Path() const { return path; }
    // Every key held, committed or not, in sorted order.
    std::vector<std::string> Keys() const;

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    struct Slot {
        // Empty once the key is deleted, until the deletion is committed.
        std::optional<Value> value;
        bool dirty = false;
    };
    using Entry = std::map<std::string, Slot>::value_type;

    SqliteStore(Connection db, std::string path);
    static OpenResult TryOpen(const std::string& path, bool& damaged);
    static OpenResult MoveAsideAndReopen(const std::string& path, const std::string& reason);
    int Load(std::string& reason);
    int Configure(bool fresh, std::string& reason);
    std::vector<const Entry*> SortedDirty();
    bool WriteDirty(const std::vector<const Entry*>& entries);
    void MarkDirty(Entry& entry);
    void ForgetCommitted();
    bool Upsert(sqlite3_stmt* statement, std::span<const Entry* const> rows);
    bool Remove(const std::string& key);
    // Rolls back a failed transaction; returns SQLite's reason for the failure.
    std::string AbandonTransaction();
    template <class T>
    T Read(const std::string& key, const T& defaultValue) const;
    void Write(const std::string& key, Value value);
    void KeepCopyBeforeFirstWrite();

    Connection db;
    std::string path;
    Statement begin;
    Statement upsertOne;
    Statement upsertBatch;
    Statement remove;
    Statement commit;
    Statement rollback;
    std::map<std::string, Slot> slots;
    // Each dirty entry once, in the order first written.
    std::vector<Entry*> dirty;
    // Why the last commit failed; a failing commit is logged once, not every frame, until one
    // succeeds again.
    std::string commitProblem;
    // Set while the file holds rows and nothing was written this run yet.
    bool copyBeforeWrite = false;
};

// The folder for the game's files: the one given, or the XDG data home's "brastelmoor". Creates it
// and checks that it can be written; on failure error names the folder and the reason.
std::string DefaultDataFolder();
bool PrepareDataFolder(const std::string& folder, std::string& error);

}  // namespace engine
