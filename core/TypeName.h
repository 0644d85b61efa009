#pragma once
#include <string>
#include <typeinfo>

namespace game {

// The bare class name of a type ("Instruments" for game::Instruments), without namespaces.
std::string TypeNameOf(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeNameOf(typeid(T));
    return name;
}

}  // namespace game
