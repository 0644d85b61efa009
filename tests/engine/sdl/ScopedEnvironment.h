/*
 * Saves each named variable's old state before changing it and replays those states in the
 * destructor; an empty optional stands for an unset variable throughout.
 */
#pragma once
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace enginetest {

// Sets or clears environment variables for as long as it lives, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, std::optional<std::string>>> changes) {
        for (const auto& [name, value] : changes) {
            const char* before = std::getenv(name);
            // Copied before Apply, since setenv may overwrite or free what getenv points to.
            saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            Apply(name, value);
        }
    }
    ~ScopedEnvironment() {
        // Backwards, so a name listed twice ends with its first saved value, the one from before
        // the constructor.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) Apply(it->first, it->second);
    }
    // A copy would restore the same variables a second time.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

}  // namespace enginetest
