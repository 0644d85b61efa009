#include "app/Options.h"

#include <charconv>
#include <cstring>

namespace game {

const char* UsageText() {
    return "usage: brastelmoor [--headless] [--frames N] [--scene NAME] [--data-dir DIR]\n"
           "                   [--screenshot FILE.png] [--lang ru|en] [--seed N]\n"
           "  --headless        run without a window (for CI and scripts)\n"
           "  --frames N        run N frames at 60 per second, then exit\n"
           "  --scene NAME      scene to start in (start or game)\n"
           "  --data-dir DIR    folder for the saved game instead of the user's data folder\n"
           "  --screenshot FILE save the last drawn frame as PNG, then exit\n"
           "  --lang ru|en      answer the system-language question with this language\n"
           "  --seed N          seed the random draws with N (0 to 2147483647) so that a run repeats\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless")
            o.headless = true;
        else if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            if (ec != std::errc{} || end != v.data() + v.size() || o.frames < 0) {
                error = "--frames takes a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(o.lang)) return std::nullopt;
            if (o.lang != "ru" && o.lang != "en") {
                error = "--lang takes ru or en, not '" + o.lang + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            int seed = -1;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc{} || end != v.data() + v.size() || seed < 0) {
                error = "--seed takes a whole number from 0 to 2147483647, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace game
