#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// The star rating prompt on its own object: child 1 holds the star buttons, child 2 the confirm
// button. Four or five stars open the store page and the prompt never shows again; fewer only close it.
class Rate : public engine::Component {
public:
    engine::Ref<engine::GameObject> starsParent;
    engine::Ref<engine::Button> confirmButton;
    std::vector<engine::Ref<engine::Button>> stars;
    engine::Ref<engine::Animator> animator;
    std::string storeUrl;
    int selectedStars = 0;

    static inline const char* const ShowTrigger = "Show";
    static inline const char* const HideTrigger = "Hide";
    static constexpr size_t StarsChildIndex = 1;
    static constexpr size_t ConfirmChildIndex = 2;
    // Ratings above this send the player to the store.
    static constexpr int StoreRatingAbove = 3;
    static constexpr int Rated = 1;

    void SelectStars(int index);
    void ClearStars();
    void Confirm();

    // Read and written past the save switch, so a good rating is kept even while saving is off.
    static bool WasRated();

    void Start() override;

private:
    static std::string ViewKey();
    void Collect();
    void ColourStar(size_t index, engine::Color color);
};

}  // namespace game
