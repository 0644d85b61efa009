/*
 * Turns argv into an Options value or a single error message. ParseOptions reads the flags from
 * left to right and stops at the first bad one; flags that exclude each other are compared only
 * after the loop, so their order doesn't matter. The seed is merely stored here, and a run applies
 * it later through SeedRandomDraws.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>

#include "engine/math/Random.h"

namespace game {
namespace {
// Every refused value reads the same: what the flag takes, and what it was given.
std::string Refusal(const std::string& flag, const std::string& takes, const std::string& given) {
    return flag + " takes " + takes + ", not '" + given + "'";
}

// A whole number from 0 to the int limit, the whole text and nothing else.
std::optional<int> WholeNumber(const std::string& text) {
    int number = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use: '12x' gives 12 but leaves end short of
    // the text's end. '-5' is read whole and falls to the sign test, and 2147483648 sets ec as out
    // of range.
    if (ec != std::errc{} || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

// A combination of flags that can't work together, found once every flag is read.
std::string Conflict(const Options& o) {
    if (o.headless && !o.screenshot.empty())
        return "--screenshot needs a window, so it can't go with --headless";
    // Only an explicit 0 is refused; -1 passes, because a windowed run with a screenshot then
    // draws one frame.
    if (o.frames == 0 && !o.screenshot.empty())
        return "--screenshot needs a frame, so it can't go with --frames 0";
    return "";
}
}  // namespace

const char* UsageText() {
    return "usage: brastelmoor [--headless] [--frames N] [--scene NAME] [--data-dir DIR]\n"
           "                   [--screenshot FILE.png] [--lang ru|en] [--seed N]\n"
           "  --headless        run without a window (for CI and scripts)\n"
           "  --frames N        run N frames at 60 per second, then exit\n"
           "  --scene NAME      scene to start in (start or game)\n"
           "  --data-dir DIR    folder for the saved game instead of the user's data folder\n"
           "  --screenshot FILE save the last drawn frame as PNG, then exit (not with --headless)\n"
           "  --lang ru|en      answer the system-language question with this language\n"
           "  --seed N          seed the random draws with N (0 to 2147483647) so that a run repeats\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An empty value would quietly mean "not given", such as the real save folder for --data-dir.
        auto value = [&](std::string& out, const char* takes) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            // Moving i on uses up the value, so the loop doesn't read it again as a flag.
            out = argv[++i];
            if (out.empty()) error = Refusal(arg, takes, out);
            return !out.empty();
        };
        // Whenever this returns nothing, error is already set: by value for a missing or empty
        // text, here for one that isn't a number. Callers can just return.
        auto number = [&](const char* takes) -> std::optional<int> {
            std::string v;
            if (!value(v, takes)) return std::nullopt;
            std::optional<int> n = WholeNumber(v);
            if (!n) error = Refusal(arg, takes, v);
            return n;
        };
        // Help doesn't end the parsing, so a bad argument after it is still reported as an error.
        if (arg == "--headless")
            o.headless = true;
        else if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--frames") {
            // Negative numbers are refused, so -1 keeps its one meaning of "not given".
            const std::optional<int> frames = number("a whole number of frames");
            if (!frames) return std::nullopt;
            o.frames = *frames;
        } else if (arg == "--scene") {
            if (!value(o.scene, "a scene name")) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir, "a folder")) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot, "a file name")) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(o.lang, "ru or en")) return std::nullopt;
            if (o.lang != "ru" && o.lang != "en") {
                error = Refusal(arg, "ru or en", o.lang);
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            // The test below asks whether a seed is held, not whether it is nonzero, so --seed 0
            // is accepted.
            o.seed = number("a whole number from 0 to 2147483647");
            if (!o.seed) return std::nullopt;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    error = Conflict(o);
    if (!error.empty()) return std::nullopt;
    return o;
}

void SeedRandomDraws(const Options& options) {
    // value_or's argument is evaluated either way, so FreshSeed runs even when --seed was given
    // and its result is dropped.
    engine::Random::InitState(options.seed.value_or(engine::Random::FreshSeed()));
}

}  // namespace game
