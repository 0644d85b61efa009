/*
 * Checks how SdlRendererChoice picks between the GPU, plain software and the driver a user asked
 * for, and what reason it gives for the log. The parameterised suite feeds hand-made Facts to
 * For(), so its results don't depend on the graphics of the machine running it. The last test
 * calls OfThisMachine() under SDL's dummy video driver instead. Both look at the reason as well as
 * the path, because several different causes end in the same software path.
 */
#ifdef BRASTELMOOR_HAVE_SDL
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/sdl/SdlRendererChoice.h"
#include "tests/engine/sdl/ScopedEnvironment.h"

namespace {
using engine::SdlRendererChoice;
using Path = SdlRendererChoice::Path;

struct ChoiceCase {
    const char* name;
    SdlRendererChoice::Facts facts;
    Path path;
    // A part of the log line's reason.
    const char* says;
};

// GoogleTest finds this by name and signature when it prints a parameter. Without it a failing
// case would show up as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

SdlRendererChoice::Facts Gl(const char* renderer, const char* framebuffer = "") {
    SdlRendererChoice::Facts facts;
    facts.glRenderer = renderer;
    facts.framebufferAcceleration = framebuffer;
    return facts;
}

SdlRendererChoice::Facts NoGl(const char* problem) {
    SdlRendererChoice::Facts facts;
    facts.glProblem = problem;
    return facts;
}

// This renderer leads to PlainSoftware when nothing else is set, so a result of Asked can only
// come from renderDriver.
SdlRendererChoice::Facts Asked(const char* driver) {
    SdlRendererChoice::Facts facts = Gl("llvmpipe (LLVM 15.0.6, 256 bits)");
    facts.renderDriver = driver;
    return facts;
}

// The renderer is a real GPU, so acceleratedDriver alone turns this case to software. Its name
// also contains "LLVM", which by itself must not count as a software rasteriser.
SdlRendererChoice::Facts NoGpuRenderer() {
    SdlRendererChoice::Facts facts = Gl("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)");
    facts.acceleratedDriver = false;
    return facts;
}

class RendererChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RendererChoice, TakesTheGpuOnlyWhereOpenGlIsOne) {
    const ChoiceCase& c = GetParam();
    SdlRendererChoice choice = SdlRendererChoice::For(c.facts);
    EXPECT_EQ(choice.path, c.path);
    EXPECT_NE(choice.reason.find(c.says), std::string::npos) << choice.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Sdl, RendererChoice,
    ::testing::Values(
        ChoiceCase{
            "Llvmpipe", Gl("llvmpipe (LLVM 15.0.6, 256 bits)"), Path::PlainSoftware,
            "plain framebuffer: OpenGL here is 'llvmpipe (LLVM 15.0.6, 256 bits)', a software rasteriser"},
        ChoiceCase{"Softpipe", Gl("softpipe"), Path::PlainSoftware, "'softpipe'"},
        ChoiceCase{"Swrast", Gl("Software Rasterizer"), Path::PlainSoftware, "a software rasteriser"},
        ChoiceCase{"GlOnVulkanOnTheCpu", Gl("zink (LLVMPIPE (LLVM 15.0.6, 256 bits))"), Path::PlainSoftware,
                   "a software rasteriser"},
        ChoiceCase{"IntelGpu", Gl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"), Path::Gpu,
                   "'Mesa Intel(R) UHD Graphics 620 (KBL GT2)'"},
        ChoiceCase{"NvidiaGpu", Gl("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2"), Path::Gpu, "NVIDIA"},
        ChoiceCase{"NoOpenGl", NoGl("No OpenGL support in video driver"), Path::PlainSoftware,
                   "OpenGL can't be used (No OpenGL support in video driver)"},
        ChoiceCase{"NoGpuRendererInSdl", NoGpuRenderer(), Path::PlainSoftware, "no GPU renderer"},
        ChoiceCase{"UserAskedForARenderer", Asked("opengl"), Path::Asked, "SDL_RENDER_DRIVER=opengl"},
        ChoiceCase{"UserSetTheFramebuffer", Gl("llvmpipe (LLVM 15.0.6, 256 bits)", "1"), Path::PlainSoftware,
                   "SDL_FRAMEBUFFER_ACCELERATION=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// SDL's dummy driver has no OpenGL at all: the child that asks says so, and the game draws anyway.
TEST(RendererChoiceHere, WithoutOpenGlTheChildSaysWhyAndSoftwareDraws) {
    SdlRendererChoice choice;
    {
        // SDL_RENDER_DRIVER is given no value, because a driver named there leads to Path::Asked.
        // The inner block ends the scoped settings before the checks run.
        enginetest::ScopedEnvironment dummy{{"SDL_VIDEODRIVER", "dummy"},
                                            {"SDL_RENDER_DRIVER", std::nullopt}};
        choice = SdlRendererChoice::OfThisMachine();
    }
    EXPECT_EQ(choice.path, Path::PlainSoftware);
    EXPECT_NE(choice.reason.find("OpenGL can't be used ("), std::string::npos) << choice.reason;
}

}  // namespace
#endif
