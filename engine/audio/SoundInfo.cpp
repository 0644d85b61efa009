/*
 * Checks a sound file by its structure alone, without decoding samples. The whole file is read
 * into memory, and its first four bytes choose the WAV or the Ogg check. Both walk the file block
 * by block, comparing each announced size with the bytes present before moving on. The result is a
 * phrase that completes a sentence about the file, or empty when it passes.
 */
#include "engine/audio/SoundInfo.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
constexpr size_t RiffHeaderBytes = 12;
constexpr size_t ChunkHeaderBytes = 8;
constexpr size_t FormatBytes = 16;
constexpr size_t OggPageHeaderBytes = 27;
constexpr uint8_t OggEndOfStream = 0x04;

// Little-endian: bytes 0x44 0xAC give 0xAC44, or 44100. The casts to uint8_t keep bytes above 127
// from being sign-extended where char is signed. The caller must make sure the bytes exist.
uint32_t Le16(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8;
}
uint32_t Le32(const std::string& b, size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

std::string CutShort(const std::string& what, uint64_t announced, size_t has) {
    return "is cut short: " + what + " announces " + std::to_string(announced) + " bytes, the file has " +
           std::to_string(has);
}

// The RIFF chunks up to the sound data: a format that names channels, rate and frame size, then data
// that is all there.
std::string CheckWav(const std::string& b) {
    if (b.size() < RiffHeaderBytes || b.compare(8, 4, "WAVE") != 0) return "is not a WAV sound";
    // The size in a RIFF header leaves out its own first 8 bytes: a value of 36 announces 44. The
    // sum is 64-bit so that a huge size can't wrap round and pass.
    const uint64_t announced = uint64_t{Le32(b, 4)} + ChunkHeaderBytes;
    // More bytes than announced are accepted; the chunk walk below stops at the announced end.
    if (announced > b.size()) return CutShort("its header", announced, b.size());
    bool hasFormat = false;
    for (uint64_t at = RiffHeaderBytes; at + ChunkHeaderBytes <= announced;) {
        const std::string id = b.substr(at, 4);
        const uint64_t size = Le32(b, at + 4);
        const uint64_t body = at + ChunkHeaderBytes;
        if (body + size > announced) return CutShort("its '" + id + "' chunk", body + size, b.size());
        if (id == "fmt ") {
            // The fields read next end at offset 14 of the chunk, so this length keeps them inside
            // it.
            if (size < FormatBytes) return "has a format chunk too short to read";
            if (Le16(b, body + 2) == 0 || Le32(b, body + 4) == 0 || Le16(b, body + 12) == 0)
                return "names no channels, sample rate or frame size";
            hasFormat = true;
        } else if (id == "data") {
            if (!hasFormat) return "has its sound before its format";
            // The walk ends at the sound data; chunks after it aren't looked at.
            return size == 0 ? "holds no sound" : "";
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return "holds no sound data";
}

// Every page whole, and the last one ending the stream.
std::string CheckOgg(const std::string& b) {
    uint8_t lastFlags = 0;
    for (size_t at = 0; at < b.size();) {
        if (b.size() - at < OggPageHeaderBytes || b.compare(at, 4, "OggS") != 0)
            return "is garbled: no Ogg page at byte " + std::to_string(at);
        // Byte 26 of a page header counts the entries of the segment table, which follows the
        // header directly.
        const size_t segments = static_cast<uint8_t>(b[at + 26]);
        const size_t table = at + OggPageHeaderBytes;
        if (table + segments > b.size())
            return CutShort("a page's segment table", table + segments, b.size());
        uint64_t bodySize = 0;
        for (size_t s = 0; s < segments; ++s) bodySize += static_cast<uint8_t>(b[table + s]);
        // The body is as long as the table's entries added up: entries 255 and 10 make a page of
        // 27 + 2 + 265 = 294 bytes.
        const uint64_t end = table + segments + bodySize;
        if (end > b.size()) return CutShort("a page", end, b.size());
        // Overwritten by each page, so after the loop it holds the flags of the last one.
        lastFlags = static_cast<uint8_t>(b[at + 5]);
        at = end;
    }
    return lastFlags & OggEndOfStream ? "" : "is cut short: its last page does not end the stream";
}
}  // namespace

std::string SoundInfo::Check(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return "can't be opened (missing or unreadable)";
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    // Comparing a file shorter than four bytes, even an empty one, just fails to match and falls
    // through to the last message.
    if (bytes.compare(0, 4, "RIFF") == 0) return CheckWav(bytes);
    if (bytes.compare(0, 4, "OggS") == 0) return CheckOgg(bytes);
    return "is not a WAV or OGG sound";
}

}  // namespace engine
