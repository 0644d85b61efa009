/*
 * Keeps a shared shader together with the values its passes read by name. Setters add or overwrite
 * an entry in the map for their type, getters only look, and RenderTexture::Blit hands the whole
 * material to the pass it runs.
 */
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class Shader;

// A shader's named inputs: colours, floats, four-component vectors and textures. Reading a name
// never set gives the type's neutral value (white, 0, zeros, none).
class Material {
public:
    using Vector4 = std::array<float, 4>;

    explicit Material(std::shared_ptr<const Shader> shader = nullptr) : shader(std::move(shader)) {}

    // Null when the material was made without a shader, which Blit treats as a plain copy. The
    // pointer is borrowed: the material keeps the ownership.
    const Shader* GetShader() const { return shader.get(); }

    void SetColor(const std::string& name, const Color& value) { colors[name] = value; }
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value) { vectors[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    // Storing null reads back the same as a name never set.
    void SetTexture(const std::string& name, std::shared_ptr<const Sprite> value) { textures[name] = value; }
    std::shared_ptr<const Sprite> GetTexture(const std::string& name) const;

private:
    std::shared_ptr<const Shader> shader;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, std::shared_ptr<const Sprite>> textures;
};

}  // namespace engine
