#pragma once
// A particle emitter node. Particles live in the emitter's own space (relative to its
// origin), so they follow its position, scale and rotation, and draw in its drawing order.
// It emits and ages on simulated time while it runs; random variances draw from the shared
// generator, so a seeded run repeats exactly.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ParticleDefinition.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct Particle {
    Vec2 position;  // emitter space
    Vec2 velocity;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    double size = 0, sizePerSecond = 0;
    double rotation = 0, rotationPerSecond = 0;  // degrees, clockwise
    ParticleColor color, colorPerSecond;
    double timeToLive = 0;
};

class ParticleSystem : public Node {
public:
    // A missing or malformed definition prints one console line and yields a system that
    // emits nothing (and, set to remove itself, goes at its first update).
    static std::shared_ptr<ParticleSystem> create(const std::string& plistPath);
    explicit ParticleSystem(std::optional<ParticleDefinition> definition);

    bool hasDefinition() const { return loaded_; }
    const ParticleDefinition& getDefinition() const { return def_; }

    // Removes the node from its parent once emission is over and the last particle died.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Emitting now (its duration has not run out and it was not stopped).
    bool isActive() const { return active_; }
    // Emission ends now; living particles run out their lives.
    void stopSystem() { active_ = false; }
    // Drops every particle and starts emitting again.
    void resetSystem();

    void setDuration(double seconds) { def_.duration = seconds < 0 ? -1 : seconds; }
    void setEmissionRate(double perSecond) { rate_ = perSecond < 0 ? 0 : perSecond; }
    double getEmissionRate() const { return rate_; }
    void setTotalParticles(int count) { def_.maxParticles = count < 0 ? 0 : count; }

    size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }

    void onEnter() override;
    void draw(Renderer& renderer, const Affine& world, double opacity) override;

private:
    void advance(double dt);
    void age(double dt);
    void emit(double dt);
    void emitOne();

    ParticleDefinition def_;
    bool loaded_ = false;
    TexturePtr texture_;
    double rate_ = 0;
    std::vector<Particle> particles_;
    bool active_ = false;
    double elapsed_ = 0;      // seconds since emission began
    double emitCounter_ = 0;  // particles owed, in fractions
    bool autoRemove_ = false;
};

}  // namespace engine
