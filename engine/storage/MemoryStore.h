/*
 * Implements the key-value interface on one ordered map in which a key holds a single value of one
 * of three types. A setter replaces the old value whatever its type, the typed getters share Read,
 * and Commit only counts its calls, since writes are visible at once.
 */
#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// A store that lives only in memory: for tests and for runs that must leave no file behind.
class MemoryStore : public KeyValueStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    void SetInt(const std::string& key, int32_t value) override { values[key] = value; }
    void SetFloat(const std::string& key, float value) override { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }

    int32_t GetInt(const std::string& key, int32_t defaultValue) const override {
        return Read(key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return Read(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return Read(key, defaultValue);
    }

    bool HasKey(const std::string& key) const override { return values.count(key) > 0; }
    // Erasing an absent key changes nothing.
    void DeleteKey(const std::string& key) override { values.erase(key); }
    void Commit() override { ++commits; }

    const std::map<std::string, Value>& Values() const { return values; }
    int Commits() const { return commits; }

private:
    template <class T>
    T Read(const std::string& key, const T& defaultValue) const {
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        // get_if gives null when the key holds another type, so GetFloat on a key set to the
        // integer 5 returns the default, not 5.0.
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    }

    std::map<std::string, Value> values;
    int commits = 0;
};

}  // namespace engine
