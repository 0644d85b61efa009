/*
 * Runs SoundInfo::Check over the game's own sounds and over damaged copies of them. A damaged case
 * reads a real file with Bytes, changes the bytes in memory, writes them to a temporary file and
 * expects a refusal whose text contains the case's message. The sounds are read from the source
 * tree, which must be present when the tests run.
 */
#include "engine/audio/SoundInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;
using engine::SoundInfo;

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, not an error.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path Sounds = fs::path(BRASTELMOOR_SOURCE_DIR) / "assets";

TEST(SoundInfo, EverySoundOfTheGameCanBeDecoded) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Sounds)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".wav" && ext != ".ogg") continue;
        EXPECT_EQ(SoundInfo::Check(entry.path().string()), "") << entry.path();
        ++checked;
    }
    // Keeps the test from passing when the folder holds no sounds at all.
    EXPECT_GT(checked, 0);
}

// A real sound damaged one way, and words the refusal must hold.
struct Damage {
    const char* name;
    const char* source;
    std::function<std::string(std::string)> damage;
    const char* message;
};
// GoogleTest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const Damage& d, std::ostream* out) {
    *out << d.name;
}

// Writes the lowest byte first, as WAV headers store numbers: 28 becomes 1c 00 00 00. The caller
// must make sure that b holds four bytes from at onwards.
void PutLe32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xff);
}

class DamagedSounds : public ::testing::TestWithParam<Damage> {
protected:
    fs::path file = fs::temp_directory_path() / ("damaged-sound-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove(file); }
};

TEST_P(DamagedSounds, AreRefusedSayingWhy) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Check opens the file.
    std::ofstream(file, std::ios::binary) << GetParam().damage(Bytes(Sounds / GetParam().source));
    const std::string why = SoundInfo::Check(file.string());
    EXPECT_NE(why.find(GetParam().message), std::string::npos) << why;
}

// The Ogg cases work on page marks: cutting at the last OggS drops the final page whole, and
// searching from byte 100 passes over the mark at the start. The last lambda turns each case's
// name into a test name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSounds,
    ::testing::Values(
        Damage{"WavCutInHalf", "sounds/coin.wav", [](std::string b) { return b.substr(0, b.size() / 2); },
               "is cut short: its header announces 11068 bytes, the file has 5534"},
        // The header mended to the new length: the data chunk still announces the old sound.
        Damage{"WavCutWithItsHeaderMended", "sounds/coin.wav",
               [](std::string b) {
                   b.resize(b.size() / 2);
                   // The size at offset 4 leaves out the eight bytes up to its own end: 5534 bytes
                   // left give 5526.
                   PutLe32(b, 4, static_cast<uint32_t>(b.size() - 8));
                   return b;
               },
               "its 'data' chunk announces"},
        Damage{"WavWithoutData", "sounds/coin.wav",
               [](std::string b) {
                   // Keeps the 12-byte file header and the 24-byte format chunk and drops
                   // everything after them; the size becomes 36 - 8 = 28, so the length itself is
                   // consistent.
                   b.resize(36);
                   PutLe32(b, 4, 28);
                   return b;
               },
               "holds no sound data"},
        Damage{"WavWithoutChannels", "sounds/coin.wav",
               [](std::string b) {
                   // The channel count takes two bytes at offset 22.
                   b[22] = b[23] = 0;
                   return b;
               },
               "names no channels"},
        Damage{"WavThatIsNoWave", "sounds/coin.wav", [](std::string b) { return b.replace(8, 4, "AVI "); },
               "is not a WAV sound"},
        Damage{"OggCutInAPage", "sounds/music.ogg", [](std::string b) { return b.substr(0, b.size() / 2); },
               "is cut short: a page announces"},
        Damage{"OggWithoutItsLastPage", "sounds/music.ogg",
               [](std::string b) { return b.substr(0, b.rfind("OggS")); },
               "its last page does not end the stream"},
        Damage{"OggGarbledInside", "sounds/music.ogg",
               [](std::string b) { return b.replace(b.find("OggS", 100), 4, "Oggs"); }, "is garbled"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
