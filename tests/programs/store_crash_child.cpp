// Writes numbered frames into the store at argv[1], one commit per frame, from the frame after the
// stored one until it is killed or has written the frame in argv[2]. Says "ready" on stdout once the
// store is open. The crash test kills it at random moments and checks that the file always holds
// exactly some frame's state.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/storage/SqliteStore.h"

namespace {
constexpr int32_t EndlessFrames = 1'000'000'000;
constexpr int IntKeys = 6;
constexpr int FloatKeys = 6;
constexpr int TextKeys = 7;
constexpr uint32_t BitSpreader = 2654435761u;
constexpr int TextSpread = 64;
constexpr int32_t SeventhEvery = 7;

// The test computes the same values on its side; a change here must be mirrored there.
void WriteFrame(engine::KeyValueStore& store, int32_t frame) {
    store.SetInt("frame", frame);
    for (int i = 0; i < IntKeys; ++i) store.SetInt("int" + std::to_string(i), frame * (i + 1));
    for (int i = 0; i < FloatKeys; ++i) {
        store.SetFloat("float" + std::to_string(i),
                       std::bit_cast<float>(static_cast<uint32_t>(frame) * BitSpreader + i));
    }
    for (int i = 0; i < TextKeys; ++i) {
        store.SetString("text" + std::to_string(i),
                        "f'" + std::to_string(frame) + "\"; " +
                            std::string((frame + i) % TextSpread, static_cast<char>('a' + i)));
    }
    if (frame % 2 == 1) store.SetInt("odd", frame);
    if (frame % 2 == 0) store.DeleteKey("odd");
    if (frame % SeventhEvery == 0) store.SetString("seventh", "s" + std::to_string(frame));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: store_crash_child STORE [LAST_FRAME]\n";
        return 2;
    }
    auto opened = engine::SqliteStore::Open(argv[1]);
    if (!opened.store) {
        std::cerr << "store_crash_child: " << opened.error << "\n";
        return 1;
    }
    std::cout << "ready" << std::endl;
    int32_t last = argc > 2 ? static_cast<int32_t>(std::atol(argv[2])) : EndlessFrames;
    for (int32_t frame = opened.store->GetInt("frame", 0) + 1; frame <= last; ++frame) {
        WriteFrame(*opened.store, frame);
        opened.store->Commit();
    }
    return 0;
}
