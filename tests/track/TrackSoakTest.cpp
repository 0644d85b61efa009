#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "boosters/BoosterController.h"
#include "core/SaveKeys.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Presentation.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/SqliteStore.h"
#include "scenes/GameData.h"
#include "scenes/GameScenes.h"
#include "shop/DonateManager.h"
#include "track/CoinManager.h"
#include "track/FinishChecker.h"
#include "track/MovePanzer.h"
#include "track/StartController.h"
#include "track/TrackUnitTemplate.h"

namespace {
using game::ItemController;
using game::Number;

constexpr double Frame = 1.0 / 60;
constexpr int FramesPerSecond = 60;
constexpr int SlotCount = 20;
constexpr int RowCount = 4;
constexpr int OpenRowState = 3;
// Level 6 with units up to level 6 on the board: ten places, the most there are.
constexpr int PlayerLevel = 6;
constexpr int UnitLevels = 7;
constexpr int TrackPlaces = 10;
constexpr double DefaultMinutes = 120;
// The loading overlay is gone well before this.
constexpr double SettleSeconds = 3;
constexpr int DragMoves = 10;
// The infield beside the place column: inside the track's drop zone, far from every slot.
constexpr engine::Vec2 TrackDropPoint{1.2f, 5.6f};

// The amounts of this soak stay far inside a double's range.
double Value(const Number& n) {
    return n.mainPart * std::pow(10.0, n.powerPart);
}

double SoakMinutes() {
    const char* text = std::getenv("BRASTELMOOR_SOAK_MINUTES");
    return text ? std::atof(text) : DefaultMinutes;
}

// Counts the fixed steps, which come first in a step: the finish line's trigger then looks at where
// the units were before the step moved them.
class FixedStepCounter : public engine::Component {
public:
    void FixedUpdate() override { ++steps; }
    long steps = 0;
};

// What a restart has to bring back, read off the live game.
struct Snapshot {
    std::vector<int> levels;
    std::vector<bool> onTrack;
    Number money;
    int premium = 0;
    bool coinBoost = false;
    bool speedBoost = false;
    float coinSecondsLeft = 0;
    float speedSecondsLeft = 0;
};

// One run of the game process on the store file; destroying it without a quit is the player's
// kill, since the store has committed every frame that ended.
class Session {
public:
    Session(const std::string& storePath, engine::DateTime now, bool seedBoard) {
        auto opened = engine::SqliteStore::Open(storePath);
        if (!opened.store) throw std::runtime_error(opened.error);
        engine::Platform platform = engine::MakeHeadlessPlatform(std::move(opened.store));
        // Nothing is drawn: the soak is about the game's state, and drawing would take most of its time.
        platform.graphics.reset();
        clockStart = now;
        static_cast<engine::HeadlessClock&>(*platform.clock).Set(now);
        engine = std::make_unique<engine::Engine>(std::move(platform));
        engine::Presentation::Attach(*engine);
        game::RegisterScenes(*engine);
        if (seedBoard) SeedBoard();
        engine->LoadSceneNow(game::GameSceneName);
        counter = engine->CreateObject("FixedStepCounter")->AddComponent<FixedStepCounter>();
    }
    long FixedSteps() const { return counter->steps; }

    // The clock moves by the frame and by nothing else, so a boost's stored end time means the same
    // game time however slowly the soak itself runs.
    void Step() {
        ++frames;
        static_cast<engine::HeadlessClock&>(*engine->GetPlatform().clock).Set(Now());
        engine->Frame(Frame);
    }
    // Counted from the session's start: a date-time adds whole milliseconds, and 1/60 s is none.
    engine::DateTime Now() const { return clockStart.AddSeconds(static_cast<double>(frames) * Frame); }
    engine::Engine& Engine() { return *engine; }

    std::vector<ItemController*> Slots() const {
        std::vector<ItemController*> out;
        for (const auto& s : game::GridController::Instance()->slots) out.push_back(s.Get());
        return out;
    }

    Snapshot Take() const {
        Snapshot s;
        for (ItemController* slot : Slots()) {
            s.levels.push_back(slot->level);
            s.onTrack.push_back(slot->onTrack);
        }
        s.money = game::CoinManager::Instance()->GetMoney();
        s.premium = game::DonateManager::Instance()->GetPremium();
        const auto* boosts = game::BoosterController::Instance();
        s.coinBoost = boosts->coinBoost.isActive;
        s.speedBoost = boosts->speedBoost.isActive;
        s.coinSecondsLeft = boosts->coinBoost.secondsLeft;
        s.speedSecondsLeft = boosts->speedBoost.secondsLeft;
        return s;
    }

    engine::Vec2 Screen(engine::Vec3 world) const {
        return engine::Camera::Main()->WorldToScreenPoint(world);
    }
    engine::Vec2 ScreenOf(const ItemController& slot) const { return Screen(slot.GetTransform().Position()); }

private:
    void SeedBoard() {
        auto store = [this](const std::string& key, int value) {
            engine->Store().SetInt(std::string(game::StoreKeyPrefix) + key, value);
        };
        store(game::keys::CurrentLevel, PlayerLevel);
        for (int row = 0; row < RowCount; ++row) store("LayerState" + std::to_string(row), OpenRowState);
        for (int id = 0; id < SlotCount; ++id)
            store(game::keys::ItemControllerNumSpec + std::to_string(id), id % UnitLevels);
        engine->Store().Commit();
    }

    engine::DateTime clockStart;
    long frames = 0;
    std::unique_ptr<engine::Engine> engine;
    FixedStepCounter* counter = nullptr;
};

// A rectangle test of its own, so the lap count does not lean on the engine's trigger code. The
// finish line lies across a straight, where every unit's box is square to the axes, so the box of
// its corners is the unit's box.
bool TouchesFinish(engine::GameObject& unit, const game::RouteConfig& route) {
    const engine::GameObject* hit = unit.Find(game::TrackUnitTemplate::ColliderChildName);
    const auto* box = hit->GetComponent<engine::Collider2D>();
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const engine::Vec3 corner = hit->GetTransform().TransformPoint(
                {box->offset.x + sx * box->size.x, box->offset.y + sy * box->size.y, 0});
            lo[0] = std::min(lo[0], corner.x), hi[0] = std::max(hi[0], corner.x);
            lo[1] = std::min(lo[1], corner.y), hi[1] = std::max(hi[1], corner.y);
        }
    const engine::Vec2 c = route.finishPosition, half = route.finishSize * 0.5f;
    return lo[0] <= c.x + half.x && hi[0] >= c.x - half.x && lo[1] <= c.y + half.y && hi[1] >= c.y - half.y;
}

bool Holds(const std::vector<engine::Ref<engine::GameObject>>& objects, const engine::GameObject* o) {
    return std::any_of(objects.begin(), objects.end(), [o](const auto& r) { return r.Get() == o; });
}

class TrackSoak : public ::testing::Test {
protected:
    TrackSoak() : data(game::GameData::Load(game::DataFolder())), random(20261230) {
        folder = std::filesystem::temp_directory_path() /
                 ("brastelmoor-soak-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    ~TrackSoak() override {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string StorePath() const { return (folder / "store.sqlite").string(); }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }

    // Frames the soak's clock; every frame's pay is checked against the laps the frame's fixed step
    // counted, from where the units stood when the frame began.
    void Step() {
        const auto* boosts = game::BoosterController::Instance();
        // The boosts count down after the fixed step, so a lap meets the factor as it is now.
        const float factor = boosts->coinBoost.multiplier + boosts->endlessCoinBoost.multiplier;
        const Number before = game::CoinManager::Instance()->GetMoney();
        std::vector<std::pair<engine::Ref<engine::GameObject>, Number>> touchingNow;
        for (game::MovePanzer* move : session->Engine().FindObjectsOfType<game::MovePanzer>())
            if (TouchesFinish(move->GetGameObject(), data->route))
                touchingNow.emplace_back(&move->GetGameObject(), move->costPerLap);
        const long stepsBefore = session->FixedSteps();
        session->Step();
        ++frame;
        const long steps = session->FixedSteps() - stepsBefore;
        ASSERT_LE(steps, 1) << "a frame of 1/60 s holds at most one fixed step";

        Number expected(0, 0);
        std::multiset<std::string> expectedTexts;
        if (steps == 1) {
            for (const auto& [unit, costPerLap] : touchingNow) {
                if (Holds(touching, unit.Get())) continue;
                const Number pay = costPerLap * static_cast<double>(factor);
                expected = expected + pay;
                expectedTexts.insert("+" + pay.ToString());
                ++laps;
            }
            touching.clear();
            for (const auto& entry : touchingNow) touching.push_back(entry.first);
        }
        ledger = ledger + expected;

        std::multiset<std::string> shownTexts;
        std::vector<engine::Ref<engine::GameObject>> texts;
        engine::GameObject* finish = session->Engine().FindObject("FinishLine");
        for (size_t i = 0; i < finish->ChildCount(); ++i) {
            engine::GameObject* child = finish->GetChild(i);
            if (child->Name() != game::FinishChecker::FloatingTextName) continue;
            texts.emplace_back(child);
            if (!Holds(floatingTexts, child))
                shownTexts.insert(child->GetComponent<engine::TextMesh>()->text);
        }
        floatingTexts = texts;
        ASSERT_EQ(shownTexts, expectedTexts) << "frame " << frame;

        const Number after = game::CoinManager::Instance()->GetMoney();
        const double got = Value(after - before);
        ASSERT_NEAR(got, Value(expected), 1e-9 * std::max(1.0, Value(after))) << "frame " << frame;
    }
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * FramesPerSecond) && !HasFatalFailure(); ++i) Step();
    }

    // Every unit is in exactly one place: resting in its slot, or one driver on the track.
    void CheckUnitsAccountedFor() {
        const std::vector<ItemController*> slots = session->Slots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(SlotCount));
        std::set<const engine::GameObject*> drivers;
        for (size_t i = 0; i < slots.size(); ++i) {
            const ItemController& slot = *slots[i];
            ASSERT_EQ(slot.level, startLevels[i]) << "slot " << i << " at frame " << frame;
            ASSERT_EQ(slot.onTrack, static_cast<bool>(slot.trackUnit))
                << "slot " << i << " at frame " << frame;
            if (!slot.onTrack) continue;
            ASSERT_TRUE(drivers.insert(slot.trackUnit.Get()).second) << "two slots share a driver";
            const auto* move = slot.trackUnit->GetComponent<game::MovePanzer>();
            ASSERT_EQ(move->costPerLap, slot.costPerLap);
            ASSERT_EQ(move->speed, slot.speed);
        }
        std::set<const engine::GameObject*> driving;
        for (game::MovePanzer* move : session->Engine().FindObjectsOfType<game::MovePanzer>())
            driving.insert(&move->GetGameObject());
        ASSERT_EQ(driving, drivers) << "a driver without a slot, or a slot's driver gone, at frame " << frame;
        const game::StartController* track = game::StartController::Instance();
        ASSERT_EQ(track->GetUnitsOnTrack(), static_cast<int>(drivers.size()));
        ASSERT_LE(track->GetUnitsOnTrack(), track->placeCount);
    }

    void Restart() {
        const Snapshot before = session->Take();
        const engine::DateTime now = session->Now();
        session.reset();
        session = std::make_unique<Session>(StorePath(), now, false);
        touching.clear();
        floatingTexts.clear();
        pointerDown = false;
        session->Step();
        ++restarts;
        const Snapshot after = session->Take();
        ASSERT_EQ(after.levels, before.levels) << "restart " << restarts;
        ASSERT_EQ(after.onTrack, before.onTrack) << "restart " << restarts;
        // The balance is stored with a float mantissa.
        ASSERT_EQ(after.money.powerPart, before.money.Normalized().powerPart);
        ASSERT_NEAR(after.money.mainPart, before.money.Normalized().mainPart, 1e-4);
        ASSERT_EQ(after.premium, before.premium);
        ASSERT_EQ(after.coinBoost, before.coinBoost);
        ASSERT_EQ(after.speedBoost, before.speedBoost);
        ASSERT_NEAR(after.coinSecondsLeft, before.coinSecondsLeft, 1.0);
        ASSERT_NEAR(after.speedSecondsLeft, before.speedSecondsLeft, 1.0);
        // The ledger goes on from what the store gave back.
        ledger = ledger + (after.money - before.money);
        CheckUnitsAccountedFor();
    }

    // The player's hand: a drag of a resting unit onto the track or a tap on a driver's slot, a
    // pointer event a frame, so that a restart can fall in the middle of a gesture.
    void StartGesture() {
        std::vector<ItemController*> resting, driving;
        for (ItemController* slot : session->Slots()) (slot->onTrack ? driving : resting).push_back(slot);
        const game::StartController* track = game::StartController::Instance();
        engine::Input& input = session->Engine().GetInput();
        if (track->GetUnitsOnTrack() < track->placeCount && !resting.empty()) {
            ItemController* slot = resting[Pick(resting.size())];
            gestureFrom = session->ScreenOf(*slot);
            gestureTo = session->Screen({TrackDropPoint.x, TrackDropPoint.y, 0});
            gestureMoves = DragMoves;
            ++sends;
        } else if (!driving.empty()) {
            gestureFrom = gestureTo = session->ScreenOf(*driving[Pick(driving.size())]);
            gestureMoves = 0;
            ++recalls;
        } else {
            return;
        }
        input.PointerDown(1, gestureFrom);
        pointerDown = true;
        gestureStep = 0;
    }
    void ContinueGesture() {
        engine::Input& input = session->Engine().GetInput();
        if (gestureStep < gestureMoves) {
            ++gestureStep;
            input.PointerMove(1, gestureFrom + (gestureTo - gestureFrom) *
                                                   (static_cast<float>(gestureStep) / gestureMoves));
            return;
        }
        input.PointerUp(1, gestureTo);
        pointerDown = false;
    }

    std::shared_ptr<const game::GameData> data;
    std::mt19937 random;
    std::filesystem::path folder;
    std::unique_ptr<Session> session;
    std::vector<int> startLevels;
    // Weak handles: a new object may take the address of one that went.
    std::vector<engine::Ref<engine::GameObject>> touching;
    std::vector<engine::Ref<engine::GameObject>> floatingTexts;
    Number ledger;
    long frame = 0;
    long laps = 0;
    int restarts = 0;
    int sends = 0;
    int recalls = 0;
    bool pointerDown = false;
    engine::Vec2 gestureFrom{}, gestureTo{};
    int gestureMoves = 0;
    int gestureStep = 0;
};

TEST_F(TrackSoak, TwoHoursOfSendsRecallsBoostsAndRestartsLoseNoLapNoUnitAndNoMoney) {
    const long totalFrames = static_cast<long>(SoakMinutes() * 60 * FramesPerSecond);
    session = std::make_unique<Session>(StorePath(), engine::DefaultHeadlessStart(), true);
    StepSeconds(SettleSeconds);
    for (ItemController* slot : session->Slots()) startLevels.push_back(slot->level);
    ASSERT_EQ(game::StartController::Instance()->placeCount, TrackPlaces);
    ledger = game::CoinManager::Instance()->GetMoney();

    long nextGesture = frame;
    long nextRestart = frame + static_cast<long>(Uniform(30, 450) * FramesPerSecond);
    long nextBoost = frame + static_cast<long>(Uniform(30, 600) * FramesPerSecond);
    while (frame < totalFrames && !HasFatalFailure()) {
        if (frame >= nextRestart) {
            Restart();
            nextRestart = frame + static_cast<long>(Uniform(30, 450) * FramesPerSecond);
            // The next gesture waits for the loading overlay to go.
            nextGesture = std::max(nextGesture, frame + static_cast<long>(SettleSeconds * FramesPerSecond));
            continue;
        }
        if (frame >= nextBoost) {
            auto* boosts = game::BoosterController::Instance();
            if (Pick(2) == 0)
                boosts->AddCoinBoostSeconds(static_cast<float>(Uniform(60, 600)));
            else
                boosts->AddSpeedBoostSeconds(static_cast<float>(Uniform(60, 600)));
            nextBoost = frame + static_cast<long>(Uniform(120, 1200) * FramesPerSecond);
        }
        if (pointerDown) {
            ContinueGesture();
        } else if (frame >= nextGesture) {
            StartGesture();
            nextGesture = frame + static_cast<long>(Uniform(2, 5) * FramesPerSecond);
        }
        Step();
        if (frame % FramesPerSecond == 0) CheckUnitsAccountedFor();
    }
    if (HasFatalFailure()) return;
    CheckUnitsAccountedFor();

    const Number money = game::CoinManager::Instance()->GetMoney();
    EXPECT_NEAR(Value(money), Value(ledger), 1e-9 * Value(ledger));
    // The script really did what it claims: a busy track, many gestures, restarts and laps.
    EXPECT_GT(laps, static_cast<long>(SoakMinutes() * 60));
    EXPECT_GT(sends, static_cast<int>(SoakMinutes() * 6));
    EXPECT_GT(recalls, static_cast<int>(SoakMinutes() * 6));
    EXPECT_GE(restarts, static_cast<int>(SoakMinutes() / 8));
    RecordProperty("laps", static_cast<int>(laps));
    RecordProperty("restarts", restarts);
    std::printf("soak: %.0f min, %ld laps, %d sends, %d recalls, %d restarts\n", SoakMinutes(), laps, sends,
                recalls, restarts);
}

}  // namespace
