/*
 * Checks the SQLite key-value store against real files: exact round trips, when writes reach the
 * disk, recovery from damaged files and rows, and the kept copy of the previous state. Most tests
 * write, call Commit(), open the same path again and read back, since a read from the same object
 * proves nothing about the file. Damaged files are made by writing over the path or by running SQL
 * on it directly. LogCapture then shows that each problem was reported the right number of times.
 * The last tests cover choosing and preparing the data folder that holds the store.
 */
#include "engine/storage/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/MemoryStore.h"

namespace {
namespace fs = std::filesystem;
using engine::LogCapture;
using engine::SqliteStore;
using Value = SqliteStore::Value;

// The default passed to GetInt. It must differ from the values the tests store, or a missing key
// would pass for a stored one.
constexpr int32_t Absent = -12345;
// SQLite's write-ahead log and its shared-memory index, named by adding these to the database's
// path. They belong to their database and have to move with it.
const char* const Companions[] = {"-wal", "-shm"};

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL through a separate connection, bypassing the store's own checks. sqlite3_open creates a
// missing file, which the schema makers below rely on. The connection is closed before returning,
// so it leaves no lock behind.
void Exec(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Bytes from 128 up in this order are not valid UTF-8, so a store that checked or converted its
// text would change this string.
std::string EveryByteButNul() {
    std::string bytes;
    for (int b = 1; b <= 255; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

// Takes the base interface so that the same value can go into a SqliteStore and a MemoryStore. The
// variant's type picks the setter, and exactly one of the three branches is compiled for each
// type.
void Set(engine::KeyValueStore& store, const std::string& key, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) store.SetInt(key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
        },
        value);
}

// Reads key as the type of expected; floats compare by their bits.
void ExpectHolds(const SqliteStore& store, const std::string& key, const Value& expected) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                EXPECT_EQ(store.GetInt(key, Absent), v) << key;
            }
            if constexpr (std::is_same_v<T, float>) {
                // Comparing with == would fail for NaN, which differs from itself, and would let
                // -0 pass for +0.
                EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key, 0.0f)), std::bit_cast<uint32_t>(v))
                    << key;
            }
            if constexpr (std::is_same_v<T, std::string>) {
                EXPECT_EQ(store.GetString(key, "<absent>"), v) << key;
            }
        },
        expected);
}

// Each test gets its own folder holding the store file.
class SqliteStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brastelmoor-store-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder + "/store.sqlite3";
    }
    void TearDown() override { fs::remove_all(folder); }

    // The checks are EXPECT because ASSERT can't be used in a function that returns a value.
    // Callers therefore assert that the result isn't null before they use it.
    std::unique_ptr<SqliteStore> Open() {
        auto opened = SqliteStore::Open(path);
        EXPECT_EQ(opened.error, "");
        EXPECT_NE(opened.store, nullptr);
        return std::move(opened.store);
    }

    // Returns the full paths of databases that were moved aside, sorted by name. Their -wal and
    // -shm files are left out, so the count equals the number of damaged stores.
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("store.sqlite3.damaged-") && !companion) {
                found.push_back(entry.path().string());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    std::string folder;
    std::string path;
};

TEST_F(SqliteStoreTest, FloatsKeepEveryBitAcrossReopen) {
    // Values that a trip through text, a double or a normalising conversion could alter. Each is
    // stored under its own bits as a decimal key, so -0 goes under "2147483648".
    const uint32_t patterns[] = {
        0x00000000,  // +0
        0x80000000,  // -0
        0x7fc00000,  // quiet NaN
        0xffc00123,  // negative NaN with a payload
        0x7f800001,  // signalling NaN
        0x7f800000,  // +infinity
        0xff800000,  // -infinity
        0x00000001,  // smallest denormal
        0x807fffff,  // largest negative denormal
        0x7f7fffff,  // largest finite
        0xff7fffff,  // lowest finite
        0x3eaaaaab,  // one third, rounded
    };
    auto store = Open();
    ASSERT_NE(store, nullptr);
    for (uint32_t bits : patterns) store->SetFloat(std::to_string(bits), std::bit_cast<float>(bits));
    store->Commit();
    // Open() finishes before the assignment destroys the old store, so for a moment two stores
    // exist on the same path. The other tests that reopen this way rely on that working too.
    store = Open();
    ASSERT_NE(store, nullptr);
    for (uint32_t bits : patterns) {
        // The default 1.0f is not among the patterns; with 0.0f a lost key would look like a
        // stored +0.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(std::to_string(bits), 1.0f)), bits)
            << std::hex << bits;
    }
}

TEST_F(SqliteStoreTest, AwkwardKeysAndValuesRoundTripExactly) {
    // SQL fragments and parameter markers must be stored as plain text, both as keys and as
    // values. The empty key and the empty string are valid and differ from missing ones.
    const std::pair<std::string, Value> entries[] = {
        {"CurrentLevel", int32_t{7}},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"int min", std::numeric_limits<int32_t>::min()},
        {"", int32_t{-1}},
        {"it's a \"key\"", std::string("it's a \"value\"")},
        {"'); DROP TABLE kv; --", std::string("'); DROP TABLE kv; --")},
        {"x' OR '1'='1", std::string("?1 ?2 :name @p $v")},
        {"ключ 🚀 漢字", std::string("значение — ✓ 漢字 🚀")},
        {EveryByteButNul(), EveryByteButNul()},
        {"empty", std::string()},
        {"long", std::string(100000, 'z')},
        {"money", 1.5e30f},
    };
    auto store = Open();
    ASSERT_NE(store, nullptr);
    for (const auto& [key, value] : entries) Set(*store, key, value);
    store->Commit();
    store = Open();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) {
        ExpectHolds(*store, key, value);
        keys.push_back(key);
    }
    // std::string orders by unsigned bytes, so this also fixes the order of Keys(): the empty key
    // comes first and the Cyrillic one, starting at byte 0xd0, comes after the ASCII keys.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(store->Keys(), keys);
}

TEST_F(SqliteStoreTest, ReadingAnotherTypeGivesTheDefault) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("int", 5);
    store->SetFloat("float", 1.5f);
    store->SetString("string", "text");
    // A key rewritten with another type must lose the old type, on disk too.
    store->SetInt("retyped", 9);
    store->Commit();
    store->SetString("retyped", "now text");
    // Run on the live store and again after reopening, because the type has to be kept both in
    // memory and in the file.
    auto check = [](const SqliteStore& s) {
        EXPECT_EQ(s.GetFloat("int", 2.5f), 2.5f);
        EXPECT_EQ(s.GetString("int", "d"), "d");
        EXPECT_EQ(s.GetInt("float", Absent), Absent);
        EXPECT_EQ(s.GetString("float", "d"), "d");
        EXPECT_EQ(s.GetInt("string", Absent), Absent);
        EXPECT_EQ(s.GetFloat("string", 2.5f), 2.5f);
        EXPECT_EQ(s.GetInt("retyped", Absent), Absent);
        EXPECT_EQ(s.GetString("retyped", "d"), "now text");
        // A read with the wrong type gives the default, yet the key still counts as present.
        EXPECT_TRUE(s.HasKey("float"));
        EXPECT_FALSE(s.HasKey("missing"));
    };
    check(*store);
    store->Commit();
    store = Open();
    ASSERT_NE(store, nullptr);
    check(*store);
}

TEST_F(SqliteStoreTest, WritesAreReadableAtOnceButLastOnlyOnceCommitted) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("kept", 1);
    store->Commit();
    store->SetInt("kept", 2);
    store->SetString("new", "x");
    // Deleting and setting the same key before a commit must leave the last write in force, here
    // 3.
    store->DeleteKey("kept");
    store->SetInt("kept", 3);
    EXPECT_EQ(store->GetInt("kept", Absent), 3);
    EXPECT_EQ(store->GetString("new", ""), "x");
    store = Open();
    ASSERT_NE(store, nullptr);
    // The second round of writes was never committed, so a new store sees the state of the first
    // commit: destroying or replacing a store doesn't save it.
    EXPECT_EQ(store->GetInt("kept", Absent), 1);
    EXPECT_FALSE(store->HasKey("new"));
}

TEST_F(SqliteStoreTest, DeletesArePersisted) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
    store->Commit();
    store->DeleteKey("a");
    EXPECT_FALSE(store->HasKey("a"));
    // Key b is deleted and written again between two commits, so its new value must win over the
    // deletion. The key "never" is set and deleted without having been on disk, and deleting an
    // absent key does nothing.
    store->DeleteKey("b");
    store->SetInt("b", 2);
    store->SetInt("never", 3);
    store->DeleteKey("never");
    store->DeleteKey("not there");
    store->Commit();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(store->GetInt("b", Absent), 2);
}

// Commits of every size, with deletions among the writes, must leave the file equal to a store kept in
// memory: big commits go by batches of rows and walk the keys, small ones sort their few keys.
TEST_F(SqliteStoreTest, CommitsOfEverySizeMatchAStoreKeptInMemory) {
    constexpr int KeySpace = 400;
    // 910 operations in all. Sizes just around 12 and 64 sit next to large ones, so a wrong limit
    // between the ways of committing would show up as a difference from the model.
    const int operationsPerCommit[] = {300, 12, 64, 65, 1, 250, 63, 13, 128, 14};
    auto store = Open();
    ASSERT_NE(store, nullptr);
    engine::MemoryStore model;
    int step = 0;
    int deletions = 0;
    for (int operations : operationsPerCommit) {
        for (int i = 0; i < operations; ++i, ++step) {
            // 7919 leaves 319 when divided by 400, which shares no factor with 400, so any 400
            // steps in a row touch every key once, in scattered order.
            std::string key = "Key" + std::to_string(step * 7919 % KeySpace);
            // Kinds change every three steps: steps 0 to 2 write ints, 3 to 5 floats, 6 to 8
            // strings and 9 to 11 delete, then it starts over. A key returns 400 steps later, four
            // places further in this cycle of 12, so it often changes its type.
            const int kind = step / 3 % 4;
            if (kind == 3) {
                // Only deletions of a key that is present count. The first 400 steps meet each key
                // for the first time and add nothing; the remaining 510 steps add 127.
                deletions += model.HasKey(key) ? 1 : 0;
                store->DeleteKey(key);
                model.DeleteKey(key);
                continue;
            }
            Value value = std::to_string(step);
            if (kind == 0) value = int32_t{step};
            // Unsigned multiplication wraps around, which spreads the steps over arbitrary bit
            // patterns. ExpectHolds compares them by bits, so NaNs among them are no trouble.
            if (kind == 1) value = std::bit_cast<float>(static_cast<uint32_t>(step) * 2654435761u);
            Set(*store, key, value);
            Set(model, key, value);
        }
        store->Commit();
    }
    // The sequence must really delete stored keys, or it would prove nothing about deletion.
    ASSERT_GT(deletions, 100);
    store = Open();
    ASSERT_NE(store, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : model.Values()) {
        ExpectHolds(*store, key, value);
        keys.push_back(key);
    }
    // Comparing the full key list catches deleted keys that are still in the file, which the loop
    // over the model's values can't see.
    EXPECT_EQ(store->Keys(), keys);
}

TEST_F(SqliteStoreTest, FailedCommitIsLoggedOnceAndRetried) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the database's write lock at once, so the store's commits fail until
    // the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->SetInt("coins", 10);
    store->Commit();
    store->SetInt("gems", 2);
    store->Commit();
    // Two commits fail but only the first is logged, so a store that stays locked doesn't fill the
    // log.
    EXPECT_EQ(log.Count("cannot commit"), 1u);
    EXPECT_TRUE(log.Contains(path));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing was set since the failures, so this commit must still carry both pending values.
    store->Commit();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins", Absent), 10);
    EXPECT_EQ(store->GetInt("gems", Absent), 2);
}

TEST_F(SqliteStoreTest, AnUnusablePathGivesAnErrorAndNoStore) {
    // A regular file stands where a folder is needed, which makes the path impossible even for
    // root.
    WriteBytes(folder + "/file", "x");
    std::string below = folder + "/file/store.sqlite3";
    auto opened = SqliteStore::Open(below);
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_NE(opened.error.find(below), std::string::npos) << opened.error;
}

// Ways a store file turns up unusable, each written over the store's path.
struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};

void MakeGarbage(const std::string& path) {
    std::string bytes;
    // Repeats the bytes 0, 37, 74 and so on in a cycle of 251. The first byte is 0 where an SQLite
    // file starts with "S", so this can't be taken for a database.
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>(i * 37 % 251));
    WriteBytes(path, bytes);
}

void MakeGarbageWithCompanions(const std::string& path) {
    MakeGarbage(path);
    WriteBytes(path + "-wal", "not a log");
    WriteBytes(path + "-shm", "not an index");
}

void MakeTruncated(const std::string& path) {
    {
        // The inner block closes the store before its file is cut. The 2000 values of 100 bytes
        // spread over many pages, so half the file keeps a valid header but lacks pages it refers
        // to.
        auto store = SqliteStore::Open(path).store;
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        store->Commit();
    }
    fs::resize_file(path, fs::file_size(path) / 2);
}

// A sound database without the kv table: the file is readable but isn't a store.
void MakeForeignSchema(const std::string& path) {
    Exec(path, "CREATE TABLE players (name TEXT, score INTEGER); INSERT INTO players VALUES ('ann', 3);");
}

// Here kv exists but has two columns, where the store's rows have a key, a type and a value, so
// the table's name alone must not be enough.
void MakeOtherShapedTable(const std::string& path) {
    Exec(path, "CREATE TABLE kv (key TEXT PRIMARY KEY, value TEXT); INSERT INTO kv VALUES ('a', 'b');");
}

const Damage Damages[] = {
    {"Garbage", MakeGarbage},
    {"GarbageWithCompanions", MakeGarbageWithCompanions},
    {"Truncated", MakeTruncated},
    {"ForeignSchema", MakeForeignSchema},
    {"OtherShapedTable", MakeOtherShapedTable},
};

class DamagedStoreTest : public SqliteStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideIntactAndAnEmptyStoreStarts) {
    // An ASSERT inside a maker only leaves the maker. This wrapper stops the test as well, so it
    // doesn't go on with a file that was never prepared.
    ASSERT_NO_FATAL_FAILURE(GetParam().make(path));
    std::string original = ReadBytes(path);
    std::vector<std::pair<std::string, std::string>> companions;
    // Read before the store opens, since opening moves these files away. Only the cases that
    // created companions have something to compare.
    for (const char* companion : Companions) {
        if (fs::exists(path + companion)) companions.emplace_back(companion, ReadBytes(path + companion));
    }

    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Keys().empty());

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    for (const auto& [companion, bytes] : companions) EXPECT_EQ(ReadBytes(aside[0] + companion), bytes);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The space after the path matters: the moved file's name begins with the same path, so
    // without the space that name alone would satisfy the check.
    EXPECT_NE(log.Lines()[0].find(path + " "), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(aside[0]), std::string::npos) << log.Lines()[0];

    store->SetInt("fresh", 1);
    store->Commit();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("fresh", Absent), 1);
    // Opening again must find a sound store: still one file set aside and still one log line.
    EXPECT_EQ(AsideFiles().size(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedStoreTest, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// Rows that a damaged sector, another program or a hand edit could leave, each under a key the game
// never uses.
struct UnreadableRow {
    const char* name;
    const char* sql;
};
// The columns are key, type code and value. Code 0 is an int, 1 a float kept as its 32 bits in an
// integer, and 2 a string. The bad values break either the kind or the range: 4294967296 is two to
// the power of 32, and -1 is no unsigned 32-bit pattern.
const UnreadableRow UnreadableRows[] = {
    {"UnknownTypeCode", "INSERT INTO kv VALUES ('NotUsed', 7, 1)"},
    {"NegativeTypeCode", "INSERT INTO kv VALUES ('NotUsed', -1, 1)"},
    {"IntHoldingText", "INSERT INTO kv VALUES ('NotUsed', 0, 'text')"},
    {"IntPastThirtyTwoBits", "INSERT INTO kv VALUES ('NotUsed', 0, 4294967296)"},
    {"FloatHoldingAReal", "INSERT INTO kv VALUES ('NotUsed', 1, 0.5)"},
    {"FloatPastThirtyTwoBits", "INSERT INTO kv VALUES ('NotUsed', 1, -1)"},
    {"StringHoldingAnInteger", "INSERT INTO kv VALUES ('NotUsed', 2, 5)"},
    {"StringHoldingABlob", "INSERT INTO kv VALUES ('NotUsed', 2, x'00ff')"},
};

class UnreadableRowTest : public SqliteStoreTest, public testing::WithParamInterface<UnreadableRow> {};

TEST_P(UnreadableRowTest, IsSkippedWithOneLogLineAndEveryOtherValueKept) {
    const std::pair<std::string, Value> kept[] = {
        {"CurrentLevel", int32_t{7}}, {"Scale", 0.5f}, {"Visit", std::string("12/25/2026 13:05:00")}};
    {
        // The block closes the store, so the SQL below runs on a file that nothing else has open.
        auto store = Open();
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : kept) Set(*store, key, value);
        store->Commit();
    }
    Exec(path, GetParam().sql);
    const std::string file = ReadBytes(path);

    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // One bad row isn't treated as a damaged file: the file stays in place and the other values
    // stay readable.
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"CurrentLevel", "Scale", "Visit"}));
    for (const auto& [key, value] : kept) ExpectHolds(*store, key, value);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("'NotUsed'"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(path), std::string::npos) << log.Lines()[0];

    // The row stays on disk as it was until its key is written.
    store->SetInt("CurrentLevel", 8);
    store->Commit();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("CurrentLevel", Absent), 8);
    EXPECT_EQ(log.Count("'NotUsed'"), 2u);
    // Writing the key itself replaces the bad row, so the last Open() adds no line and the count
    // stays at 2.
    store->SetInt("NotUsed", 3);
    store->Commit();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("NotUsed", Absent), 3);
    EXPECT_EQ(log.Count("'NotUsed'"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Store, UnreadableRowTest, testing::ValuesIn(UnreadableRows),
                         [](const testing::TestParamInfo<UnreadableRow>& info) { return info.param.name; });

TEST_F(SqliteStoreTest, TheFileAsItWasBeforeARunsFirstWriteIsKeptBesideIt) {
    const std::string copy = path + SqliteStore::PreviousCopySuffix;
    // Opens the copy as a store of its own, which also proves that it is a complete database.
    // Absent stands for both a copy that can't be opened and one without the key.
    const auto keptCoins = [&] {
        auto kept = SqliteStore::Open(copy).store;
        return kept ? kept->GetInt("coins", Absent) : Absent;
    };
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 1);
    store->Commit();
    EXPECT_FALSE(fs::exists(copy)) << "a new store has nothing to keep";

    store = Open();
    ASSERT_NE(store, nullptr);
    store->Commit();
    EXPECT_FALSE(fs::exists(copy)) << "a run that writes nothing keeps no copy";
    store->SetInt("coins", 2);
    store->Commit();
    // The second commit of the same run must not renew the copy: it keeps 1, the value before this
    // run's first write, and not 2.
    store->SetInt("coins", 3);
    store->Commit();
    store.reset();
    EXPECT_EQ(keptCoins(), 1);
    // A finished copy leaves no file under the .partial name.
    EXPECT_FALSE(fs::exists(copy + ".partial"));

    store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 4);
    store->Commit();
    // The next run replaces the copy with what the file held when that run began writing, which is
    // 3.
    EXPECT_EQ(keptCoins(), 3);
}

// The copy of the run before the damage still holds the player's progress.
TEST_F(SqliteStoreTest, TheKeptCopySurvivesADamagedFileAndTheFreshStartAfterIt) {
    const std::string copy = path + SqliteStore::PreviousCopySuffix;
    // Two runs are needed: the first has nothing to keep, and the second keeps the file with coins
    // at 1 before it writes 2.
    for (int coins : {1, 2}) {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", coins);
        store->Commit();
    }
    const std::string before = ReadBytes(copy);
    ASSERT_FALSE(before.empty());
    WriteBytes(path, "damaged");
    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("fresh", 1);
    store->Commit();
    // The fresh store counts as new, so its first commit must not put an empty or damaged state
    // over the good copy.
    EXPECT_EQ(ReadBytes(copy), before);
    EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(SqliteStoreTest, ASecondDamagedFileNeverReplacesTheFirst) {
    LogCapture log;
    WriteBytes(path, "first damaged file");
    // The returned store is destroyed at the end of the statement, so it is closed before the path
    // is overwritten again.
    ASSERT_NE(Open(), nullptr);
    WriteBytes(path, "second damaged file");
    ASSERT_NE(Open(), nullptr);
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
    // Only the contents are compared, in sorted order, so the test doesn't depend on how the names
    // of the moved files are ordered.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(SqliteStoreTest, AnEmptyFileIsANewStoreNotDamage) {
    // SQLite itself takes a file of zero bytes for an empty database, so there is nothing to save
    // or report.
    WriteBytes(path, "");
    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(SqliteStoreTest, PrepareDataFolderCreatesMissingParents) {
    std::string nested = folder + "/a/b/brastelmoor";
    std::string error;
    EXPECT_TRUE(engine::PrepareDataFolder(nested, error)) << error;
    EXPECT_EQ(error, "");
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(fs::is_empty(nested));
}

TEST_F(SqliteStoreTest, PrepareDataFolderNamesTheFolderAndTheReason) {
    WriteBytes(folder + "/file", "x");
    // Root may write anywhere a mode bit forbids, so the unwritable places are ones no permission opens.
    const std::pair<std::string, std::string> cases[] = {
        {folder + "/file/brastelmoor", std::strerror(ENOTDIR)},
        {folder + "/file", std::strerror(ENOTDIR)},
        {"/proc/brastelmoor", ""},
        {"/proc", ""},
    };
    for (const auto& [target, reason] : cases) {
        std::string error;
        EXPECT_FALSE(engine::PrepareDataFolder(target, error)) << target;
        // The folder must stand in quotes and the reason in brackets at the very end of the
        // message.
        EXPECT_NE(error.find("'" + target + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("(" + reason), std::string::npos) << error;
        EXPECT_EQ(error.back(), ')') << error;
    }
}

// Sets the two variables the default folder comes from, and puts them back afterwards.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // The value is copied into a string because the pointer from getenv may not survive a
            // later setenv. An unset variable is saved as nullopt, which differs from one set to
            // empty text.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        // Runs after a failed check too, so the changed HOME doesn't leak into later tests.
        for (const auto& [name, value] : saved) SetVariable(name, value);
    }
    static void SetVariable(const std::string& name, const std::optional<std::string>& value) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        if (!value) unsetenv(name.c_str());
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DataFolderTest, FollowsTheXdgDataHomeElseHome) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path. Unset, empty and relative values all
    // fall back to .local/share under HOME.
    const Case cases[] = {
        {"/data/home", "/data/home/brastelmoor"},
        {std::nullopt, "/home/player/.local/share/brastelmoor"},
        {"", "/home/player/.local/share/brastelmoor"},
        {"relative/data", "/home/player/.local/share/brastelmoor"},
    };
    SetVariable("HOME", "/home/player");
    for (const auto& c : cases) {
        SetVariable("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(engine::DefaultDataFolder(), c.expected) << c.dataHome.value_or("(unset)");
    }
}

}  // namespace
