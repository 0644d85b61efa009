#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

// Names of parameterised cases: ctest lists them, so each says what its case is.
namespace testnames {

// A case named by its own `name` member.
struct ByName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::string(info.param.name);
    }
};

// A number in identifier characters: -3 is "Minus3", 0.25 is "0_25".
inline std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    std::string name;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '-') {
            name += "Minus";
        } else if (*c == '.') {
            name += '_';
        } else if (*c != '+') {
            name += *c;
        }
    }
    return name;
}

// A phrase in identifier characters: "a free step" is "AFreeStep".
inline std::string Words(const char* phrase) {
    std::string name;
    bool wordStart = true;
    for (const char* c = phrase; *c != '\0'; ++c) {
        const unsigned char letter = static_cast<unsigned char>(*c);
        if (std::isalnum(letter) == 0) {
            wordStart = true;
        } else {
            name += static_cast<char>(wordStart ? std::toupper(letter) : letter);
            wordStart = false;
        }
    }
    return name;
}

}  // namespace testnames
