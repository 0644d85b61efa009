/*
 * Checks how the 1080 x 1920 reference picture is fitted into windows of other shapes, and that
 * points convert between window and reference both ways.
 */
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace {
using engine::Letterbox;
using engine::Rect;
using engine::Vec2;

struct WindowCase {
    int width, height;
    Rect viewport;
};

TEST(Letterbox, KeepsTheProportionsInAnyWindow) {
    // The smaller of the two scales wins and the rest is split into equal bars: 1920 x 1080 gives
    // 1080 / 1920 = 0.5625, a width of 607.5 and bars of (1920 - 607.5) / 2 = 656.25. A 0 x 0
    // window counts as 1 x 1, which keeps the scale above zero.
    const WindowCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},
        {540, 960, {0, 0, 540, 960}},
        {1920, 1080, {656.25f, 0, 607.5f, 1080}},  // very wide: bars left and right
        {540, 2000, {0, 520, 540, 960}},           // very tall: bars above and below
        {90, 160, {0, 0, 90, 160}},                // very small
        {0, 0, {0.21875f, 0, 0.5625f, 1}},         // minimised: one pixel
    };
    for (const auto& c : cases) {
        Rect v = Letterbox::Fit(c.width, c.height).Viewport();
        EXPECT_NEAR(v.x, c.viewport.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(v.width, c.viewport.width, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(v.height, c.viewport.height, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(v.width / v.height, 1080.0 / 1920, 1e-5);
    }
}

TEST(Letterbox, PointersLandOnWhatIsDrawnUnderThem) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{300, 1500}, std::pair{123, 77}}) {
        Letterbox box = Letterbox::Fit(w, h);
        for (Vec2 reference : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{540, 960}, Vec2{100, 1800}}) {
            Vec2 back = box.ToReference(box.ToWindow(reference));
            EXPECT_NEAR(back.x, reference.x, 1e-2) << w << "x" << h;
            EXPECT_NEAR(back.y, reference.y, 1e-2) << w << "x" << h;
        }
    }
}

TEST(Letterbox, ReferenceYPointsUpAndBarsLieOutside) {
    Letterbox wide = Letterbox::Fit(1920, 1080);
    EXPECT_EQ(wide.ToWindow({0, 1920}), Vec2(656.25f, 0));  // top left of the picture
    EXPECT_EQ(wide.ToWindow({0, 0}), Vec2(656.25f, 1080));
    // Points in the bars aren't clamped to the picture's edge: x is (10 - 656.25) / 0.5625, about
    // -1149.
    Vec2 bar = wide.ToReference({10, 540});
    EXPECT_LT(bar.x, 0);
}

}  // namespace
