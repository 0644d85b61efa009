/*
 * Looks up shader inputs in one map per type, so one name can hold a colour and a float
 * independently.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {
template <class M, class V>
V Read(const M& map, const std::string& name, V fallback) {
    // Unlike operator[], find adds no entry for an unset name, which lets the getters stay const.
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

Color Material::GetColor(const std::string& name) const {
    return Read(colors, name, Color::White());
}

float Material::GetFloat(const std::string& name) const {
    return Read(floats, name, 0.0f);
}

Material::Vector4 Material::GetVector(const std::string& name) const {
    return Read(vectors, name, Vector4{});
}

std::shared_ptr<const Sprite> Material::GetTexture(const std::string& name) const {
    return Read(textures, name, std::shared_ptr<const Sprite>{});
}

}  // namespace engine
