/*
 * Decides which SDL renderer draws the window and words the reason for the log. OfThisMachine
 * collects facts from the environment, SDL's driver list and OpenGL, and For turns them into a
 * choice without touching the machine itself. OpenGL is asked in a forked child that sends one
 * text back through a pipe: the renderer string, or a problem behind a leading mark. The parent
 * reads until the pipe closes or the time is up, and then reaps the child.
 */
#include "engine/sdl/SdlRendererChoice.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {
// Mesa's software rasterisers, as their renderer strings name them.
constexpr std::array<std::string_view, 4> SoftwareRasterisers = {"llvmpipe", "softpipe", "swrast",
                                                                 "software rasterizer"};
// A driver that hangs while starting must not hang the game.
constexpr int ProbeMilliseconds = 5000;
// Starts the child's answer when it is a problem rather than a renderer string.
constexpr char ProblemMark = '!';

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// SDL lists the drivers built into it without being started, so this can run before SDL_Init.
bool HasAcceleratedDriver() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)) return true;
    }
    return false;
}

// In the child: an OpenGL context on a hidden window, made as SDL's GPU renderer makes its own.
[[noreturn]] void AnswerFromChild(int out) {
    // The mark stays in front of an SDL error, but a renderer string replaces the whole text; that
    // is how AskOpenGl tells the two apart.
    std::string answer = std::string(1, ProblemMark);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const GLubyte*(APIENTRY*)(GLenum);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const GLubyte* name = context && getString ? getString(GL_RENDERER) : nullptr;
        answer = name ? reinterpret_cast<const char*>(name) : answer + SDL_GetError();
    } else {
        answer += SDL_GetError();
    }
    // One write may take only part of the text, so the rest is offered again.
    for (size_t done = 0; done < answer.size();) {
        ssize_t n = write(out, answer.data() + done, answer.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // Skips the exit handlers and static destructors that the child inherited from the game by
    // fork.
    _exit(0);
}

// Reads the child's whole answer, or gives up at the deadline.
bool ReadAnswer(int in, std::string& answer) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ProbeMilliseconds);
    char buffer[256];
    for (;;) {
        // The time left is worked out anew each round, so the limit holds for the whole answer and
        // not for each piece. It is tested before poll, where a negative timeout would mean
        // waiting for ever.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{in, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return false;
        ssize_t n = read(in, buffer, sizeof buffer);
        // Zero bytes mean that the writing end is closed and the answer complete; a negative count
        // is a read error.
        if (n <= 0) return n == 0;
        answer.append(buffer, static_cast<size_t>(n));
    }
}

void AskOpenGl(SdlRendererChoice::Facts& facts) {
    int fds[2];
    if (pipe(fds) != 0) {
        facts.glProblem = "no pipe to ask it through";
        return;
    }
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        AnswerFromChild(fds[1]);
    }
    // If the parent kept its own copy of the writing end open, read would never report the end of
    // the answer.
    close(fds[1]);
    std::string answer;
    bool answered = child > 0 && ReadAnswer(fds[0], answer);
    close(fds[0]);
    // After a failed fork child is -1, and kill with -1 would signal every process the user may
    // signal. A child that gave no answer is killed before waitpid, which could otherwise block on
    // a hung driver.
    if (child > 0) {
        if (!answered) kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (child < 0)
        facts.glProblem = "no process to ask it in";
    else if (!answered)
        facts.glProblem = "it did not answer within " + std::to_string(ProbeMilliseconds / 1000) + " s";
    else if (answer.empty())
        facts.glProblem = "it stopped before answering";
    else if (answer.front() == ProblemMark)
        facts.glProblem = answer.substr(1);
    else
        facts.glRenderer = answer;
}
}  // namespace

// Compares in lower case and anywhere in the string, so "Software Rasterizer" matches. New entries
// in the table must be lower case.
bool SdlRendererChoice::IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::any_of(SoftwareRasterisers.begin(), SoftwareRasterisers.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

// The order of the tests matters: a renderer the user named beats all else, and glRenderer is read
// only once it is known to be there.
SdlRendererChoice SdlRendererChoice::For(const Facts& facts) {
    if (!facts.renderDriver.empty())
        return {Path::Asked, ": SDL_RENDER_DRIVER=" + facts.renderDriver + " is set"};
    std::string why;
    if (!facts.acceleratedDriver)
        why = "this SDL has no GPU renderer";
    else if (!facts.glRenderer)
        why = "OpenGL can't be used (" + facts.glProblem + ")";
    else if (IsSoftwareRasteriser(*facts.glRenderer))
        why = "OpenGL here is '" + *facts.glRenderer + "', a software rasteriser";
    else
        return {Path::Gpu, ": OpenGL here is '" + *facts.glRenderer + "'"};
    std::string framebuffer =
        facts.framebufferAcceleration.empty()
            ? " into the window's plain framebuffer"
            : " with SDL_FRAMEBUFFER_ACCELERATION=" + facts.framebufferAcceleration + " as set";
    return {Path::PlainSoftware, framebuffer + ": " + why};
}

SdlRendererChoice SdlRendererChoice::OfThisMachine() {
    Facts facts;
    facts.renderDriver = Environment("SDL_RENDER_DRIVER");
    facts.framebufferAcceleration = Environment("SDL_FRAMEBUFFER_ACCELERATION");
    facts.acceleratedDriver = HasAcceleratedDriver();
    // The child process is spared when its answer could not change the choice: For returns or
    // settles on software before it looks at glRenderer in both other cases.
    if (facts.renderDriver.empty() && facts.acceleratedDriver) AskOpenGl(facts);
    return For(facts);
}

}  // namespace engine
