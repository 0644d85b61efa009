// The balance run: the real game played headless for weeks of real time by a scripted player on a
// fixed schedule, printing when each level is first reached.
//   balance [--days N] [--seed N] [--plot FILE.svg] [--trace]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <cstdlib>
#include "board/GridController.h"
#include "board/ItemController.h"
#include "buildings/BuildBoosts.h"
#include "buildings/BuildGarage.h"
#include "buildings/BuildMission.h"
#include "buildings/BuildRoulette.h"
#include "buildings/BuildStorage.h"
#include "core/LevelManager.h"
#include "engine/core/Log.h"
#include "tools/balance/GameSession.h"
#include "tools/balance/Milestones.h"
#include "tools/balance/ScriptedPlayer.h"
#include "tools/balance/SvgPlot.h"
#include "track/CoinManager.h"
#include "track/StartController.h"

namespace {
using balance::GameSession;

constexpr int DefaultDays = 21;
constexpr int DefaultSeed = 1;
// With the four-hour gap and the nine o'clock origin, the sessions of a day start at 9:00, 13:00
// and 17:00.
constexpr int SessionsPerDay = 3;
constexpr double HoursBetweenSessions = 4;
constexpr double SessionSeconds = 10 * 60;
constexpr double SecondsBetweenLooks = 2;
constexpr double SecondsPerHour = 3600;
constexpr int ExitUsage = 2;

struct Options {
    int days = DefaultDays;
    int seed = DefaultSeed;
    std::string plot;
    bool trace = false;
};

// Zero passes here, because it is a valid seed; Parse turns it down for the days. Text without
// digits or too large for a long makes stol throw, and the count of used characters catches a
// tail, as in "12x".
std::optional<int> PositiveNumber(const std::string& text) {
    try {
        size_t used = 0;
        const long value = std::stol(text, &used);
        if (used != text.size() || value < 0 || value > 100000) return std::nullopt;
        return static_cast<int>(value);
    } catch (...) {
        return std::nullopt;
    }
}

// Only --trace stands alone; every other flag takes the next argument as its value. An unknown
// flag, a missing value or a bad number fails the whole parse, and a repeated flag keeps its last
// value.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--trace") {
            o.trace = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        // An empty plot path falls through to the number check, which rejects it.
        if (flag == "--plot" && !value.empty()) {
            o.plot = value;
            continue;
        }
        const std::optional<int> number = PositiveNumber(value);
        if (!number) return std::nullopt;
        if (flag == "--days" && *number > 0)
            o.days = *number;
        else if (flag == "--seed")
            o.seed = *number;
        else
            return std::nullopt;
    }
    return o;
}

// The levels the run follows, read off the live game.
std::map<std::string, int> Levels() {
    std::map<std::string, int> levels;
    levels["player"] = game::LevelManager::Instance()->level;
    // Slot levels count from zero, so the reported unit is one higher: level 4 is unit 5. Starting
    // at -1 makes a board without any unit report 0.
    int best = -1;
    for (const auto& s : game::GridController::Instance()->slots)
        if (s && !s->isBox && s->level > best) best = s->level;
    levels["unit"] = best + 1;
    // A building that isn't found leaves its key out of the map instead of recording a level 0.
    auto building = [&levels](const char* kind, const game::Build* b) {
        if (b) levels[kind] = b->GetLevel();
    };
    auto& engine = engine::Engine::Current();
    building("garage", game::BuildGarage::Instance());
    building("storage", engine.FindObjectOfType<game::BuildStorage>(true));
    building("boosts", engine.FindObjectOfType<game::BuildBoosts>(true));
    building("command post", engine.FindObjectOfType<game::BuildMission>(true));
    building("wheel", engine.FindObjectOfType<game::BuildRoulette>(true));
    return levels;
}

// The end of a session on stderr: money, level, track and every slot (t: driving, b: a box).
void Trace(int session) {
    std::fprintf(stderr, "session %d money %s player %d track %d/%d board", session,
                 game::CoinManager::Instance()->GetMoney().ToString().c_str(),
                 game::LevelManager::Instance()->level, game::StartController::Instance()->GetUnitsOnTrack(),
                 game::StartController::Instance()->placeCount);
    for (const auto& s : game::GridController::Instance()->slots)
        std::fprintf(stderr, " %d%s", s->level + 1, s->isBox ? "b" : s->onTrack ? "t" : "");
    std::fprintf(stderr, " waiting boxes %zu\n", game::GridController::Instance()->boxQueue.size());
}

int SessionOf(double realHours) {
    const int day = static_cast<int>(realHours / 24);
    const int inDay =
        std::min(SessionsPerDay - 1, static_cast<int>((realHours - 24.0 * day) / HoursBetweenSessions));
    return day * SessionsPerDay + inDay;
}

// Between the first and the last garage level: how many sessions brought something new, and the
// longest run of sessions that brought nothing.
void PrintPace(const balance::Milestones& milestones, const std::vector<bool>& progressed) {
    // FirstReached answers in real hours, and a negative answer means the level was never reached.
    const double first = milestones.FirstReached("garage", 1), last = milestones.FirstReached("garage", 7);
    if (first < 0) return;
    const int from = SessionOf(first);
    // When the last garage level was never reached, the count runs to the end of the run.
    const int to = last < 0 ? static_cast<int>(progressed.size()) - 1 : SessionOf(last);
    int with = 0, run = 0, longest = 0, longestFrom = from;
    for (int n = from; n <= to; ++n) {
        if (progressed[static_cast<size_t>(n)]) {
            ++with, run = 0;
        } else if (++run > longest) {
            // The stretch ends at n, so it began run - 1 sessions earlier: three empty sessions
            // ending at 7 began at 5. Only a strictly longer stretch replaces the record, so the
            // earliest of equal ones is reported.
            longest = run, longestFrom = n - run + 1;
        }
    }
    std::printf("# sessions from garage 1 to garage 7 with a new unit level or building step: %d of %d\n",
                with, to - from + 1);
    // Days and sessions are printed from one: session number 5 becomes day 2, session 3.
    std::printf("# longest stretch without one: %d sessions (from day %d, session %d)\n", longest,
                longestFrom / SessionsPerDay + 1, longestFrom % SessionsPerDay + 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::cerr << "usage: balance [--days N] [--seed N] [--plot FILE.svg] [--trace]\n";
        return ExitUsage;
    }
    // The game's own log would drown the milestones.
    engine::Log::SetSink([](engine::LogLevel level, const std::string& line) {
        // Errors go to stderr, so they don't mix with the milestones and summary on stdout.
        if (level == engine::LogLevel::Error) std::cerr << line << '\n';
    });
    const auto wallStart = std::chrono::steady_clock::now();
    // The random suffix gives each run its own folder, so runs side by side don't share a store.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("brastelmoor-balance-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // One store path serves all sessions, which is how progress carries over from one to the next;
    // a path per session would start a new game each time.
    const std::string storePath = (folder / "store.sqlite3").string();
    // A Monday morning; the sessions of a day fall within one calendar day.
    const engine::DateTime origin = *engine::DateTime::FromParts(2027, 1, 4, 9);

    balance::Milestones milestones(std::cout);
    double played = 0;
    // Per session: whether it brought a new unit level or building step (player levels follow merges).
    std::vector<bool> progressed;
    const int sessions = options->days * SessionsPerDay;
    for (int n = 0; n < sessions; ++n) {
        // Session 4 is the second of the second day: 24 * 1 + 4 * 1 = 28 hours after the origin.
        const double startHours = 24.0 * (n / SessionsPerDay) + HoursBetweenSessions * (n % SessionsPerDay);
        // Remembers how many milestones exist, so that those added by this session can be told
        // apart afterwards.
        const size_t before = milestones.All().size();
        {
            // The session lives only inside this block, so it is gone before the next one opens
            // the same store. Each session gets its own seed, 1004 for session 4 of seed 1, and
            // the same options give the same seeds again.
            GameSession session(storePath, origin.AddSeconds(startHours * SecondsPerHour),
                                options->seed * 1000 + n);
            balance::ScriptedPlayer player(session);
            // Looks follow a fixed timetable, not a pause after each action. If the look due at 10
            // s lasts until 15 s, those due at 12 and 14 s follow without stepping, and the one
            // due at 16 s waits again.
            for (double next = 0; session.SecondsPlayed() < SessionSeconds; next += SecondsBetweenLooks) {
                while (session.SecondsPlayed() < next) session.Step();
                player.Act();
                const double now = session.SecondsPlayed();
                // Two clocks are recorded: real hours include the breaks between sessions, played
                // hours only the time inside them. Five minutes into session 4 that is about 28.08
                // real but only 0.75 played hours.
                milestones.Record(
                    {startHours + now / SecondsPerHour, (played + now) / SecondsPerHour, Levels()});
            }
            // Takes the time really played, since the last look may run past the ten minutes.
            played += session.SecondsPlayed();
            if (options->trace) Trace(n);
        }
        bool progress = false;
        // rfind from position 0 matches only at the start of the name, so this asks whether any
        // new milestone is something other than a player level.
        for (size_t m = before; m < milestones.All().size(); ++m)
            progress = progress || milestones.All()[m].name.rfind("player ", 0) != 0;
        // One entry per session, in order: PrintPace indexes this list with the numbers from
        // SessionOf.
        progressed.push_back(progress);
    }
    std::filesystem::remove_all(folder);

    std::printf("# summary: %d days, %d sessions, %.1f played hours, seed %d\n", options->days, sessions,
                played / SecondsPerHour, options->seed);
    for (int g = 1; g <= 7; ++g) {
        const double at = milestones.FirstReached("garage", g);
        if (at < 0)
            std::printf("# garage %d\tnot reached\n", g);
        else
            std::printf("# garage %d\tday %d (%.1f real hours)\n", g, static_cast<int>(at / 24) + 1, at);
    }
    PrintPace(milestones, progressed);
    std::printf("# ran in %.0f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    // A failed plot only changes the exit code to 1; the summary has been printed by then.
    if (!options->plot.empty() && !balance::WritePlot(options->plot, milestones, options->days,
                                                      "Balance run, seed " + std::to_string(options->seed))) {
        std::cerr << "cannot write " << options->plot << "\n";
        return 1;
    }
    return 0;
}
