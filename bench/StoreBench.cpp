/*
 * Measures what a commit to SqliteStore costs after one frame's worth of writes and after ten
 * thousand. Both benchmarks share one routine, which opens a store in a new temporary folder,
 * fills it and then times rounds of writes that each end in a commit. Opening, filling and
 * building the texts come before the timed loop and so stay out of the figures.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/SqliteStore.h"

namespace {
namespace fs = std::filesystem;

constexpr int FrameKeys = 20;
// About what a long-played game keeps: the frame's commit lands in a store of this size.
constexpr int StoredKeys = 500;
constexpr int BulkWrites = 10'000;
constexpr int DistinctTexts = 60;

std::string MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "brastelmoor-bench-XXXXXX").string();
    // mkdtemp writes the unique suffix into the string's own buffer, so pattern then holds the
    // path of the new folder.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Texts are made up front: building them is the caller's cost, not the store's.
std::vector<std::string> Numbered(const std::string& base, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(base + std::to_string(i));
    return texts;
}

// Ints, floats and strings in turn, as the game's managers write them.
void WriteMixed(engine::SqliteStore& store, const std::vector<std::string>& keys,
                const std::vector<std::string>& texts, int32_t round) {
    for (size_t i = 0; i < keys.size(); ++i) {
        // Shifts by one each round, so a key isn't given the number it already has: in round 2,
        // key 3 gets the int 5 and key 4 the float 9.
        int32_t value = round + static_cast<int32_t>(i);
        if (i % 3 == 0) store.SetInt(keys[i], value);
        if (i % 3 == 1) store.SetFloat(keys[i], static_cast<float>(value) * 1.5f);
        if (i % 3 == 2) store.SetString(keys[i], texts[(i + round) % texts.size()]);
    }
}

void BenchCommits(benchmark::State& state, int writesPerCommit) {
    std::string folder = MakeTempFolder();
    auto opened = engine::SqliteStore::Open(folder + "/store.sqlite3");
    if (!opened.store) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    auto& store = *opened.store;
    auto texts = Numbered("07/14/2025 12:00:", DistinctTexts);
    WriteMixed(store, Numbered("Stored", StoredKeys), texts, 0);
    store.Commit();
    auto keys = Numbered("Changed", writesPerCommit);
    int32_t round = 0;
    for (auto _ : state) {
        WriteMixed(store, keys, texts, ++round);
        store.Commit();
    }
    state.SetItemsProcessed(state.iterations() * writesPerCommit);
    // The store is let go before its folder is deleted.
    opened.store.reset();
    fs::remove_all(folder);
}

void BM_CommitOneFrame(benchmark::State& state) {
    BenchCommits(state, FrameKeys);
}
void BM_CommitTenThousandWrites(benchmark::State& state) {
    BenchCommits(state, BulkWrites);
}

BENCHMARK(BM_CommitOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitTenThousandWrites)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
