/*
 * Checks how an image turns its type, fill, border and colour into draw calls. SetUp places one
 * image, "bar", at (100, 200) with size 400 x 100; a test changes its settings and lets Calls step
 * a frame and pick out the calls made for it. Screen bounds show where a piece lands, and uv
 * corners show which part of the sprite it takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::DrawCall;
using engine::Image;
using engine::Rect;
using engine::Vec2;

TEST(ImageFill, AmountIsClampedToZeroToOne) {
    // NaN compares false with both limits, so plain comparisons with 0 and 1 would let it through;
    // it must become 0.
    const std::pair<float, float> cases[] = {{-1, 0},
                                             {0, 0},
                                             {0.25f, 0.25f},
                                             {1, 1},
                                             {7, 1},
                                             {std::numeric_limits<float>::quiet_NaN(), 0},
                                             {std::numeric_limits<float>::infinity(), 1}};
    engine::Engine e{engine::MakeHeadlessPlatform()};
    auto* image = e.CreateObject("bar")->AddComponent<Image>();
    for (auto [given, kept] : cases) {
        image->SetFillAmount(given);
        EXPECT_EQ(image->FillAmount(), kept) << given;
    }
}

class ImageDrawing : public PresentationTest {
protected:
    Image* image = nullptr;
    void SetUp() override {
        WriteSvg("panel.svg", 60, 60);
        Build([&](engine::Scene& s) {
            auto* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto* o = canvas->CreateChild("bar");
            o->AddComponent<engine::RectTransform>()->Place({0, 0}, {100, 200}, {400, 100});
            // Moves the rectangle's lower left corner to (100, 200); around a central pivot it
            // would begin at (-100, 150).
            o->GetComponent<engine::RectTransform>()->pivot = {0, 0};
            image = o->AddComponent<Image>();
            image->sprite = engine::Sprite::Load("square.svg");
        });
    }
    // The pointers lead into the calls recorded for this frame, so the tests finish with one
    // result before asking for the next.
    std::vector<const DrawCall*> Calls() {
        Step();
        std::vector<const DrawCall*> out;
        for (const auto& c : Graphics().Calls())
            if (c.source == "bar") out.push_back(&c);
        return out;
    }
};

struct FillCase {
    const char* what;
    Image::FillMethod method;
    bool fromEnd;
    Rect expected;
    // The part of the sprite shown, with both axes running from 0 to 1.
    Rect uv;
};

TEST_F(ImageDrawing, LinearFillsCutTheRectangleAndTheSprite) {
    image->type = Image::Type::Filled;
    image->SetFillAmount(0.25f);
    // A quarter of 400 is 100 and of 100 is 25. Filling from the far end starts at 100 + 300 = 400
    // or 200 + 75 = 275. The uv is cut by the same share, so the picture is cropped and not
    // squeezed.
    const FillCase cases[] = {
        {"from the left", Image::FillMethod::Horizontal, false, {100, 200, 100, 100}, {0, 0, 0.25f, 1}},
        {"from the right", Image::FillMethod::Horizontal, true, {400, 200, 100, 100}, {0.75f, 0, 0.25f, 1}},
        {"from the bottom", Image::FillMethod::Vertical, false, {100, 200, 400, 25}, {0, 0, 1, 0.25f}},
        {"from the top", Image::FillMethod::Vertical, true, {100, 275, 400, 25}, {0, 0.75f, 1, 0.25f}},
    };
    for (const auto& c : cases) {
        image->fillMethod = c.method;
        image->fillFromEnd = c.fromEnd;
        auto calls = Calls();
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0]->Bounds(), c.expected) << c.what;
        // Corner 0 is the lower left one and corner 2 the one opposite.
        EXPECT_EQ(calls[0]->corners[0].uv, c.uv.Min()) << c.what;
        EXPECT_EQ(calls[0]->corners[2].uv, c.uv.Max()) << c.what;
    }
}

TEST_F(ImageDrawing, EmptyFillDrawsNothingAndFullFillDrawsAll) {
    image->type = Image::Type::Filled;
    image->SetFillAmount(0);
    // An amount of 0 must make no call, not one with an empty rectangle.
    EXPECT_TRUE(Calls().empty());
    image->SetFillAmount(1);
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->Bounds(), Rect(100, 200, 400, 100));
}

// Area of the drawn pieces, as a share of the rectangle.
float FilledShare(const std::vector<const DrawCall*>& calls) {
    float area = 0;
    for (const DrawCall* c : calls) {
        const auto& v = c->corners;
        for (size_t i = 0; i < v.size(); ++i) {
            // The shoelace formula; the modulo joins the last corner to the first. In uv the full
            // sprite has area 1, so the sum is a share whatever the shape on screen. Corners must
            // run counterclockwise, or a piece would count as negative.
            const Vec2 a = v[i].uv, b = v[(i + 1) % v.size()].uv;
            area += (a.x * b.y - b.x * a.y) * 0.5f;
        }
    }
    return area;
}

TEST_F(ImageDrawing, RadialFillSweepsFromTheTop) {
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    // Eighths of a turn cut a square into equal shares.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
        image->SetFillAmount(amount);
        // An eighth reaches the corner of the uv square and covers 0.125 of it. This holds only if
        // the sweep is measured in the square; 45 degrees in the 400 x 100 rectangle would cover
        // far less.
        EXPECT_NEAR(FilledShare(Calls()), amount, 1e-4) << amount;
    }
    image->SetFillAmount(0.25f);
    auto clockwise = Calls();
    ASSERT_EQ(clockwise.size(), 1u);
    // A quarter clockwise from the top covers the upper right quarter of the square.
    EXPECT_EQ(clockwise[0]->Bounds(), Rect(300, 250, 200, 50));
    image->fillFromEnd = true;
    auto counter = Calls();
    EXPECT_EQ(counter[0]->Bounds(), Rect(100, 250, 200, 50));
}

TEST_F(ImageDrawing, SlicedKeepsTheBorderAndStretchesTheMiddle) {
    // The border's values are left, right, top and bottom. The middle gets what they leave: 400 -
    // 20 - 20 = 360 wide and 100 - 30 - 10 = 60 high.
    image->sprite = engine::Sprite::Load("panel.svg", engine::Sprite::Border{20, 20, 30, 10});
    image->type = Image::Type::Sliced;
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0]->Bounds(), Rect(100, 200, 20, 10));   // lower left corner
    EXPECT_EQ(calls[4]->Bounds(), Rect(120, 210, 360, 60));  // the middle
    EXPECT_EQ(calls[8]->Bounds(), Rect(480, 270, 20, 30));   // upper right corner
    // The right border starts at 60 - 20 = 40 in the sprite and the top one at 60 - 30 = 30.
    EXPECT_FLOAT_EQ(calls[8]->corners[0].uv.x, 40.0f / 60);
    EXPECT_FLOAT_EQ(calls[8]->corners[0].uv.y, 30.0f / 60);
}

TEST_F(ImageDrawing, SlicedBordersShrinkInATooSmallRectangle) {
    image->sprite = engine::Sprite::Load("panel.svg", engine::Sprite::Border{20, 20, 20, 20});
    image->type = Image::Type::Sliced;
    // Borders of 20 + 20 do not fit in a width of 20, so each shrinks to 10 and the middle column
    // vanishes, leaving 2 x 3 pieces. The height of 100 has room, so there the border stays 20.
    image->GetComponent<engine::RectTransform>()->sizeDelta = {20, 100};
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 6u);  // no middle column
    EXPECT_EQ(calls[0]->Bounds(), Rect(100, 200, 10, 20));
}

TEST_F(ImageDrawing, ShowsItsColourTimesTheTint) {
    image->color = {0.5f, 1, 1, 0.8f};
    image->SetTint({1, 0.5f, 1, 0.5f});
    auto calls = Calls();
    // Multiplied channel by channel, alpha included: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(calls[0]->color, engine::Color(0.5f, 0.5f, 1, 0.4f));
}

TEST_F(ImageDrawing, WithoutASpriteItIsASolidRectangle) {
    // Takes away the sprite set in SetUp; the rectangle must still be drawn, in one piece.
    image->sprite = nullptr;
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->sprite, "");
    EXPECT_EQ(calls[0]->Bounds(), Rect(100, 200, 400, 100));
}

}  // namespace
