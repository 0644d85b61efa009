/*
 * Checks how far a list of five rows can be scrolled inside a viewport two rows high. The fixture
 * builds both rectangles and hands drag events straight to the scroll component, so no pointer
 * input or frame stepping is involved. The tests then read the content's position or the scroll's
 * offset.
 */
#include "engine/ui/VerticalScroll.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "tests/engine/EngineFixture.h"

namespace {
constexpr float RowHeight = 200;
constexpr int Rows = 5;
constexpr float ViewportHeight = 400;

class Scroll : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        Load([this](engine::Scene& s) {
            engine::GameObject* viewport = s.CreateObject("Viewport");
            viewport->AddComponent<engine::RectTransform>()->Place({0, 0}, {200, 200}, {400, ViewportHeight});
            engine::GameObject* contentObject = viewport->CreateChild("Content");
            content = contentObject->AddComponent<engine::RectTransform>();
            // The centre at 400 - 500 = -100 puts the top edge of the 1000 high content at 400,
            // level with the viewport's top.
            content->Place({0, 0}, {200, ViewportHeight - Rows * RowHeight * 0.5f}, {400, Rows * RowHeight});
            for (int i = 0; i < Rows; ++i) {
                engine::GameObject* row = contentObject->CreateChild("Row" + std::to_string(i));
                // Rows run downwards from the top: row 0 is centred at 900, row 4 at 100.
                row->AddComponent<engine::RectTransform>()->Place(
                    {0, 0}, {200, Rows * RowHeight - (static_cast<float>(i) + 0.5f) * RowHeight},
                    {400, RowHeight});
            }
            scroll = viewport->AddComponent<engine::VerticalScroll>();
            scroll->content = content;
        });
        restingY = content->anchoredPosition.y;
    }
    void Drag(float dy) {
        engine::PointerEventData e;
        e.delta = {0, dy};
        scroll->OnDrag(e);
    }

    engine::RectTransform* content = nullptr;
    engine::VerticalScroll* scroll = nullptr;
    float restingY = 0;
};

TEST_F(Scroll, FollowsTheDragBetweenTheTopAndTheLastRow) {
    Drag(150);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, restingY + 150);
    Drag(10000);
    // The offset stops at 1000 - 400 = 600, when the last row meets the viewport's lower edge.
    EXPECT_FLOAT_EQ(scroll->Offset(), Rows * RowHeight - ViewportHeight);
    Drag(-10000);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, restingY);
}

TEST_F(Scroll, HiddenRowsTakeNoRoomAndAShortListDoesNotMove) {
    Drag(10000);
    content->GetGameObject().GetChild(4)->SetActive(false);
    content->GetGameObject().GetChild(3)->SetActive(false);
    // Switching the viewport off and on makes the scroll take the hidden rows into account: three
    // rows leave 600 - 400 = 200.
    scroll->GetGameObject().SetActive(false);
    scroll->GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(scroll->Offset(), 3 * RowHeight - ViewportHeight);
    // Two rows fill the 400 exactly, so there is nothing left to scroll.
    content->GetGameObject().GetChild(2)->SetActive(false);
    Drag(50);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

}  // namespace
