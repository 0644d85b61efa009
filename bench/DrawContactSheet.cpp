// Not a benchmark: lays sprites out in a grid as the game's rasteriser draws them, each with a caption
// under it, and saves the sheet as PNG for docs/art/ (tools/art/make_contact_sheets.py drives it).
//
//   build/bench/DrawContactSheet OUT.png COLUMNS HEIGHT RRGGBB CAPTION=SPRITE...
//
// Every sprite (a path under assets/) is drawn HEIGHT pixels high at its own aspect; an empty CAPTION
// leaves the caption out.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "engine/sdl/SdlTextCache.h"

namespace {
// Used between cells and also as the margin around the whole sheet.
constexpr int Gap = 16;
constexpr int CaptionSize = 18;
constexpr int CaptionHeight = 26;
constexpr SDL_Color CaptionColour{0x23, 0x26, 0x4A, 0xFF};

// Copies of an entry share the picture pointer and nothing frees it automatically; Run frees it
// once, after drawing it on the sheet.
struct Entry {
    std::string caption;
    SDL_Surface* picture = nullptr;
};

// Accepts only a whole, positive number: "12x", "0", "-3" and an empty text all fail. Run relies
// on this when it divides by columns.
bool ReadInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out > 0;
}

// The sprite at the given height; its width follows from the file's own size.
SDL_Surface* Rasterise(const std::string& path, int height) {
    SDL_Surface* natural = IMG_Load(path.c_str());
    if (!natural) return nullptr;
    // A 200 x 100 file at height 64 becomes 128 wide. The inner max avoids division by zero, the
    // outer one keeps very narrow sprites at least a pixel wide.
    const int width = std::max(1, natural->w * height / std::max(1, natural->h));
    SDL_FreeSurface(natural);
    // The file is read again so that the SVG is rasterised at the target size instead of scaling
    // the first picture. The loader leaves the stream open, hence the close below; the caller owns
    // the returned surface.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return drawn;
}

int Run(int argc, char** argv) {
    int columns = 0, height = 0;
    unsigned background = 0;
    // The count is tested first, so the later arguments are read only when they exist: the program
    // name, four fixed ones and at least one sprite.
    if (argc < 6 || !ReadInt(argv[2], columns) || !ReadInt(argv[3], height) ||
        std::from_chars(argv[4], argv[4] + std::string(argv[4]).size(), background, 16).ec != std::errc{}) {
        std::cerr << "usage: DrawContactSheet OUT.png COLUMNS HEIGHT RRGGBB CAPTION=SPRITE...\n";
        return 2;
    }
    TTF_Font* font = TTF_OpenFont(engine::SdlTextCache::BoldFont, CaptionSize);
    if (!font) {
        std::cerr << TTF_GetError() << "\n";
        return 1;
    }
    std::vector<Entry> entries;
    int cellWidth = 0;
    bool captions = false;
    for (int i = 5; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        // Without '=' find gives npos, and npos + 1 wraps to 0, so the whole argument is the path.
        const std::string path = std::string(BRASTELMOOR_SOURCE_DIR) + "/assets/" + arg.substr(eq + 1);
        Entry entry{eq == std::string::npos ? "" : arg.substr(0, eq), Rasterise(path, height)};
        if (!entry.picture) {
            std::cerr << path << ": " << IMG_GetError() << "\n";
            return 1;
        }
        cellWidth = std::max(cellWidth, entry.picture->w);
        captions = captions || !entry.caption.empty();
        entries.push_back(entry);
    }
    // Rounds up: 7 sprites in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    // One caption anywhere reserves the band in every cell, which keeps the rows even.
    const int cellHeight = height + (captions ? CaptionHeight : 0);
    // Three columns of 100 wide cells take 16 + 3 * 116 = 364 pixels.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, Gap + columns * (cellWidth + Gap), Gap + rows * (cellHeight + Gap), 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(
        sheet, nullptr,
        SDL_MapRGB(sheet->format, (background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF));
    for (size_t i = 0; i < entries.size(); ++i) {
        const int x = Gap + static_cast<int>(i % columns) * (cellWidth + Gap);
        const int y = Gap + static_cast<int>(i / columns) * (cellHeight + Gap);
        // Centres narrower pictures in the cell; the blit ignores the zero width and height.
        SDL_Rect at{x + (cellWidth - entries[i].picture->w) / 2, y, 0, 0};
        SDL_BlitSurface(entries[i].picture, nullptr, sheet, &at);
        SDL_FreeSurface(entries[i].picture);
        if (entries[i].caption.empty()) continue;
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, entries[i].caption.c_str(), CaptionColour);
        SDL_Rect under{x + (cellWidth - text->w) / 2, y + height + (CaptionHeight - text->h) / 2, 0, 0};
        SDL_BlitSurface(text, nullptr, sheet, &under);
        SDL_FreeSurface(text);
    }
    // The font has to be closed before main calls TTF_Quit.
    TTF_CloseFont(font);
    const int saved = IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    if (saved != 0) std::cerr << argv[1] << ": " << IMG_GetError() << "\n";
    return saved == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (TTF_Init() != 0) {
        std::cerr << TTF_GetError() << "\n";
        return 1;
    }
    // Run is separate so that TTF_Quit follows each of its returns. Exit codes are 0 for a saved
    // sheet, 1 for a failure and 2 for wrong arguments.
    const int result = Run(argc, argv);
    TTF_Quit();
    return result;
}
