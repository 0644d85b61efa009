/*
 * Writes small picture, sound and font files and checks what the engine makes of them: the size
 * read from a header, and whether Check finds a fault. Check answers with an empty string when it
 * accepts the file and with a reason otherwise. The last tests cover the sharing of loaded sprites
 * and the log for a missing one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::AssetKind;
using engine::Assets;

std::string PngHeader(uint32_t w, uint32_t h) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is given because the bytes begin with zeros, which would end a plain literal at
    // once.
    bytes += std::string("\0\0\0\rIHDR", 8);
    // Width, then height, highest byte first: 640 becomes 0, 0, 2, 128.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes + std::string(5, '\0');
}

struct HeaderCase {
    const char* file;
    std::string content;
    int width, height;
};

class AssetFiles : public PresentationTest {};

TEST_F(AssetFiles, NaturalSizeComesFromTheHeader) {
    // Percentages give no size, so the viewBox decides, as it does when both attributes are
    // absent; stroke-width must not be taken for width, or the fifth picture would be 3 wide.
    const HeaderCase cases[] = {
        {"plain.svg", "<svg width=\"180\" height=\"120\"></svg>", 180, 120},
        {"px.svg", "<svg xmlns='x' width='96px' height='48px'/>", 96, 48},
        {"prolog.svg", "<?xml version=\"1.0\"?><!-- art --><svg viewBox=\"0 0 64 32\"/>", 64, 32},
        {"percent.svg", "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 50 40\"/>", 50, 40},
        {"stroke.svg", "<svg stroke-width=\"3\" width=\"20\" height=\"10\"/>", 20, 10},
        {"photo.png", PngHeader(640, 480), 640, 480},
    };
    for (const auto& c : cases) {
        WriteFile(c.file, c.content);
        auto sprite = engine::Sprite::Load(c.file);
        EXPECT_EQ(sprite->Size(), engine::Vec2(c.width, c.height)) << c.file;
        EXPECT_EQ(Assets::Check(c.file, AssetKind::Image), "") << c.file;
    }
}

TEST_F(AssetFiles, BadPicturesAreNamedWithTheirFault) {
    const std::pair<const char*, std::string> cases[] = {
        {"nosize.svg", "<svg></svg>"},
        {"notsvg.svg", "hello"},
        {"broken.png", "GIF89a............................"},
        {"picture.jpg", "\xff\xd8\xff"},
    };
    for (const auto& [file, content] : cases) {
        WriteFile(file, content);
        EXPECT_NE(Assets::Check(file, AssetKind::Image), "") << file;
    }
    EXPECT_EQ(Assets::Check("absent.svg", AssetKind::Image), "can't be opened (missing or unreadable)");
}

TEST_F(AssetFiles, SoundAndFontFilesAreCheckedByTheirSignature) {
    WriteFile("a.wav", "RIFF\x10\0\0\0WAVE");
    WriteFile("b.ogg", "OggS\0\2");
    WriteFile("c.mp3", "ID3\3\0\0");
    WriteFile("d.ttf", std::string("\0\1\0\0\0\x10", 6));
    WriteFile("short.wav", "RI");
    // A right signature is not enough: these hold no sound to decode.
    EXPECT_NE(Assets::Check("a.wav", AssetKind::Sound), "");
    EXPECT_NE(Assets::Check("b.ogg", AssetKind::Sound), "");
    EXPECT_NE(Assets::Check("c.mp3", AssetKind::Sound), "");
    EXPECT_NE(Assets::Check("short.wav", AssetKind::Sound), "");
    EXPECT_EQ(Assets::Check("d.ttf", AssetKind::Font), "");
    EXPECT_NE(Assets::Check("a.wav", AssetKind::Font), "");
    EXPECT_NE(Assets::Check("none.wav", AssetKind::Sound), "");
}

TEST_F(AssetFiles, SpritesAreSharedPerSettingsAndRemembered) {
    // The record of references belongs to the class, not to a test, so names loaded earlier are
    // dropped first.
    Assets::ClearReferences();
    auto a = engine::Sprite::Load("box.svg");
    auto b = engine::Sprite::Load("box.svg");
    engine::Sprite::Settings coarse;
    coarse.pixelsPerUnit = 50;
    // Other settings make another sprite: 200 x 100 px at 50 px a unit is 4 x 2 units, against 2 x
    // 1 at 100.
    auto c = engine::Sprite::Load("box.svg", coarse);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a->WorldSize(), engine::Vec2(2, 1));
    EXPECT_EQ(c->WorldSize(), engine::Vec2(4, 2));
    EXPECT_EQ(Assets::References().count("box.svg"), 1u);
}

TEST_F(AssetFiles, AMissingSpriteHasNoSizeAndIsReportedOnce) {
    engine::LogCapture log;
    auto s = engine::Sprite::Load("ghost.svg");
    engine::Sprite::Load("ghost.svg");
    // Load still returns a sprite object whose size can be asked; the second Load adds no further
    // log entry.
    EXPECT_EQ(s->Size(), engine::Vec2(0, 0));
    EXPECT_EQ(log.Count("ghost.svg"), 1u);
}

}  // namespace
