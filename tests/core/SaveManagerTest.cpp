/*
 * Checks SaveManager's static calls from both sides of the key prefix: tests save and read with
 * bare keys, then look in the store behind the manager for the full, prefixed key. The common
 * scene places one manager with the prefix "P." and keeps a pointer to it, while a second scene,
 * loaded only by the tests that name it, brings a rival with another prefix. The tests at the end
 * leave that scene: one places no manager at all, and one builds two engines in turn to show that
 * the static instance does not outlive its engine.
 */
#include "core/SaveManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/SaveKeys.h"
#include "engine/core/Log.h"
#include "tests/TestNames.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;
using game::SaveManager;

constexpr const char* Prefix = "P.";

// A start scene with the store front, and a game scene that holds a second one with another prefix.
class Saves : public EngineFixture {
protected:
    void SetUp() override {
        // Only registers the builder; the rival manager does not exist until a test loads "game".
        engine.RegisterScene("game", [](engine::Scene& s) {
            s.CreateObject("SaveManager")->AddComponent<SaveManager>()->keyPrefix = "Other.";
        });
        Load([&](engine::Scene& s) {
            first = s.CreateObject("SaveManager")->AddComponent<SaveManager>();
            first->keyPrefix = Prefix;
        });
    }
    // Takes the full key, prefix included. Null means either that the key is absent or that its
    // value is held as another type, so a non-null result proves both the name and the type. The
    // pointer leads into the store's own entry and must not be kept across a delete.
    template <class T>
    const T* Stored(const std::string& key) {
        auto it = Store().Values().find(key);
        return it == Store().Values().end() ? nullptr : std::get_if<T>(&it->second);
    }
    SaveManager* first = nullptr;
};

TEST_F(Saves, EachTypeGoesToItsSetterUnderThePrefix) {
    SaveManager::Save("Level", 3);
    SaveManager::Save("Discont", 0.25f);
    // A double is expected in the store as a float; 2.5 has an exact float form, so plain equality
    // holds.
    SaveManager::Save("Main", 2.5);
    SaveManager::Save("Visit", std::string("12/25/2026 13:05:00"));
    // In overload resolution a literal converts to bool more readily than to std::string, so it is
    // tried apart from the std::string above.
    SaveManager::Save("Literal", "text");
    // Each lookup is asserted before it is dereferenced, as a null here would crash the run
    // instead of failing one test.
    ASSERT_NE(Stored<int32_t>("P.Level"), nullptr);
    EXPECT_EQ(*Stored<int32_t>("P.Level"), 3);
    ASSERT_NE(Stored<float>("P.Discont"), nullptr);
    EXPECT_EQ(*Stored<float>("P.Discont"), 0.25f);
    ASSERT_NE(Stored<float>("P.Main"), nullptr);
    EXPECT_EQ(*Stored<float>("P.Main"), 2.5f);
    ASSERT_NE(Stored<std::string>("P.Visit"), nullptr);
    EXPECT_EQ(*Stored<std::string>("P.Visit"), "12/25/2026 13:05:00");
    ASSERT_NE(Stored<std::string>("P.Literal"), nullptr);
    EXPECT_EQ(SaveManager::GetInt("Level", 0), 3);
    EXPECT_EQ(SaveManager::GetString("Visit", ""), "12/25/2026 13:05:00");
}

TEST_F(Saves, OtherValueTypesAreNotStored) {
    SaveManager::Save("Flag", true);
    SaveManager::Save("Big", 5LL);
    SaveManager::Save("Small", static_cast<short>(2));
    // The whole store is checked rather than three keys, so a value converted to int or saved
    // under some other name would show up too.
    EXPECT_TRUE(Store().Values().empty());
}

// Runs in the scene of Saves, once for each double in the list below.
class DoubleNarrowing : public Saves, public ::testing::WithParamInterface<double> {};

TEST_P(DoubleNarrowing, ReadsBackAsTheNearestFloat) {
    const double value = GetParam();
    SaveManager::Save("CostShopItemMain1", value);
    float read = SaveManager::GetFloat("CostShopItemMain1", -1);
    EXPECT_EQ(read, static_cast<float>(value));
    // Guards the list of values: each must lose precision as a float. 0.1 reads back as about
    // 0.1000000015 and passes, while 0.5 is exact and would fail here.
    EXPECT_NE(static_cast<double>(read), value);
    ASSERT_NE(Stored<float>("P.CostShopItemMain1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(SaveManager, DoubleNarrowing,
                         ::testing::Values(1.23456789012345, 0.1, 9.87654321, 123456789.123,
                                           1.0000001192092896e-40, -3.3333333333333335),
                         [](const auto& info) { return "Value_" + testnames::Number(info.param); });

TEST_F(Saves, WithSavingDisabledTypedSavesAreDroppedButReadsAndHandWrittenKeysWork) {
    SaveManager::Save("Level", 3);
    first->savingDisabled = true;
    SaveManager::Save("Level", 4);
    SaveManager::Save("Discont", 0.5f);
    SaveManager::Save("Main", 1.5);
    SaveManager::Save("Visit", std::string("x"));
    // The one entry is the Level saved before the flag was set. The later 4 did not replace its 3,
    // and the other three saves created no key.
    EXPECT_EQ(Store().Values().size(), 1u);
    EXPECT_EQ(SaveManager::GetInt("Level", 0), 3);
    EXPECT_TRUE(SaveManager::HasKey("Level"));

    // The rating prompt and the start screen write with the prefix put in front by hand.
    engine.Store().SetInt(SaveManager::GetKeyPrefix() + game::keys::IsView, 1);
    // The read adds the prefix itself, so the bare key finds the entry written by hand under "P.".
    EXPECT_EQ(SaveManager::GetInt(game::keys::IsView, 0), 1);
}

TEST_F(Saves, ASecondManagerDestroysItselfAndTheFirstPrefixStays) {
    engine.LoadScene("game");
    Step(1);
    EXPECT_EQ(SaveManager::GetKeyPrefix(), Prefix);
    EXPECT_EQ(SaveManager::Instance(), first);
    EXPECT_EQ(engine.FindObjectsOfType<SaveManager>().size(), 1u);
    SaveManager::Save("Level", 2);
    EXPECT_NE(Stored<int32_t>("P.Level"), nullptr);
    EXPECT_EQ(Stored<int32_t>("Other.Level"), nullptr);
    // The rival's destruction must not clear the flag, which still speaks for the first manager.
    EXPECT_TRUE(SaveManager::instanceExists);
}

TEST_F(Saves, ManagersOfTheSecondSceneReadThroughTheFirstDuringTheirAwake) {
    // Three outcomes can be told apart: -1 if Awake never ran, 1 if the key was looked up under
    // the wrong prefix, and 5 if it was read through the first manager.
    int seen = -1;
    class Reader : public engine::Component {
    public:
        explicit Reader(int& out) : out(out) {}
        void Awake() override { out = SaveManager::GetInt(game::keys::CurrentLevel, 1); }

    private:
        // Refers to a local of the test, which ends before the fixture's engine does, so nothing
        // but Awake may write through it.
        int& out;
    };
    engine.Store().SetInt(std::string(Prefix) + game::keys::CurrentLevel, 5);
    // Takes the place of the "game" scene from SetUp. The reader is created ahead of the rival
    // manager, so it reads while that one is still in the scene.
    engine.RegisterScene("game", [&](engine::Scene& s) {
        s.CreateObject("reader")->AddComponent<Reader>(seen);
        s.CreateObject("SaveManager")->AddComponent<SaveManager>()->keyPrefix = "Other.";
    });
    engine.LoadScene("game");
    Step(1);
    EXPECT_EQ(seen, 5);
}

TEST_F(Saves, AbsentKeysGiveExactlyTheCallersDefault) {
    struct Case {
        std::string key;
        int fallback;
    };
    // The fallbacks differ from row to row, so a default built into the getter could not satisfy
    // them all.
    const Case cases[] = {{std::string(game::keys::ItemControllerNumSpec) + "3", -1},
                          {game::keys::CurrentLevel, 1},
                          {game::keys::MissionDailySecondMission, 1},
                          {game::keys::PlayerDonate, 350}};
    for (const Case& c : cases) {
        EXPECT_FALSE(SaveManager::HasKey(c.key)) << c.key;
        EXPECT_EQ(SaveManager::GetInt(c.key, c.fallback), c.fallback) << c.key;
    }
    EXPECT_EQ(SaveManager::GetFloat(game::keys::Discont, 0.125f), 0.125f);
    EXPECT_EQ(SaveManager::GetString(game::keys::SpeedBoosterEndTime, "now"), "now");
}

TEST_F(Saves, AValueOfAnotherTypeReadsAsTheDefault) {
    SaveManager::Save(game::keys::MaxSpec, 4);
    // The stored int 4 is not converted to 4.0 or "4"; a type mismatch counts as an absent value.
    EXPECT_EQ(SaveManager::GetFloat(game::keys::MaxSpec, -2.0f), -2.0f);
    EXPECT_EQ(SaveManager::GetString(game::keys::MaxSpec, "none"), "none");
}

TEST_F(Saves, DeleteKeyRemovesThePrefixedKey) {
    SaveManager::Save("Level", 3);
    SaveManager::DeleteKey("Level");
    EXPECT_FALSE(SaveManager::HasKey("Level"));
    EXPECT_TRUE(Store().Values().empty());
}

TEST_F(Saves, DebugPrintAndDebugCreateWriteTheirLogLines) {
    // Saving is off for the whole test, yet the values below are still created: DebugCreate is not
    // bound by the flag.
    first->savingDisabled = true;
    engine::LogCapture log;
    first->DebugPrint<int>("Level");
    first->DebugCreate("Level", 5);
    first->DebugPrint<int>("Level");
    first->DebugCreate("Discont", 0.1f);
    first->DebugPrint<float>("Discont");
    first->DebugCreate("Visit", std::string("12/25/2026 13:05:00"));
    first->DebugPrint<std::string>("Visit");
    // One line for each of the seven calls. The first says that no such key exists, the repeated
    // one that the key was created, and 0.1f is printed in its short form.
    std::vector<std::string> expected = {
        "Такого ключа не существует", "Ключ создан", "5", "Ключ создан", "0.1", "Ключ создан",
        "12/25/2026 13:05:00"};
    EXPECT_EQ(log.Lines(), expected);
    EXPECT_EQ(*Stored<int32_t>("P.Level"), 5);
}

TEST_F(Saves, TheFirstManagerSurvivesSceneLoads) {
    engine::GameObject* object = &first->GetGameObject();
    engine.LoadScene("game");
    Step(2);
    engine.LoadScene("game");
    Step(2);
    // The scenes' own managers carry the same name, so finding the original object also shows that
    // theirs are gone.
    EXPECT_EQ(engine.FindObject("SaveManager"), object);
    EXPECT_EQ(SaveManager::Instance(), first);
}

// One stored value with the read it should give; lines is the number of log lines expected to name
// that value.
struct RangeCase {
    const char* what;
    int stored;  // absent when Absent
    SaveManager::OutOfRange outside;
    int reads;
    size_t lines;
};
// Marks a row without a stored key. It can't double as a stored value, because the loop skips the
// write for it.
constexpr int Absent = -99999;

// Range 0..5 with the default 2.
TEST_F(Saves, StoredIntsOutsideTheirRangeReadAsTheDefaultOrTheNearestEnd) {
    using enum SaveManager::OutOfRange;
    const RangeCase rows[] = {
        {"inside", 4, Default, 4, 0},
        {"lowest", 0, Default, 0, 0},
        {"highest", 5, Nearest, 5, 0},
        {"absent", Absent, Default, 2, 0},
        {"below", -1, Default, 2, 1},
        {"above", 6, Default, 2, 1},
        {"below, nearest", -7, Nearest, 0, 1},
        {"above, nearest", 999, Nearest, 5, 1},
        {"int limit", std::numeric_limits<int>::min(), Nearest, 0, 1},
    };
    for (const RangeCase& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears what the previous row left behind; otherwise "absent" would read the 5 stored by
        // "highest" instead of the default 2.
        Store().DeleteKey("P.Count");
        if (row.stored != Absent) Store().SetInt("P.Count", row.stored);
        engine::LogCapture log;
        EXPECT_EQ(SaveManager::GetIntInRange("Count", 2, 0, 5, row.outside), row.reads);
        // The same read again on purpose: the result must repeat, while the log still holds a
        // single line for the pair.
        EXPECT_EQ(SaveManager::GetIntInRange("Count", 2, 0, 5, row.outside), row.reads);
        EXPECT_EQ(log.Count("P.Count = " + std::to_string(row.stored)), row.lines)
            << "once however often read";
    }
}

TEST_F(Saves, StoredFloatsOutsideTheirRangeOrUndefinedReadAsTheDefault) {
    // NaN compares false with both ends of a range, so a plain "below or above" test would let it
    // through; it needs its own case.
    const float cases[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -0.5f, 1.5f};
    for (float stored : cases) {
        SCOPED_TRACE(stored);
        Store().SetFloat("P.Share", stored);
        engine::LogCapture log;
        EXPECT_EQ(SaveManager::GetFloatInRange("Share", 0.25f, 0, 1), 0.25f);
        EXPECT_EQ(log.Count("P.Share = "), 1u);
    }
    // The upper end belongs to the range, so 1 is read as stored.
    Store().SetFloat("P.Share", 1);
    EXPECT_EQ(SaveManager::GetFloatInRange("Share", 0.25f, 0, 1), 1);
}

TEST_F(Saves, AStoredNumberReadsAsTheFallbackUnlessItIsAnAmount) {
    const game::Number fallback(100, 0);
    // Writes the two keys that make up one number straight to the store, which allows pairs no
    // valid amount would produce.
    const auto read = [&](float main, int power, bool zeroAllowed) {
        Store().SetFloat("P.AMain", main);
        Store().SetInt("P.APower", power);
        return SaveManager::GetNumber("AMain", "APower", fallback, zeroAllowed);
    };
    EXPECT_EQ(read(512.5f, 3, false), game::Number(512.5, 3));
    EXPECT_EQ(read(0, 0, true), game::Number(0, 0));
    // Capturing starts after the two accepted reads, so the counts below cover only the six that
    // follow.
    engine::LogCapture log;
    EXPECT_EQ(read(0, 0, false), fallback);
    EXPECT_EQ(read(-50, 0, true), fallback);
    EXPECT_EQ(read(std::numeric_limits<float>::quiet_NaN(), 0, true), fallback);
    EXPECT_EQ(read(500, -1, true), fallback);
    EXPECT_EQ(read(500, SaveManager::MaxStoredPower + 1, true), fallback);
    EXPECT_EQ(read(500, SaveManager::MaxStoredPower, true), game::Number(500, SaveManager::MaxStoredPower));
    // Five of the six reads fall back, and each logs the main part even when the power is at
    // fault; the last, at the highest allowed power, logs nothing.
    EXPECT_EQ(log.Count("P.AMain = "), 5u);
    // The literal is MaxStoredPower + 1, so it has to change together with that limit.
    EXPECT_EQ(log.Count("P.APower = 301"), 1u);
}

using SavesWithoutAManager = EngineFixture;

TEST_F(SavesWithoutAManager, TheAccessorMakesOneWithNoPrefixAndSavingOn) {
    // No manager is placed, so the Save below has to bring one about.
    Load([](engine::Scene&) {});
    SaveManager::Save("Level", 3);
    EXPECT_EQ(Store().GetInt("Level", 0), 3);
    EXPECT_EQ(SaveManager::GetKeyPrefix(), "");
    EXPECT_EQ(SaveManager::Instance()->GetGameObject().Name(), "(singleton) SaveManager");
}

TEST(SaveManagerRuns, EachRunStartsWithoutAnInstance) {
    for (int run = 0; run < 2; ++run) {
        engine::Engine engine(engine::MakeHeadlessPlatform());
        engine.RegisterScene("start", [&](engine::Scene& s) {
            s.CreateObject("SaveManager")->AddComponent<SaveManager>()->keyPrefix =
                "Run" + std::to_string(run) + ".";
        });
        // Both engines live in one process. If the first left its static instance behind, the
        // second run would still see the prefix "Run0.".
        engine.LoadSceneNow("start");
        EXPECT_EQ(SaveManager::GetKeyPrefix(), "Run" + std::to_string(run) + ".");
    }
    EXPECT_FALSE(SaveManager::instanceExists);
}

}  // namespace
