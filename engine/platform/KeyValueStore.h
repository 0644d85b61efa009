#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The platform's key-value settings store: int, float and string values under string keys.
// A write is readable at once; Commit makes the writes so far durable. Reading a key that holds
// another type than the one asked for returns the caller's default, as for an absent key.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Persists every write since the last commit, all or nothing.
    virtual void Commit() = 0;
    // What the last commit failed to write and why, or empty when it succeeded: a session whose
    // last commit failed was not saved.
    virtual std::string CommitProblem() const { return ""; }
};

}  // namespace engine
