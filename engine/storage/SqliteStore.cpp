#include "engine/storage/SqliteStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <stdio.h>  // renameat2
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Compared with the schema text SQLite keeps, so a file made by anything else is recognised.
constexpr const char* TableSql =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* SelectAllSql = "SELECT key, type, value FROM kv";
constexpr const char* RemoveSql = "DELETE FROM kv WHERE key = ?1";
constexpr const char* CopySql = "VACUUM INTO ?1";
constexpr const char* PartialSuffix = ".partial";
// Big commits write this many rows per statement: stepping one statement per row costs twice as much.
constexpr size_t BatchRows = 64;
constexpr int ParametersPerRow = 3;
// Once this share of the keys is dirty, walking them all in order is cheaper than sorting the dirty ones.
constexpr size_t WalkWhenDirtyOneIn = 8;
constexpr int KeyParameter = 1;
constexpr int TypeParameter = 2;
constexpr int ValueParameter = 3;
constexpr int KeyColumn = 0;
constexpr int TypeColumn = 1;
constexpr int ValueColumn = 2;

constexpr char DatabaseMagic[] = "SQLite format 3";

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* Companions[] = {"-wal", "-shm", "-journal"};
constexpr const char* AsideStampFormat = "%Y%m%d-%H%M%S";
constexpr int MaxAsideTries = 1000;
constexpr const char* AppFolderName = "brastelmoor";
// Written and removed in one transaction, so no row of it ever reaches the file.
constexpr const char* CommitProbeKey = "engine.commit-probe";

using Value = SqliteStore::Value;

std::string UpsertSql(size_t rows) {
    std::string sql = "INSERT INTO kv (key, type, value) VALUES (?, ?, ?)";
    for (size_t row = 1; row < rows; ++row) sql += ", (?, ?, ?)";
    return sql + " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
}

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int Fail(sqlite3* db, int rc, const std::string& step, std::string& reason) {
    reason = step + ": " + sqlite3_errmsg(db);
    return rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// Runs sql and collects the first column of every row as text.
int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return Fail(db, rc, sql, reason);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) rows.push_back(ColumnText(raw, 0));
    return rc == SQLITE_DONE ? SQLITE_OK : Fail(db, rc, sql, reason);
}

// Refuses a file that is plainly no database before SQLite opens it, so that nothing is written beside it.
int CheckHeader(const std::string& path, std::string& reason) {
    std::ifstream file(path, std::ios::binary);
    char header[sizeof DatabaseMagic] = {};
    if (!file.read(header, sizeof header) && file.gcount() == 0) return SQLITE_OK;
    if (std::equal(std::begin(header), std::end(header), std::begin(DatabaseMagic))) return SQLITE_OK;
    reason = "it is not a SQLite database";
    return SQLITE_NOTADB;
}

// Reads the whole file once: a damaged page or a foreign schema shows here, before anything is written.
int CheckFile(sqlite3* db, bool& fresh, std::string& reason) {
    std::vector<std::string> verdict;
    int rc = QueryTexts(db, "PRAGMA quick_check", verdict, reason);
    if (rc != SQLITE_OK) return rc;
    if (verdict.empty() || verdict.front() != "ok") {
        reason = "quick check says: " + (verdict.empty() ? std::string("nothing") : verdict.front());
        return SQLITE_CORRUPT;
    }
    std::vector<std::string> schema;
    rc = QueryTexts(db, "SELECT sql FROM sqlite_schema", schema, reason);
    if (rc != SQLITE_OK) return rc;
    fresh = schema.empty();
    if (fresh || schema == std::vector<std::string>{TableSql}) return SQLITE_OK;
    reason = "it holds tables of another program";
    return SQLITE_CORRUPT;
}

std::optional<Value> DecodeInt(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, ValueColumn) != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 stored = sqlite3_column_int64(row, ValueColumn);
    if (stored < std::numeric_limits<int32_t>::min() || stored > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return std::optional<Value>(std::in_place, static_cast<int32_t>(stored));
}

std::optional<Value> DecodeFloat(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, ValueColumn) != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 stored = sqlite3_column_int64(row, ValueColumn);
    if (stored < 0 || stored > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return std::optional<Value>(std::in_place, std::bit_cast<float>(static_cast<uint32_t>(stored)));
}

std::optional<Value> DecodeString(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, ValueColumn) != SQLITE_TEXT) return std::nullopt;
    return std::optional<Value>(std::in_place, ColumnText(row, ValueColumn));
}

// Indexed by the stored type code, which is the Value alternative's index.
using Decoder = std::optional<Value> (*)(sqlite3_stmt*);
constexpr Decoder Decoders[] = {DecodeInt, DecodeFloat, DecodeString};
static_assert(std::size(Decoders) == std::variant_size_v<Value>);

std::optional<Value> Decode(sqlite3_stmt* row) {
    sqlite3_int64 type = sqlite3_column_int64(row, TypeColumn);
    if (type < 0 || type >= static_cast<sqlite3_int64>(std::size(Decoders))) return std::nullopt;
    return Decoders[type](row);
}

// Floats are kept as their 32 bits so that NaN payloads and -0 come back exactly.
int BindValue(sqlite3_stmt* statement, int parameter, int32_t value) {
    return sqlite3_bind_int64(statement, parameter, value);
}
int BindValue(sqlite3_stmt* statement, int parameter, float value) {
    return sqlite3_bind_int64(statement, parameter, std::bit_cast<uint32_t>(value));
}
int BindValue(sqlite3_stmt* statement, int parameter, const std::string& value) {
    return sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindKey(sqlite3_stmt* statement, int parameter, const std::string& key) {
    return sqlite3_bind_text64(statement, parameter, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Binds one key and its value as the row-th row of an upsert.
void BindRow(sqlite3_stmt* statement, size_t row, const std::string& key, const Value& value) {
    int first = static_cast<int>(row) * ParametersPerRow;
    BindKey(statement, first + KeyParameter, key);
    sqlite3_bind_int64(statement, first + TypeParameter, static_cast<sqlite3_int64>(value.index()));
    std::visit([&](const auto& v) { BindValue(statement, first + ValueParameter, v); }, value);
}

// Steps a statement that returns no rows and readies it for the next use.
bool Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool Exists(const std::string& path) {
    return fs::exists(fs::symlink_status(path));
}

// A rename that never replaces an existing file, even if one appears meanwhile.
bool MoveNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (Exists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool AsideNameFree(const std::string& aside) {
    if (Exists(aside)) return false;
    for (const char* companion : Companions) {
        if (Exists(aside + companion)) return false;
    }
    return true;
}

std::string AsideBase(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, AsideStampFormat, &local);
    return path + ".damaged-" + stamp;
}

// Moves the database and its companions to a new, unused name; gives the reason on failure.
std::string MoveAside(const std::string& path, std::string& aside) {
    std::string base = AsideBase(path);
    for (int n = 0; n < MaxAsideTries; ++n) {
        aside = n == 0 ? base : base + "-" + std::to_string(n);
        if (!AsideNameFree(aside)) continue;
        if (!MoveNoReplace(path, aside)) {
            if (errno == EEXIST) continue;
            return std::strerror(errno);
        }
        for (const char* companion : Companions) {
            if (Exists(path + companion) && !MoveNoReplace(path + companion, aside + companion)) {
                return "moved the file to " + aside + " but not its " + companion + ": " +
                       std::strerror(errno);
            }
        }
        return "";
    }
    return "every name like " + base + " is taken";
}

// Empty once the file's bytes are on the disk, else why not.
std::string SyncFile(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const bool synced = ::fsync(fd) == 0;
    const std::string problem = synced ? "" : std::strerror(errno);
    ::close(fd);
    return problem;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : ".";
}

std::string FolderProblem(const std::string& folder, const std::string& what, const std::string& why) {
    return "the data folder '" + folder + "' cannot be used: " + what + " (" + why + ")";
}

// Empty when the folder exists, is a folder and takes a new file.
std::string CheckFolder(const std::string& folder) {
    if (folder.empty()) return "no data folder was given";
    std::error_code ec;
    fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        return FolderProblem(folder, "it is not a folder", std::strerror(ENOTDIR));
    }
    fs::create_directories(folder, ec);
    if (ec) return FolderProblem(folder, "it cannot be created", ec.message());
    std::string probe = folder + "/.write-probe-" + std::to_string(getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return FolderProblem(folder, "no file can be written in it", std::strerror(errno));
    ::close(fd);
    if (::unlink(probe.c_str()) != 0) {
        return FolderProblem(folder, "a file written in it cannot be removed", std::strerror(errno));
    }
    return "";
}
}  // namespace

SqliteStore::SqliteStore(Connection db, std::string path)
    : db(std::move(db)),
      path(std::move(path)),
      begin(nullptr, sqlite3_finalize),
      upsertOne(nullptr, sqlite3_finalize),
      upsertBatch(nullptr, sqlite3_finalize),
      remove(nullptr, sqlite3_finalize),
      commit(nullptr, sqlite3_finalize),
      rollback(nullptr, sqlite3_finalize) {}

SqliteStore::~SqliteStore() = default;

SqliteStore::OpenResult SqliteStore::Open(const std::string& path) {
    bool damaged = false;
    OpenResult opened = TryOpen(path, damaged);
    if (damaged) return MoveAsideAndReopen(path, opened.error);
    if (!opened.store) opened.error = "cannot open the store " + path + ": " + opened.error;
    return opened;
}

SqliteStore::OpenResult SqliteStore::TryOpen(const std::string& path, bool& damaged) {
    std::string reason;
    int rc = CheckHeader(path, reason);
    if (rc != SQLITE_OK) {
        damaged = true;
        return {nullptr, reason};
    }
    sqlite3* handle = nullptr;
    // A store belongs to one thread, so SQLite's own locking would be wasted.
    constexpr int Flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    rc = sqlite3_open_v2(path.c_str(), &handle, Flags, nullptr);
    Connection db(handle, sqlite3_close);
    if (rc != SQLITE_OK) Fail(handle, rc, "open", reason);
    bool fresh = false;
    if (rc == SQLITE_OK) rc = CheckFile(handle, fresh, reason);
    std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(db), path));
    if (rc == SQLITE_OK && !fresh) rc = store->Load(reason);
    if (rc == SQLITE_OK) rc = store->Configure(fresh, reason);
    if (rc == SQLITE_OK) return {std::move(store), ""};
    damaged = IsDamage(rc);
    // Closing would otherwise copy the write-ahead log into the damaged file before it is moved.
    if (handle) sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return {nullptr, reason};
}

SqliteStore::OpenResult SqliteStore::MoveAsideAndReopen(const std::string& path, const std::string& reason) {
    std::string aside;
    std::string problem = MoveAside(path, aside);
    if (!problem.empty()) {
        return {nullptr,
                "the store " + path + " is damaged (" + reason + ") and cannot be moved aside: " + problem};
    }
    Log::Error("store: " + path + " is damaged (" + reason + "); moved it aside to " + aside +
               " and started an empty store");
    bool damaged = false;
    OpenResult opened = TryOpen(path, damaged);
    if (!opened.store) opened.error = "cannot start a new store at " + path + ": " + opened.error;
    return opened;
}

int SqliteStore::Load(std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), SelectAllSql, -1, &raw, nullptr);
    Statement rows(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return Fail(db.get(), rc, "reading the keys", reason);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        copyBeforeWrite = true;
        std::string key = ColumnText(raw, KeyColumn);
        std::optional<Value> value = Decode(raw);
        // One row the store can't read, even under a key the game never uses, must not cost the rest.
        if (!value) {
            Log::Warning(
                "store: " + path + ": skipped the key '" + key + "' (type code " +
                std::to_string(sqlite3_column_int64(raw, TypeColumn)) +
                "), whose value is of no known type or not of its type's kind; every other value is kept");
            continue;
        }
        slots.emplace(std::move(key), Slot{std::move(*value)});
    }
    return rc == SQLITE_DONE ? SQLITE_OK : Fail(db.get(), rc, "reading the keys", reason);
}

int SqliteStore::Configure(bool fresh, std::string& reason) {
    std::vector<std::string> mode;
    int rc = QueryTexts(db.get(), "PRAGMA journal_mode = WAL", mode, reason);
    if (rc != SQLITE_OK) return rc;
    if (mode != std::vector<std::string>{"wal"}) {
        Log::Warning("store: " + path + " cannot use a write-ahead log; commits stay atomic but are slower");
    }
    // With a write-ahead log this keeps every commit through a killed process; only power loss may
    // drop the last ones, never tear one.
    rc = sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(db.get(), rc, "PRAGMA synchronous", reason);
    if (fresh && (rc = sqlite3_exec(db.get(), TableSql, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Fail(db.get(), rc, "creating the table", reason);
    }
    const std::pair<Statement*, std::string> statements[] = {
        {&begin, "BEGIN IMMEDIATE"}, {&upsertOne, UpsertSql(1)}, {&upsertBatch, UpsertSql(BatchRows)},
        {&remove, RemoveSql},        {&commit, "COMMIT"},        {&rollback, "ROLLBACK"}};
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v3(db.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK) return Fail(db.get(), rc, sql, reason);
    }
    return SQLITE_OK;
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
    Write(key, value);
}
void SqliteStore::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
void SqliteStore::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

int32_t SqliteStore::GetInt(const std::string& key, int32_t defaultValue) const {
    return Read(key, defaultValue);
}
float SqliteStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(key, defaultValue);
}
std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(key, defaultValue);
}

bool SqliteStore::HasKey(const std::string& key) const {
    auto it = slots.find(key);
    return it != slots.end() && it->second.value;
}

void SqliteStore::DeleteKey(const std::string& key) {
    auto it = slots.find(key);
    if (it == slots.end() || !it->second.value) return;
    it->second.value.reset();
    MarkDirty(*it);
}

std::vector<std::string> SqliteStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, slot] : slots) {
        if (slot.value) keys.push_back(key);
    }
    return keys;
}

void SqliteStore::Commit() {
    if (dirty.empty()) return;
    if (copyBeforeWrite) KeepCopyBeforeFirstWrite();
    if (Run(begin.get()) && WriteDirty(SortedDirty()) && Run(commit.get())) {
        ForgetCommitted();
        commitProblem.clear();
        return;
    }
    const std::string problem =
        "cannot commit " + std::to_string(dirty.size()) + " changes to " + path + ": " + AbandonTransaction();
    // The changes stay dirty, so the next commit tries them again.
    if (commitProblem.empty()) Log::Error("store: " + problem);
    commitProblem = problem;
}

std::string SqliteStore::CheckCanCommit() {
    const Entry probe{CommitProbeKey, Slot{Value(0)}};
    const Entry* rows[] = {&probe};
    if (Run(begin.get()) && Upsert(upsertOne.get(), rows) && Remove(CommitProbeKey) && Run(commit.get()))
        return "";
    std::string why = AbandonTransaction();
    // The system's word (permission, immutable file) says more than SQLite's "readonly database".
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return why;
}

std::string SqliteStore::AbandonTransaction() {
    std::string why = sqlite3_errmsg(db.get());
    if (!sqlite3_get_autocommit(db.get())) Run(rollback.get());
    return why;
}

// SQLite writes keys in sorted order several times faster than in any other.
std::vector<const SqliteStore::Entry*> SqliteStore::SortedDirty() {
    std::vector<const Entry*> sorted;
    sorted.reserve(dirty.size());
    if (dirty.size() * WalkWhenDirtyOneIn < slots.size()) {
        sorted.assign(dirty.begin(), dirty.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](const Entry* a, const Entry* b) { return a->first < b->first; });
        return sorted;
    }
    for (const Entry& entry : slots) {
        if (entry.second.dirty) sorted.push_back(&entry);
    }
    return sorted;
}

bool SqliteStore::WriteDirty(const std::vector<const Entry*>& entries) {
    std::vector<const Entry*> batch;
    batch.reserve(BatchRows);
    for (const Entry* entry : entries) {
        if (!entry->second.value) {
            if (!Remove(entry->first)) return false;
            continue;
        }
        batch.push_back(entry);
        if (batch.size() < BatchRows) continue;
        if (!Upsert(upsertBatch.get(), batch)) return false;
        batch.clear();
    }
    return std::all_of(batch.begin(), batch.end(), [this](const Entry* entry) {
        return Upsert(upsertOne.get(), {&entry, 1});
    });
}

void SqliteStore::MarkDirty(Entry& entry) {
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty.push_back(&entry);
}

void SqliteStore::ForgetCommitted() {
    for (Entry* entry : dirty) {
        entry->second.dirty = false;
        if (!entry->second.value) slots.erase(entry->first);
    }
    dirty.clear();
}

bool SqliteStore::Upsert(sqlite3_stmt* statement, std::span<const Entry* const> rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        BindRow(statement, row, rows[row]->first, *rows[row]->second.value);
    }
    return Run(statement);
}

bool SqliteStore::Remove(const std::string& key) {
    BindKey(remove.get(), KeyParameter, key);
    return Run(remove.get());
}

template <class T>
T SqliteStore::Read(const std::string& key, const T& defaultValue) const {
    auto it = slots.find(key);
    if (it == slots.end() || !it->second.value) return defaultValue;
    const T* value = std::get_if<T>(&*it->second.value);
    return value ? *value : defaultValue;
}

// Made by SQLite itself, so that the copy holds what the write-ahead log holds too, under a passing name
// and then renamed: a crash never leaves half a copy under the real name. A copy that fails is logged
// and not tried again, as a later one would no longer show the file before this run.
void SqliteStore::KeepCopyBeforeFirstWrite() {
    copyBeforeWrite = false;
    const std::string copy = path + PreviousCopySuffix;
    const std::string partial = copy + PartialSuffix;
    std::error_code ec;
    fs::remove(partial, ec);
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), CopySql, -1, &raw, nullptr);
    Statement vacuum(raw, sqlite3_finalize);
    if (rc == SQLITE_OK) rc = BindKey(raw, KeyParameter, partial);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    std::string problem = rc == SQLITE_OK ? SyncFile(partial) : std::string(sqlite3_errmsg(db.get()));
    if (problem.empty() && std::rename(partial.c_str(), copy.c_str()) != 0) problem = std::strerror(errno);
    if (problem.empty()) return;
    fs::remove(partial, ec);
    Log::Error("store: cannot keep a copy of " + path + " as it was before this run's writes: " + problem);
}

void SqliteStore::Write(const std::string& key, Value value) {
    Entry& entry = *slots.try_emplace(key).first;
    entry.second.value = std::move(value);
    MarkDirty(entry);
}

std::string DefaultDataFolder() {
    // Relative values are to be ignored, as the XDG base directory rules ask.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/" + AppFolderName;
    return HomeFolder() + "/.local/share/" + AppFolderName;
}

bool PrepareDataFolder(const std::string& folder, std::string& error) {
    error = CheckFolder(folder);
    return error.empty();
}

}  // namespace engine
