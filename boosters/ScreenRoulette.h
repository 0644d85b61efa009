#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boosters/LeverHandle.h"
#include "boosters/WheelPrize.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The wheel of fortune window. Pulling the lever winds the wheel back a little; letting go spends an
// attempt and spins the wheel by the pull plus a random part, easing to a stop, and the sector under
// the pointer pays its prize. The wheel building's level picks the grade: pictures, title, prizes.
class ScreenRoulette : public engine::Component {
public:
    using Action = std::function<void()>;
    using PrizeTable = WheelPrizeTable;

    static constexpr int SectorCount = static_cast<int>(WheelSectorCount);
    static constexpr int SectorDegrees = 360 / SectorCount;
    static constexpr int DefaultAttempts = 1;
    // Degrees the wheel winds per unit of lever value while the lever is held.
    static constexpr float LeverWindDegrees = 50;
    // The spin's target: pull × PullDegrees + BaseDegrees + a random 0 .. RandomDegrees - 1.
    static constexpr float PullDegrees = 1500;
    static constexpr float BaseDegrees = 1200;
    static constexpr int RandomDegrees = 540;
    // The spin ends once no more than this is left to the target.
    static constexpr float StopDistance = 30;
    // Lever value per second of game time on its way back to rest.
    static constexpr float LeverReturnSpeed = 10;
    static constexpr float RefreshSeconds = 0.5f;
    static constexpr float FullTurn = 360;
    static inline const char* const PopupIconName = "Icon";
    static inline const char* const PopupDescriptionName = "Description";
    static inline const char* const ShowTrigger = "show";

    engine::Ref<engine::RectTransform> wheel;
    engine::Ref<engine::Image> decorA;
    engine::Ref<engine::Image> decorB;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Slider> lever;
    engine::Ref<LeverHandle> leverHandle;
    engine::Ref<engine::Text> attemptsText;
    // Index = grade - 1.
    std::vector<std::shared_ptr<const engine::Sprite>> wheelSprites;
    std::vector<std::shared_ptr<const engine::Sprite>> decorASprites;
    std::vector<std::shared_ptr<const engine::Sprite>> decorBSprites;
    float spinSpeed = 5;
    int attempts = DefaultAttempts;
    engine::Ref<engine::Button> advertButton;
    engine::Ref<engine::Button> premiumButton;
    int premiumCost = 5;
    engine::Ref<engine::Animator> rewardPopup;
    bool leverGrabbed = false;
    bool spinning = false;
    engine::RoutineHandle leverFollowRoutine;
    // Index = grade - 1: the titles' text keys and the prizes by sector.
    std::vector<std::string> titleKeys;
    std::vector<PrizeTable> prizeTables;
    // Played on the effects source when a spin starts.
    std::shared_ptr<const engine::AudioClip> spinSound;

    void AddAttempt();
    void WatchAdvertForAttempt();
    void BuyAttemptWithPremium();
    void RefreshButtons();
    void RefreshAttemptsText();
    void ApplyWheelLevel();
    void GrantPrize();
    void ShowReward(const Action& action, std::shared_ptr<const engine::Sprite> icon,
                    const std::string& text);
    int GetAttempts() const { return attempts; }
    void SetAttempts(int value);

    void OnLeverPressed();
    void OnLeverReleased();
    void StartLeverFollow();
    void StopLeverFollow();

    // Where a spin aims for a pull and a random part r in 0 .. RandomDegrees - 1.
    static float SpinTarget(float pull, int r);
    // Where a spin aimed at the target stops: the last step lands exactly there.
    static float SpinStop(float target) { return target - StopDistance; }
    // The wheel's own angle as the engine reports it once the spin has turned it by `turned` degrees.
    static float WheelAngleAfter(float turned);
    // The sector under the pointer for the wheel's own angle (degrees, counter-clockwise).
    static int SectorAt(float angle);
    // Grants one prize and announces it in the popup with its icon and description.
    void Grant(const WheelPrize& prize);

    void Awake() override;
    void Start() override;

private:
    engine::Routine RefreshLoop();
    engine::Routine LeverFollow(float startAngle);
    engine::Routine Spin(float target);
    engine::Routine ReturnLever();
    void OnSpinFinished();
    void GrantSector(int grade, int sector);
    void StoreSpinPrize(int grade, int sector);
    // Pays the stored prize of a spin that did not end in the last run, or gives its attempt back.
    void PayLeftOverPrize();
    void PaySpinPrize();
    void StoreAttempts();
    void SetWheelAngle(float degrees);
    float WheelAngle() const;
    int Grade() const;
    void PlaySpinSound();
};

}  // namespace game
