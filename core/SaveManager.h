#pragma once
#include <string>
#include <type_traits>

#include "core/FloatText.h"
#include "core/Singleton.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace game {

// The front over the platform's key-value store: one prefix before every key, typed saves and
// reads with the caller's default, and a switch that turns every typed save off. The first instance
// of a run survives scene loads; later ones remove themselves.
class SaveManager : public Singleton<SaveManager> {
public:
    std::string keyPrefix;
    bool savingDisabled = false;

    static inline bool instanceExists = false;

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

    bool ownsExistence = false;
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
