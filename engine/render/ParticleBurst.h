#pragma once
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A short burst of sprites (or round dots) thrown out from the object, each moving, shrinking and
// fading over its lifetime on scaled time. Play starts it over.
class ParticleBurst : public Renderer {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
    };

    std::shared_ptr<const Sprite> sprite;
    int count = 12;
    // Seconds each particle lives.
    float lifetime = 0.6f;
    // World units per second, picked per particle.
    float speedMin = 1, speedMax = 3;
    // Mean direction in degrees (counter-clockwise from +x) and the spread around it.
    float direction = 90;
    float spread = 360;
    // World units across at birth and at death.
    float startSize = 0.3f, endSize = 0.1f;
    Color color;
    // World units per second squared, downwards.
    float gravity = 0;

    void Play();
    bool IsPlaying() const { return !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    void Update() override;
    void Draw(const WorldView& view) const override;

private:
    std::vector<Particle> particles;
    // Its own generator, so that bursts never shift the game's random sequence.
    std::minstd_rand generator{7};
};

}  // namespace engine
