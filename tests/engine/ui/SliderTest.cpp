/*
 * Builds one slider on a canvas and changes it in both possible ways, by pointer events and by
 * direct calls. SetUp wires it to a fill, a handle and a probe, and gathers the reported values in
 * changes. The tests then compare the slider's value with the drawn bounds, the probe's counts and
 * that list. Horizontal positions come from the same constants that place the slider.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::RectTransform;
using engine::Slider;
using engine::Vec2;

// Stands for a game component on the handle that wants its own presses.
class HandleProbe : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    int downs = 0, ups = 0;
    void OnPointerDown(engine::PointerEventData&) override { ++downs; }
    void OnPointerUp(engine::PointerEventData&) override { ++ups; }
};

// The slider spans x 240..840 at y 900..940.
constexpr float Left = 240, Width = 600, Middle = 920;
// A share outside 0..1 gives a point off the bar: At(0.25f) is x 390, At(1.5f) is x 1140.
Vec2 At(float share) {
    return {Left + Width * share, Middle};
}

class Sliders : public PresentationTest {
protected:
    Slider* slider = nullptr;
    HandleProbe* probe = nullptr;
    std::vector<float> changes;

    // Returns the new rectangle so that calls can nest: the inner call makes the area, the outer
    // one the part inside it.
    RectTransform* Part(engine::GameObject* parent, const std::string& name) {
        auto* rt = parent->CreateChild(name)->AddComponent<RectTransform>();
        rt->Stretch();
        return rt;
    }
    void SetUp() override {
        Build([&](engine::Scene& s) {
            auto* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto* o = canvas->CreateChild("Lever");
            auto* rt = o->AddComponent<RectTransform>();
            rt->Place({0, 0}, {Left, 900}, {Width, 40});
            // With the pivot in the lower left corner, the position given above is that corner, so
            // the bar starts exactly at Left.
            rt->pivot = {0, 0};
            o->AddComponent<engine::Image>();
            slider = o->AddComponent<Slider>();
            auto* fill = Part(&Part(o, "Fill Area")->GetGameObject(), "Fill");
            fill->GetGameObject().AddComponent<engine::Image>();
            auto* handle = Part(&Part(o, "Handle Slide Area")->GetGameObject(), "Handle");
            handle->sizeDelta = {40, 20};
            handle->GetGameObject().AddComponent<engine::Image>();
            probe = handle->GetGameObject().AddComponent<HandleProbe>();
            slider->fillRect = fill;
            slider->handleRect = handle;
        });
        // Added after the build, so the list holds only values reported from here on.
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    void Drag(Vec2 from, Vec2 to) {
        Pointer().PointerDown(1, from);
        Step();
        Pointer().PointerMove(1, to);
        Step();
        Pointer().PointerUp(1, to);
        Step();
    }
};

TEST_F(Sliders, PressJumpsAndDragMovesTheValue) {
    Pointer().PointerDown(1, At(0.25f));
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    Pointer().PointerMove(1, At(0.75f));
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // This point lies 300 beyond the right end, so the value stops at 1.
    Pointer().PointerMove(1, At(1.5f));
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    Pointer().PointerUp(1, At(1.5f));
    Step();
    // Three entries, not four: the release at the last point must not report again.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1}));
}

TEST_F(Sliders, FillAndHandleFollowTheValue) {
    slider->SetValue(0.4f);
    Step();
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.4f);
    // 0.4 of the width of 600 is 240, and the handle's centre stands that far from Left, at x 480.
    EXPECT_FLOAT_EQ(Graphics().Find("Fill")->Bounds().width, 240);
    EXPECT_FLOAT_EQ(Graphics().Find("Handle")->Bounds().Center().x, Left + 240);
}

TEST_F(Sliders, CodeSetsAnyValueWithinTheRange) {
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-3, 0}, {2, 1}, {0.999f, 0.999f}};
    for (auto [given, kept] : cases) {
        slider->SetValue(given);
        EXPECT_FLOAT_EQ(slider->Value(), kept) << given;
    }
    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    // 3.6 rounds to the whole number 4, which is 0.4 of the range 0..10.
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);
    // Narrowing the range pulls the kept value along, from 4 down to 2.
    slider->SetRange(0, 2);
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    // The calls above have filled the list. The silent call then moves 2 to 1, and setting 1 again
    // changes nothing, so neither may report.
    changes.clear();
    slider->SetValueWithoutNotify(1);
    slider->SetValue(1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Sliders, TheHandleTakesItsOwnPressWhileTheSliderFollowsTheDrag) {
    // Puts the handle under the point where the drag begins, so that the press hits the probe.
    slider->SetValue(0.5f);
    Drag(At(0.5f), At(0.2f));
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
    // The handle now rests at x 360 and this tap lands at x 780, on the bare bar, so the probe's
    // count stays at 1.
    Tap(At(0.9f));
    EXPECT_EQ(probe->downs, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
}

TEST_F(Sliders, NotInteractableIgnoresThePointerButNotTheCode) {
    slider->SetInteractable(false);
    Drag(At(0.1f), At(0.8f));
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
}

TEST_F(Sliders, VerticalSlidersReadTheHeight) {
    auto* rt = slider->GetComponent<RectTransform>();
    rt->sizeDelta = {40, 600};
    // The bar now covers y 900..1500, with y growing upwards. The tap at y 1050 is a quarter of
    // the way up, which counted from the top is 0.75.
    slider->direction = Slider::Direction::TopToBottom;
    Tap({Left + 30, 900 + 600 * 0.25f});  // beside the handle, which still stands at the left
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

}  // namespace
