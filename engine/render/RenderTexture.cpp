/*
 * Lends out temporary pictures and copies or processes one picture into another. A temporary moves
 * from the idle list to the taken list and back, and the pool owns it throughout, so callers hold
 * borrowed pointers and must not delete them.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {
struct Pool {
    // Held by pointer, so a lent picture keeps its address when the lists grow or lose entries.
    std::vector<std::unique_ptr<RenderTexture>> idle;
    std::vector<std::unique_ptr<RenderTexture>> taken;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

RenderTexture* RenderTexture::GetTemporary(int width, int height) {
    Pool& pool = ThePool();
    std::unique_ptr<RenderTexture> texture;
    if (pool.idle.empty()) {
        texture = std::make_unique<RenderTexture>(width, height);
    } else {
        // A reused object is overwritten with a fresh picture below, so no layers or size remain
        // from its last use.
        texture = std::move(pool.idle.back());
        pool.idle.pop_back();
        *texture = RenderTexture(width, height);
    }
    pool.taken.push_back(std::move(texture));
    return pool.taken.back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    Pool& pool = ThePool();
    auto it = std::find_if(pool.taken.begin(), pool.taken.end(),
                           [texture](const std::unique_ptr<RenderTexture>& t) { return t.get() == texture; });
    // Null, a picture not from the pool or one already handed back is ignored.
    if (it == pool.taken.end()) return;
    pool.idle.push_back(std::move(*it));
    pool.taken.erase(it);
}

int RenderTexture::TemporariesInUse() {
    return static_cast<int>(ThePool().taken.size());
}

void RenderTexture::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material,
                         int pass) {
    const Shader* shader = material ? material->GetShader() : nullptr;
    if (!shader || pass < 0 || static_cast<size_t>(pass) >= shader->PassCount()) {
        // Only the layers are copied; the destination keeps its own width and height.
        destination.layers = source.layers;
        return;
    }
    shader->Pass(static_cast<size_t>(pass))(*material, source, destination);
}

}  // namespace engine
