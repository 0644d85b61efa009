#pragma once
#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A post-process on a camera's picture: the camera's effect stack hands it each rendered picture and
// it writes the processed one into destination.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace engine
