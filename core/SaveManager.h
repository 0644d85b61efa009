#pragma once
#include <set>
#include <string>
#include <type_traits>

#include "core/FloatText.h"
#include "core/Number.h"
#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace game {

// The front over the platform's key-value store: one prefix before every key, typed saves and
// reads with the caller's default, and a switch that turns every typed save off. The first instance
// of a run survives scene loads; later ones remove themselves.
class SaveManager : public Singleton<SaveManager> {
public:
    std::string keyPrefix;
    bool savingDisabled = false;

    static inline bool instanceExists = false;

    // A count the game adds to one at a time: far above any a player reaches, and far enough below the
    // int limit that counting on never overflows.
    static constexpr int MaxCount = 1'000'000'000;
    // A stored power past this is no amount the game can reach.
    static constexpr int MaxStoredPower = 300;

    static inline const char* const MissingKeyMessage = "Такого ключа не существует";
    static inline const char* const KeyCreatedMessage = "Ключ создан";

    // int, float, double (narrowed to float) and string are stored; any other type is not.
    template <class T>
    static void Save(const std::string& key, const T& value) {
        SaveManager* self = Instance();
        if (self->savingDisabled) return;
        self->Write(key, value);
    }

    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);

    // What a stored value outside the range the game can use reads as.
    enum class OutOfRange { Default, Nearest };
    // The stored int when it lies in [lowest, highest]; otherwise the default, or the nearest end of
    // the range with Nearest, and one log line. A save edited or damaged from outside must never
    // index past a list or show a negative count.
    static int GetIntInRange(const std::string& key, int defaultValue, int lowest, int highest,
                             OutOfRange outside = OutOfRange::Default);
    // The same for floats; an undefined value lies in no range and reads as the default.
    static float GetFloatInRange(const std::string& key, float defaultValue, float lowest, float highest);
    // A Number stored as its float mantissa under mainKey and its power under powerKey. Parts that make
    // no amount the game holds (undefined or infinite, below zero, zero unless zeroAllowed, a power
    // outside 0..MaxStoredPower) read as fallback, with one log line.
    static Number GetNumber(const std::string& mainKey, const std::string& powerKey, const Number& fallback,
                            bool zeroAllowed);
    // Logs, once per run for each key and value, that the stored value under key is not used as it stands.
    static void ReportUnusable(const std::string& key, const std::string& value, const std::string& readsAs);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static std::string GetKeyPrefix();

    // Developer aids: log a stored value, or store one whatever savingDisabled says.
    template <class T>
    void DebugPrint(const std::string& key);
    template <class T>
    void DebugCreate(const std::string& key, const T& value) {
        Write(key, value);
        engine::Log::Info(KeyCreatedMessage);
    }

    int AwakeOrder() const override { return engine::awake_order::Storage; }
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    void Write(const std::string& key, const T& value) {
        auto& store = engine::Engine::Current().Store();
        const std::string k = keyPrefix + key;
        if constexpr (std::is_same_v<T, int>)
            store.SetInt(k, value);
        else if constexpr (std::is_same_v<T, float>)
            store.SetFloat(k, value);
        else if constexpr (std::is_same_v<T, double>)
            store.SetFloat(k, static_cast<float>(value));
        else if constexpr (std::is_convertible_v<T, std::string>)
            store.SetString(k, std::string(value));
    }
    // stored: "key = value", one or more.
    static void Report(const std::string& stored, const std::string& readsAs);

    bool ownsExistence = false;
    // Unusable values already logged; a screen re-reading one every frame logs it once.
    std::set<std::string> reported;
};

template <class T>
void SaveManager::DebugPrint(const std::string& key) {
    auto& store = engine::Engine::Current().Store();
    const std::string k = keyPrefix + key;
    if (!store.HasKey(k)) {
        engine::Log::Info(MissingKeyMessage);
        return;
    }
    if constexpr (std::is_same_v<T, int>)
        engine::Log::Info(std::to_string(store.GetInt(k, 0)));
    else if constexpr (std::is_same_v<T, float>)
        engine::Log::Info(FloatText(store.GetFloat(k, 0)));
    else if constexpr (std::is_same_v<T, std::string>)
        engine::Log::Info(store.GetString(k, ""));
}

}  // namespace game
