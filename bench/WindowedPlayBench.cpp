// The real program in a real window, on an X server of its own (Xvfb), started the way a user starts
// it: what a second of play costs in CPU and the peak memory, for the renderer the game chooses and,
// in the same run, for SDL's plain software renderer forced by its two settings; what a second costs
// while the window is minimised; and whether the renderers draw the same start menu and game scene.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/ProcessRun.h"

namespace {
namespace fs = std::filesystem;
using Env = std::vector<std::string>;

// The settings a user may have made; the run "as a user starts it" has neither.
const Env RendererSettings = {"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"};
const Env PlainSoftware = {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"};
// SDL's GPU renderer, whatever OpenGL is behind it: the picture the game drew before it chose.
const Env OpenGl = {"SDL_RENDER_DRIVER=opengl"};
const std::vector<std::pair<std::string, Env>> OtherPaths = {{"plain_software", PlainSoftware},
                                                             {"opengl", OpenGl}};
// From the window's appearance: the loading overlay is not play.
constexpr double StartSeconds = 3;
constexpr int WindowTries = 300;  // a tenth of a second apart
constexpr double PlaySeconds = 10;
constexpr double SettleSeconds = 1;
constexpr int ShotFrames = 120;
// Scripted runs with one seed draw the same boxes, so only the renderer can tell two shots apart.
constexpr const char* ShotSeed = "1";
// A channel this far apart is a real difference, not a rasteriser's rounding at an edge.
constexpr int PixelTolerance = 32;
constexpr double SamePictureShare = 0.01;

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

fs::path Scratch() {
    return fs::temp_directory_path() / ("brastelmoor-play-" + std::to_string(getpid()));
}

// Our own X server, so that the figures do not depend on the desktop the benchmark runs on.
class XServer {
public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = ProcessRun::Spawn(
            {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
            {});
        close(fds[1]);
        std::string number;
        char c;
        pollfd p{fds[0], POLLIN, 0};
        while (pid > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
    ~XServer() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        ProcessRun::Wait(pid);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when Xvfb could not be started.
    std::string display;

private:
    pid_t pid = -1;
};

XServer* server = nullptr;

// Runs a helper program on our display and returns what it printed.
std::string Output(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    pid_t pid = ProcessRun::Spawn(args, {"DISPLAY=" + server->display}, {}, fds[1]);
    close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    ProcessRun::Wait(pid);
    return out;
}

// One game started on our display with a fresh save.
class Game {
public:
    Game(const Env& settings, const std::vector<std::string>& arguments, const std::string& name) {
        fs::path data = Scratch() / name;
        fs::remove_all(data);
        Env env = settings;
        env.push_back("DISPLAY=" + server->display);
        std::vector<std::string> args = {BRASTELMOOR_APP, "--data-dir", data.string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        pid = ProcessRun::Spawn(args, env, RendererSettings);
    }
    ~Game() {
        if (pid > 0) Stop();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Looks without reaping it, so that its end can still be waited for with its figures.
    bool Running() const {
        siginfo_t info{};
        return pid > 0 && waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }

    // User and system time so far.
    double CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string skip;
        for (int i = 3; i < 14; ++i) fields >> skip;  // state ... cmajflt
        double user = 0, system = 0;
        fields >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    // CPU seconds per second of wall time over the next stretch.
    double CpuShare(double seconds) const {
        auto start = std::chrono::steady_clock::now();
        double before = CpuSeconds();
        Sleep(seconds);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return (CpuSeconds() - before) / wall;
    }

    // The game's own largest resident set so far, without the children it started.
    double OwnPeakMegabytes() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
        return 0;
    }

    // The game's top-level window, once it has one; empty when it never came.
    std::string Window() const {
        for (int tries = 0; tries < WindowTries && Running(); ++tries) {
            std::string found = Output({"xdotool", "search", "--pid", std::to_string(pid)});
            if (!found.empty()) return found.substr(0, found.find('\n'));
            Sleep(0.1);
        }
        return "";
    }

    // As a window manager minimises a window: it takes it off the screen.
    void Minimise() const { Output({"xdotool", "windowunmap", "--sync", Window()}); }
    void Restore() const { Output({"xdotool", "windowmap", "--sync", Window()}); }

    // Closes it as the desktop does at log-out and waits for its end.
    ProcessRun Stop() {
        kill(pid, SIGTERM);
        ProcessRun run = ProcessRun::Wait(pid);
        pid = -1;
        return run;
    }
    // Waits for a scripted run to end.
    ProcessRun End() {
        ProcessRun run = ProcessRun::Wait(pid);
        pid = -1;
        return run;
    }

private:
    pid_t pid = -1;
};

bool Ready(benchmark::State& state) {
    if (server && !server->display.empty()) return true;
    state.SkipWithError("Xvfb could not be started");
    return false;
}

struct Play {
    double cpuPerSecond = 0;
    // Of the game and the child that asked OpenGL what it is, and of the game alone.
    double peakMegabytes = 0;
    double ownPeakMegabytes = 0;
    bool ok = false;
};

Play PlayGameScene(const Env& settings, const std::string& name) {
    Game game(settings, {"--scene", "game"}, name);
    Play play;
    if (game.Window().empty()) return play;
    Sleep(StartSeconds);
    play.cpuPerSecond = game.CpuShare(PlaySeconds);
    play.ok = game.Running();
    play.ownPeakMegabytes = game.OwnPeakMegabytes();
    ProcessRun end = game.Stop();
    play.ok = play.ok && end.status == 0;
    play.peakMegabytes = static_cast<double>(end.peakKilobytes) / 1024.0;
    return play;
}

void BM_PlayAsStartedAndPlainSoftware(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        Play chosen = PlayGameScene({}, "chosen");
        Play plain = PlayGameScene(PlainSoftware, "plain");
        if (!chosen.ok || !plain.ok) {
            state.SkipWithError("the game stopped early or exited with an error");
            break;
        }
        state.counters["as_started_cpu_per_s"] = chosen.cpuPerSecond;
        state.counters["plain_software_cpu_per_s"] = plain.cpuPerSecond;
        state.counters["cpu_ratio"] = chosen.cpuPerSecond / std::max(plain.cpuPerSecond, 1e-6);
        state.counters["as_started_peak_MB"] = chosen.peakMegabytes;
        state.counters["plain_software_peak_MB"] = plain.peakMegabytes;
        state.counters["as_started_own_peak_MB"] = chosen.ownPeakMegabytes;
    }
}
BENCHMARK(BM_PlayAsStartedAndPlainSoftware)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

void BM_Minimised(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        Game game({}, {"--scene", "game"}, "minimised");
        if (game.Window().empty()) {
            state.SkipWithError("the game's window never appeared");
            break;
        }
        Sleep(StartSeconds);
        game.Minimise();
        Sleep(SettleSeconds);
        state.counters["minimised_cpu_per_s"] = game.CpuShare(PlaySeconds);
        game.Restore();
        Sleep(SettleSeconds);
        state.counters["restored_cpu_per_s"] = game.CpuShare(SettleSeconds * 2);
        if (game.Stop().status != 0) state.SkipWithError("the game exited with an error");
    }
}
BENCHMARK(BM_Minimised)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

SDL_Surface* Picture(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

// The share of pixels that differ by more than a rounding; 1 when the pictures can't be compared.
double DifferingShare(const fs::path& a, const fs::path& b) {
    SDL_Surface* x = Picture(a);
    SDL_Surface* y = Picture(b);
    double share = 1;
    if (x && y && x->w == y->w && x->h == y->h) {
        long differing = 0;
        for (int row = 0; row < x->h; ++row) {
            auto* p = static_cast<const Uint8*>(x->pixels) + row * x->pitch;
            auto* q = static_cast<const Uint8*>(y->pixels) + row * y->pitch;
            for (int i = 0; i < x->w * 4; i += 4)
                for (int c = 0; c < 3; ++c)
                    if (std::abs(p[i + c] - q[i + c]) > PixelTolerance) {
                        ++differing;
                        break;
                    }
        }
        share = static_cast<double>(differing) / (static_cast<double>(x->w) * x->h);
    }
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
    return share;
}

fs::path Shot(const Env& settings, const std::string& scene, const std::string& path) {
    fs::path png = Scratch() / (path + "-" + scene + ".png");
    Game game(settings,
              {"--scene", scene, "--frames", std::to_string(ShotFrames), "--screenshot", png.string()},
              path + "-" + scene);
    return game.End().status == 0 ? png : fs::path();
}

void BM_SamePictureOnEveryPath(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        double worst = 0;
        for (const std::string scene : {"start", "game"}) {
            fs::path chosen = Shot({}, scene, "chosen");
            for (const auto& [name, settings] : OtherPaths) {
                double share = DifferingShare(chosen, Shot(settings, scene, name));
                state.counters[scene + "_vs_" + name + "_differing_%"] = share * 100;
                worst = std::max(worst, share);
            }
        }
        if (worst > SamePictureShare) state.SkipWithError("the renderers draw different pictures");
    }
}
BENCHMARK(BM_SamePictureOnEveryPath)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    XServer x;
    server = &x;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Scratch());
    return 0;
}
