#pragma once
#include <memory>

#include "core/Singleton.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A pointing hand for teaching: it blinks over one point or slides again and again along a path.
class HandController : public Singleton<HandController> {
public:
    static constexpr float BlinkSeconds = 0.3f;
    static constexpr float SlideSpeed = 10;

    engine::Ref<engine::RectTransform> hand;
    std::shared_ptr<const engine::Sprite> spriteA;
    std::shared_ptr<const engine::Sprite> spriteB;

    void ShowTap(engine::Vec2 p);
    void ShowSlide(engine::Vec2 from, engine::Vec2 to);
    void Hide();

private:
    engine::Image* HandImage() const;
    engine::Routine TapBlinkRoutine();
    engine::Routine SlideRoutine(engine::Vec2 from, engine::Vec2 to);
};

}  // namespace game
