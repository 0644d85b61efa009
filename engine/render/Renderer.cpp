/*
 * Attaches the presentation whenever a renderer is made, and draws the scene's renderers back to
 * front in one sorted pass.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/render/Presentation.h"

namespace engine {

Renderer::Renderer() {
    Presentation::Attach();
}

void Renderer::DrawAll(const WorldView& view) {
    struct Entry {
        std::tuple<int, int, float> key;
        const Renderer* renderer;
    };
    std::vector<Entry> entries;
    for (Renderer* r : Engine::Current().FindObjectsOfType<Renderer>()) {
        if (!r->IsActiveAndEnabled()) continue;
        // Negated so that larger z sorts first: z 5 gives -5 and is drawn before z 1, which gives
        // -1.
        float depth = -r->GetTransform().Position().z;
        entries.push_back({{SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder, depth}, r});
    }
    // Stability keeps renderers with equal keys in the order they were found.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (const Entry& e : entries) e.renderer->Draw(view);
}

}  // namespace engine
