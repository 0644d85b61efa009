/*
 * Turns a pull of the lever into a wheel spin and pays the prize under the pointer. On release the
 * attempt is spent and the prize is worked out and stored before the wheel starts; Spin only plays
 * the result, and its end pays what was stored. A prize still stored at Start is paid then, so an
 * interrupted spin is not lost. The attempts count and the spinning flag together decide whether
 * the lever can be used, and RefreshAttemptsText must follow a change to either. Grades count from
 * 1, and grade 0 has no pictures or prizes.
 */
#include "boosters/ScreenRoulette.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BoxQueueElement.h"
#include "board/GridController.h"
#include "boosters/BoosterController.h"
#include "boosters/ScreenGoldBoost.h"
#include "buildings/BuildRoulette.h"
#include "core/AudioManager.h"
#include "core/ButtonTint.h"
#include "core/ColorsKit.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "services/AdsManager.h"
#include "shop/DonateManager.h"
#include "shop/SelectUnit.h"
#include "shop/ShopController.h"
#include "track/CoinManager.h"

namespace game {
namespace {

using Icon = std::shared_ptr<const engine::Sprite> (*)();
using Payout = void (*)(int amount);

// What a kind of prize pays, the icon it shows and the text key that names it.
struct PrizeKind {
    // The unit of the amount depends on the kind: boxes, hours of income, premium currency or
    // seconds of boost.
    Payout pay;
    // A function, because the icons belong to objects that exist only at run time, while the table
    // is a compile-time constant.
    Icon icon;
    const char* description;
};

// The boxes hold units a little below the best one on the board, so they help without skipping ahead.
void PayBoxes(int count) {
    GridController* grid = GridController::Instance();
    // Shares the golden-bonus window's rule: a best unit of level 10 gives boxes of level 9.
    const int level = ScreenGoldBoost::BoxLevel(grid->GetMaxUnitLevel());
    grid->EnqueueBoxes(std::make_shared<BoxQueueElement>(level, grid->rewardBoxSprite), count);
}

// Hours of what the board earns, without the boosters' factors.
void PayMoney(int hours) {
    CoinManager* coins = CoinManager::Instance();
    coins->AddMoney(coins->GetBoardIncomeForHours(hours), true);
}

void PayPremium(int amount) {
    DonateManager::Instance()->AddPremium(amount, true);
}

void PayIncomeBoost(int seconds) {
    BoosterController::Instance()->AddCoinBoostSeconds(static_cast<float>(seconds));
}

void PaySpeedBoost(int seconds) {
    // Takes the public way in, so a prize that extends a running boost past its cap raises the cap
    // event too.
    BoosterController::Instance()->AddSpeedBoostSeconds(static_cast<float>(seconds));
}

std::shared_ptr<const engine::Sprite> BoxIcon() {
    return GridController::Instance()->rewardBoxSprite;
}

const ShopController* Shop() {
    return SelectUnit::Instance()->shop.Get();
}

std::shared_ptr<const engine::Sprite> MoneyIcon() {
    const ShopController* shop = Shop();
    // Without a shop the prize is still paid; only its icon is empty.
    return shop ? shop->moneyIcon : nullptr;
}

std::shared_ptr<const engine::Sprite> PremiumIcon() {
    const ShopController* shop = Shop();
    return shop ? shop->premiumIcon : nullptr;
}

std::shared_ptr<const engine::Sprite> IncomeBoostIcon() {
    return BoosterController::Instance()->coinBoostIcon;
}

std::shared_ptr<const engine::Sprite> SpeedBoostIcon() {
    return BoosterController::Instance()->speedBoostIcon;
}

// Indexed by WheelPrizeKind.
constexpr std::array<PrizeKind, 5> Kinds = {{
    {&PayBoxes, &BoxIcon, texts::GoldenBoxes},
    {&PayMoney, &MoneyIcon, texts::Money},
    {&PayPremium, &PremiumIcon, texts::Diamond},
    {&PayIncomeBoost, &IncomeBoostIcon, texts::IncomeBoost},
    {&PaySpeedBoost, &SpeedBoostIcon, texts::SpeedBoost},
}};

template <class T>
T* Child(engine::Animator& popup, const char* name) {
    // Null when the child or its component is missing, so the popup can do without either part.
    engine::GameObject* child = popup.GetGameObject().Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

// The entry of a by-grade list, if the grade has one.
template <class T>
const T* Entry(const std::vector<T>& list, int grade) {
    // Grade 1 reads the first entry. For grade 0 the cast wraps to a huge index, which the checks
    // below reject; grade 3 in a list of two gives null as well.
    const size_t index = static_cast<size_t>(grade - 1);
    return grade > 0 && index < list.size() ? &list[index] : nullptr;
}

}  // namespace

float ScreenRoulette::SpinTarget(float pull, int r) {
    return pull * PullDegrees + static_cast<float>(r + static_cast<int>(BaseDegrees));
}

float ScreenRoulette::WheelAngleAfter(float turned) {
    // The same negated remainder that Spin sets on the wheel, so the sector can be known before
    // the wheel has moved.
    return engine::Quaternion::Euler({0, 0, -std::fmod(turned, FullTurn)}).EulerAngles().z;
}

int ScreenRoulette::SectorAt(float angle) {
    const int whole = static_cast<int>(angle);
    const int turn = static_cast<int>(FullTurn);
    // The % of a negative number is negative in C++, so a turn is added and the remainder taken
    // again: with a turn of 360, -40 becomes 320. The sector is therefore never negative.
    return (whole % turn + turn) % turn / SectorDegrees;
}

void ScreenRoulette::Awake() {
    // Loaded here because PayLeftOverPrize in Start may add an attempt to this count and store the
    // sum.
    attempts =
        SaveManager::GetIntInRange(keys::RouletteCountAttempts, DefaultAttempts, 0, SaveManager::MaxCount);
    RefreshAttemptsText();
}

void ScreenRoulette::Start() {
    if (BuildRoulette* building = BuildRoulette::Instance())
        building->GetOnLevelUp().AddListener(*this, [this] { ApplyWheelLevel(); });
    // The listener tells only of later level-ups, so the present level is applied once by hand.
    ApplyWheelLevel();
    if (advertButton) advertButton->onClick.AddListener(*this, [this] { WatchAdvertForAttempt(); });
    if (premiumButton) premiumButton->onClick.AddListener(*this, [this] { BuyAttemptWithPremium(); });
    if (leverHandle) {
        // The order matters: OnLeverPressed decides whether the lever counts as grabbed, and
        // StartLeverFollow goes by that.
        leverHandle->GetOnPressed().AddListener(*this, [this] {
            OnLeverPressed();
            StartLeverFollow();
        });
        // Following stops on every release, or it would keep setting the wheel's angle against the
        // spin.
        leverHandle->GetOnReleased().AddListener(*this, [this] {
            OnLeverReleased();
            StopLeverFollow();
        });
    }
    StartRoutine(RefreshLoop());
    PayLeftOverPrize();
}

engine::Routine ScreenRoulette::RefreshLoop() {
    for (;;) {
        // Advert readiness and the premium balance are asked for afresh at each pass, so the
        // buttons catch up with changes made elsewhere.
        RefreshButtons();
        co_await engine::RealSeconds{RefreshSeconds};
    }
}

void ScreenRoulette::AddAttempt() {
    ++attempts;
    RefreshAttemptsText();
    StoreAttempts();
}

void ScreenRoulette::SetAttempts(int value) {
    // Changes the count in memory and on screen but not in the save; StoreAttempts does that.
    attempts = value;
    RefreshAttemptsText();
}

void ScreenRoulette::StoreAttempts() {
    SaveManager::Save<int>(keys::RouletteCountAttempts, attempts);
}

void ScreenRoulette::WatchAdvertForAttempt() {
    engine::Ref<ScreenRoulette> self(this);
    AdsManager::ShowRewarded([self] {
        // If the window is gone when the reward arrives, no attempt is added.
        if (self) self->AddAttempt();
    });
}

void ScreenRoulette::BuyAttemptWithPremium() {
    // The attempt depends on the spending having succeeded. The buttons are then refreshed at once
    // instead of at the loop's next pass.
    if (DonateManager::Instance()->SpendPremium(premiumCost)) AddAttempt();
    RefreshButtons();
}

void ScreenRoulette::RefreshButtons() {
    const ColorsKit* colors = ColorsKit::Instance();
    TintButton(advertButton.Get(), AdsManager::IsRewardedReady(), colors->adButtonColor,
               colors->disabledButtonColor);
    TintButton(premiumButton.Get(), DonateManager::Instance()->GetPremium() >= premiumCost,
               colors->premiumButtonColor, colors->disabledButtonColor);
}

void ScreenRoulette::RefreshAttemptsText() {
    if (attemptsText)
        attemptsText->text = LocalizationBase::GetText(texts::AttemptsLeft) + std::to_string(attempts);
    // This is also the lever's lock: with no attempts left or a spin under way it cannot be
    // pulled.
    if (lever) lever->SetInteractable(attempts > 0 && !spinning);
}

int ScreenRoulette::Grade() const {
    const BuildRoulette* building = BuildRoulette::Instance();
    return building ? building->GetLevel() : 0;
}

void ScreenRoulette::ApplyWheelLevel() {
    // The wheel goes back to zero even without a grade. During a spin this lasts only until Spin's
    // next frame, which sets the angle from its own count.
    SetWheelAngle(0);
    const int grade = Grade();
    if (grade <= 0) return;
    const struct {
        engine::Image* image;
        const std::vector<std::shared_ptr<const engine::Sprite>>& sprites;
    } pictures[] = {
        {wheel ? wheel->GetComponent<engine::Image>() : nullptr, wheelSprites},
        {decorA.Get(), decorASprites},
        {decorB.Get(), decorBSprites},
    };
    // A grade beyond the end of a list leaves that picture as it is.
    for (const auto& picture : pictures)
        if (const auto* sprite = Entry(picture.sprites, grade); sprite && picture.image)
            picture.image->sprite = *sprite;
    if (const std::string* title = Entry(titleKeys, grade); title && titleText)
        titleText->text = LocalizationBase::GetText(*title);
}

float ScreenRoulette::WheelAngle() const {
    return wheel ? wheel->GetTransform().LocalEulerAngles().z : 0;
}

void ScreenRoulette::SetWheelAngle(float degrees) {
    if (wheel) wheel->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void ScreenRoulette::OnLeverPressed() {
    // The handle reports presses even while the slider is locked, so the lock is checked again
    // here. A press refused here makes the matching release do nothing.
    if (!lever || !lever->IsInteractable()) return;
    leverGrabbed = true;
}

void ScreenRoulette::StartLeverFollow() {
    if (!leverGrabbed) return;
    // Ends an earlier follow first, so that two routines never set the wheel at once.
    StopLeverFollow();
    leverFollowRoutine = StartRoutine(LeverFollow(WheelAngle()));
}

void ScreenRoulette::StopLeverFollow() {
    StopRoutine(leverFollowRoutine);
    leverFollowRoutine = {};
}

engine::Routine ScreenRoulette::LeverFollow(float startAngle) {
    for (;;) {
        // Measured from the angle at the grab, so nothing adds up over the frames: a lever at 0.5
        // holds the wheel half of LeverWindDegrees further on, and pushing it back unwinds the
        // wheel.
        SetWheelAngle(startAngle + lever->Value() * LeverWindDegrees);
        co_await engine::NextFrame{};
    }
}

void ScreenRoulette::OnLeverReleased() {
    if (!leverGrabbed) return;
    leverGrabbed = false;
    // A lever let go at its rest position costs no attempt and starts no spin.
    if (lever->Value() == 0) return;
    // The prize is settled now and stored with the spent attempt, in the same commit.
    const float target = SpinTarget(lever->Value(), engine::Random::Range(0, RandomDegrees));
    --attempts;
    RefreshAttemptsText();
    StoreAttempts();
    // The grade is fixed here too, so a level-up during the spin does not change the prize.
    // SpinStop(target) is the same point at which Spin ends.
    StoreSpinPrize(Grade(), SectorAt(WheelAngleAfter(SpinStop(target))));
    StartRoutine(Spin(target));
    // Runs beside the spin. The lever's value was already used for the target, so winding it back
    // does not alter the result.
    StartRoutine(ReturnLever());
}

engine::Routine ScreenRoulette::ReturnLever() {
    while (lever && lever->Value() != 0) {
        lever->SetValue(
            engine::Mathf::MoveTowards(lever->Value(), 0, LeverReturnSpeed * engine::Time::DeltaTime()));
        co_await engine::NextFrame{};
    }
}

// A smooth step of the remaining distance each frame: fast at first, slowing as the target nears. The
// last step stops on the point the prize was settled for, so the pointer shows the prize paid.
engine::Routine ScreenRoulette::Spin(float target) {
    const float stop = SpinStop(target);
    float current = 0;
    // Set before the refresh, which reads it to lock the lever.
    spinning = true;
    RefreshAttemptsText();
    PlaySpinSound();
    while (current < stop) {
        // With t held within 0 and 1, the smooth step is a share from 0 to 1, so a long frame
        // cannot carry the wheel past target. At t = 0.1 the share is 0.03 - 0.002 = 0.028, so
        // 1000 degrees to go give a step of 28.
        const float t = engine::Mathf::Clamp01(spinSpeed * engine::Time::DeltaTime());
        // A share of the remaining distance alone would only creep up on target; std::min ends the
        // motion exactly on stop, which also ends the loop.
        current = std::min(current + (target - current) * (3 * t * t - 2 * t * t * t), stop);
        SetWheelAngle(-std::fmod(current, FullTurn));
        co_await engine::NextFrame{};
    }
    OnSpinFinished();
}

void ScreenRoulette::OnSpinFinished() {
    // Cleared before the refresh, so the lever is free again if attempts remain.
    spinning = false;
    RefreshAttemptsText();
    PaySpinPrize();
}

void ScreenRoulette::StoreSpinPrize(int grade, int sector) {
    // Grade and sector share one number. If SectorCount were 8, grade 2 and sector 3 would give
    // 19, and 19 / 8 = 2 with remainder 3 gives them back. A grade without a prize table stores
    // nothing, and its spin pays nothing.
    if (Entry(prizeTables, grade))
        SaveManager::Save<int>(keys::RouletteSpinPrize, grade * SectorCount + sector);
}

// Paid and forgotten in one frame, so one commit holds both.
void ScreenRoulette::PaySpinPrize() {
    if (!SaveManager::HasKey(keys::RouletteSpinPrize)) return;
    const int stored = SaveManager::GetInt(keys::RouletteSpinPrize, 0);
    SaveManager::DeleteKey(keys::RouletteSpinPrize);
    GrantSector(stored / SectorCount, stored % SectorCount);
}

void ScreenRoulette::PayLeftOverPrize() {
    if (!SaveManager::HasKey(keys::RouletteSpinPrize)) return;
    const int stored = SaveManager::GetInt(keys::RouletteSpinPrize, 0);
    // Grades start at 1, so a valid number is at least SectorCount. The table is looked up again
    // because the stored grade may have none.
    if (stored >= SectorCount && Entry(prizeTables, stored / SectorCount)) {
        PaySpinPrize();
        return;
    }
    engine::Log::Warning("Stored wheel prize " + std::to_string(stored) +
                         " is no prize; the attempt comes back");
    // The key goes before the attempt comes back, or the next Start would hand out another.
    SaveManager::DeleteKey(keys::RouletteSpinPrize);
    AddAttempt();
}

void ScreenRoulette::PlaySpinSound() {
    AudioManager* audio = AudioManager::Instance();
    if (spinSound && audio->effectsSource) audio->effectsSource->PlayOneShot(spinSound);
}

void ScreenRoulette::GrantPrize() {
    // Goes by where the wheel stands and the present grade; it neither reads nor clears the stored
    // prize.
    GrantSector(Grade(), SectorAt(WheelAngle()));
}

void ScreenRoulette::GrantSector(int grade, int sector) {
    // The sector indexes the table directly, so it must lie within it, as the remainder by
    // SectorCount and SectorAt are there to provide.
    if (const PrizeTable* table = Entry(prizeTables, grade)) Grant((*table)[static_cast<size_t>(sector)]);
}

void ScreenRoulette::Grant(const WheelPrize& prize) {
    // The at() throws for a kind outside the table. The lambda below may hold a reference to the
    // entry because Kinds lives as long as the program.
    const PrizeKind& kind = Kinds.at(static_cast<size_t>(prize.kind));
    const int amount = prize.amount;
    ShowReward([&kind, amount] { kind.pay(amount); }, kind.icon(),
               LocalizationBase::GetText(kind.description));
}

void ScreenRoulette::ShowReward(const Action& action, std::shared_ptr<const engine::Sprite> icon,
                                const std::string& text) {
    // Paid first, so a window without a popup still gives the prize.
    action();
    if (!rewardPopup) return;
    if (auto* image = Child<engine::Image>(*rewardPopup, PopupIconName)) image->sprite = std::move(icon);
    if (auto* description = Child<engine::Text>(*rewardPopup, PopupDescriptionName)) description->text = text;
    engine::GameObject& popup = rewardPopup->GetGameObject();
    // Scaled to zero before it is activated, so the popup does not flash at full size before the
    // trigger takes effect.
    popup.GetTransform().SetLocalScale(0);
    popup.SetActive(true);
    rewardPopup->SetTrigger(ShowTrigger);
}

}  // namespace game
