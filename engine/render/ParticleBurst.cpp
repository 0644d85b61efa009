/*
 * Simulates and draws a burst of short-lived particles. Play replaces the whole set, Update ages,
 * moves and removes them, and Draw works out size and fade from age alone, so nothing but age,
 * position and velocity is stored. Positions are in world space, so particles already thrown don't
 * follow the object.
 */
#include "engine/render/ParticleBurst.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
constexpr size_t DotCorners = 8;
}

void ParticleBurst::Play() {
    particles.clear();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Vec3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        // The random part runs from -0.5 to 0.5 of spread: direction 90 with spread 360 covers -90
        // to 270 degrees, a full circle.
        float angle = (direction + (unit(generator) - 0.5f) * spread) * Mathf::Deg2Rad;
        float speed = speedMin + (speedMax - speedMin) * unit(generator);
        particles.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed, 0}, 0});
    }
}

void ParticleBurst::Update() {
    float dt = Engine::Current().GetTime().deltaTime;
    for (Particle& p : particles) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts on this frame's move.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::Draw(const WorldView& view) const {
    for (const Particle& p : particles) {
        // Guards the division when lifetime is zero; such a particle counts as fully aged and
        // transparent.
        float t = lifetime > 0 ? p.age / lifetime : 1;
        // Half the size in pixels: sizes 0.3 and 0.1 at t 0.5 give 0.2 units across, so 10 pixels
        // at 100 per unit.
        float half = (startSize + (endSize - startSize) * t) * 0.5f * view.PixelsPerUnit();
        Color c = color.WithAlpha(color.a * (1 - t));
        Vec2 at = view.ToScreen(p.position);
        if (sprite) {
            const std::array<Vertex, 4> quad = {{{at + Vec2{-half, -half}, {0, 0}},
                                                 {at + Vec2{half, -half}, {1, 0}},
                                                 {at + Vec2{half, half}, {1, 1}},
                                                 {at + Vec2{-half, half}, {0, 1}}}};
            float pixelScale = sprite->Size().x > 0 ? 2 * half / sprite->Size().x : 1;
            view.GetGraphics().DrawShape({sprite.get(), c, pixelScale, &GetGameObject()}, quad);
            continue;
        }
        std::array<Vertex, DotCorners> dot;
        for (size_t k = 0; k < DotCorners; ++k) {
            float a = 2 * Mathf::PI * static_cast<float>(k) / DotCorners;
            dot[k] = {at + Vec2{std::cos(a), std::sin(a)} * half, {0.5f, 0.5f}};
        }
        view.GetGraphics().DrawShape({nullptr, c, 1, &GetGameObject()}, dot);
    }
}

}  // namespace engine
