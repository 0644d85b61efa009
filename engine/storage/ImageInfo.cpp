/*
 * Finds a picture's pixel size from the part of the file that states it. Read picks the format by
 * the path's ending, in lower case only, then hands the whole SVG text or the first 24 PNG bytes
 * to the matching reader. Both readers report trouble through error instead of throwing, so a
 * caller checks Ok before using the size.
 */
#include "engine/storage/ImageInfo.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace engine {
namespace {
constexpr std::array<unsigned char, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t PngWidthOffset = 16;
// The 8-byte signature and the first chunk's 4-byte length and 4-byte type come before the width
// at 16 and the height at 20.
constexpr size_t PngHeaderBytes = 24;

uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the higher bits. Bytes 00 00
    // 01 2C give 1 * 256 + 44 = 300.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The value of attribute name inside the opening tag, or nothing.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
        // Only a name after white space counts, so a search for width passes over the end of
        // stroke-width.
        if (at > 0 && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t open = at + name.size() + 1;
        if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return std::nullopt;
        size_t close = tag.find(tag[open], open + 1);
        if (close == std::string::npos) return std::nullopt;
        return tag.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

// A length in pixels ("180", "180px"); other units and percentages don't count.
std::optional<float> Pixels(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(text->c_str(), &end);
    std::string unit = end;
    // strtof leaves end at the first character it can't use: "12.5px" leaves "px" and passes,
    // "100%" leaves "%" and is refused.
    if (end == text->c_str() || v <= 0 || (!unit.empty() && unit != "px")) return std::nullopt;
    return v;
}

ImageInfo ReadSvg(const std::string& text) {
    ImageInfo info;
    info.vector = true;
    size_t start = text.find("<svg");
    size_t end = start == std::string::npos ? start : text.find('>', start);
    if (end == std::string::npos) {
        info.error = "is not an SVG file (no <svg> element)";
        return info;
    }
    std::string tag = text.substr(start, end - start);
    auto w = Pixels(Attribute(tag, "width"));
    auto h = Pixels(Attribute(tag, "height"));
    if (auto box = Attribute(tag, "viewBox"); box && (!w || !h)) {
        std::istringstream in(*box);
        float x = 0, y = 0, bw = 0, bh = 0;
        // A usable attribute wins over the box. With neither given, "0 0 24 32" yields 24 by 32.
        if (in >> x >> y >> bw >> bh && bw > 0 && bh > 0) {
            w = w ? w : bw;
            h = h ? h : bh;
        }
    }
    if (!w || !h) {
        info.error = "has no size (the <svg> element needs width and height in px, or a viewBox)";
        return info;
    }
    info.width = static_cast<int>(*w + 0.5f);
    info.height = static_cast<int>(*h + 0.5f);
    return info;
}

ImageInfo ReadPng(const std::string& bytes) {
    ImageInfo info;
    // Checked before any byte is indexed, as the signature and both lengths lie within these 24
    // bytes.
    bool hasSignature = bytes.size() >= PngHeaderBytes;
    for (size_t i = 0; hasSignature && i < PngSignature.size(); ++i)
        hasSignature = static_cast<unsigned char>(bytes[i]) == PngSignature[i];
    if (!hasSignature) {
        info.error = "is not a PNG file (bad signature)";
        return info;
    }
    info.width = static_cast<int>(BigEndian(bytes, PngWidthOffset));
    info.height = static_cast<int>(BigEndian(bytes, PngWidthOffset + 4));
    // A stored length of 2^31 or more turns negative in the cast to int, so this refuses it along
    // with zero.
    if (info.width <= 0 || info.height <= 0) info.error = "has an empty PNG header";
    return info;
}
}  // namespace

ImageInfo ImageInfo::Read(const std::string& fullPath) {
    ImageInfo info;
    bool svg = fullPath.ends_with(".svg"), png = fullPath.ends_with(".png");
    if (!svg && !png) {
        info.error = "is neither .svg nor .png";
        return info;
    }
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        info.error = "can't be opened (missing or unreadable)";
        return info;
    }
    if (svg)
        return ReadSvg(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::string header(PngHeaderBytes, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    // Cut to what was really read, so that a short file fails ReadPng's length check instead of
    // passing with zero padding.
    header.resize(static_cast<size_t>(in.gcount()));
    return ReadPng(header);
}

}  // namespace engine
