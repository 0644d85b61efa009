#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Material;
class RenderTexture;

// A named program of passes; each pass makes the destination picture from the source through the
// material's inputs.
class Shader {
public:
    using PassFunction = std::function<void(const Material& material, const RenderTexture& source,
                                            RenderTexture& destination)>;

    Shader(std::string name, std::vector<PassFunction> passes)
        : name(std::move(name)), passes(std::move(passes)) {}

    const std::string& Name() const { return name; }
    size_t PassCount() const { return passes.size(); }
    const PassFunction& Pass(size_t index) const { return passes.at(index); }

private:
    std::string name;
    std::vector<PassFunction> passes;
};

}  // namespace engine
