#pragma once
#include <optional>
#include <string>

namespace game {

// The program's command line.
struct Options {
    bool headless = false;
    int frames = -1;  // -1: run until the window closes
    std::string scene = "start";
    std::string dataDir;  // empty: the user's data folder
    std::string screenshot;
    std::string lang;
    // Empty: a fresh seed for every run; scripted runs set one to repeat their draws.
    std::optional<int> seed;
    bool help = false;
};

// Parses argv; on a bad argument returns std::nullopt and sets error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();
// Seeds the shared random generator for the run about to start: with --seed, else afresh.
void SeedRandomDraws(const Options& options);

}  // namespace game
