/*
 * Simulates and draws the particles of one emitter. While the node runs, the scheduler calls
 * advance, which ages the living particles, emits new ones and may take the node out of its
 * parent. emitOne makes the random draws at birth and stores rates per second, so age only
 * integrates them and draw only reads the result.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/animation/ParticleDefinitionCache.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kUpdateKey = "engine.particles";
// Summed frame steps leave the emission counter a hair short of a whole particle.
constexpr double kCountEpsilon = 1e-6;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Takes one draw per channel, even at zero variance; changing their number or order shifts every
// later value of a seeded run. A base of 0.9 with variance 0.3 and a draw of 1 gives 1.2, held to
// 1.
ParticleColor vary(const ParticleColor& base, const ParticleColor& variance, Random& rnd) {
    ParticleColor c;
    c.r = clamp01(base.r + variance.r * rnd.minus1To1());
    c.g = clamp01(base.g + variance.g * rnd.minus1To1());
    c.b = clamp01(base.b + variance.b * rnd.minus1To1());
    c.a = clamp01(base.a + variance.a * rnd.minus1To1());
    return c;
}

// Clamping first keeps the product within 0..tint, so the cast cannot wrap: 0.5 of a tint of 200
// gives 100.
uint8_t channel(double unit, uint8_t tint) { return uint8_t(std::lround(clamp01(unit) * tint)); }
}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistPath) {
    return std::make_shared<ParticleSystem>(runtime().particleDefinitions().get(plistPath));
}

ParticleSystem::ParticleSystem(std::optional<ParticleDefinition> definition) {
    // The defaults then stand: inactive, no texture, rate 0. advance finds nothing to emit and
    // draw returns at once.
    if (!definition) return;
    def_ = std::move(*definition);
    loaded_ = true;
    // Worked out once: 100 particles with a lifespan of 2 give 50 per second. A later
    // setTotalParticles changes the capacity but not this rate.
    rate_ = def_.emissionRate();
    if (!def_.texturePath.empty()) texture_ = runtime().textures().addImage(def_.texturePath);
    active_ = true;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    // A system without a definition stays inactive even after a reset.
    active_ = loaded_;
}

void ParticleSystem::onEnter() {
    // Scheduler entries run only while the node runs, on simulated time, and end with it.
    schedule([this](double dt) { advance(dt); }, kUpdateKey);
}

void ParticleSystem::advance(double dt) {
    // Ageing first: a particle born in this step is not aged by it.
    age(dt);
    if (active_) emit(dt);
    // Tested after emit, which may just have cleared active_, so a finished system can go in the
    // same step.
    if (!active_ && particles_.empty() && autoRemove_) {
        // The parent may hold the last owning reference; this one keeps the object alive until the
        // method returns.
        std::shared_ptr<Node> keepAlive = weak_from_this().lock();
        unschedule(kUpdateKey);
        removeFromParent(true);  // the scheduler works on a copy of its list: safe here
    }
}

void ParticleSystem::age(double dt) {
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        // The erase below uses the same test, so a particle skipped here is also removed in this
        // step.
        if (p.timeToLive <= kTimeEpsilon) continue;
        double length = p.position.length();
        // A particle exactly on the origin has no outward direction, and dividing by its length
        // would fail.
        Vec2 radial = length > 0 ? p.position * (1 / length) : Vec2();
        // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        Vec2 tangential(-radial.y, radial.x);
        Vec2 acceleration =
            def_.gravity + radial * p.radialAcceleration + tangential * p.tangentialAcceleration;
        // Velocity is updated before position, so the move uses the new speed: from rest, an
        // acceleration of 10 over 0.1 s gives speed 1 and a move of 0.1. Swapping the lines
        // changes every path.
        p.velocity = p.velocity + acceleration * dt;
        p.position = p.position + p.velocity * dt;
        p.size = std::max(0.0, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
        p.color.r += p.colorPerSecond.r * dt;
        p.color.g += p.colorPerSecond.g * dt;
        p.color.b += p.colorPerSecond.b * dt;
        p.color.a += p.colorPerSecond.a * dt;
    }
    // remove_if keeps the survivors in order, so older particles are still drawn first.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.timeToLive <= kTimeEpsilon; }),
                     particles_.end());
}

void ParticleSystem::emit(double dt) {
    const size_t capacity = size_t(def_.maxParticles);
    if (def_.duration == 0) {  // one burst
        while (particles_.size() < capacity) emitOne();
        active_ = false;
        return;
    }
    // Only the part of the step inside the emission time counts.
    double window = def_.duration < 0 ? dt : std::clamp(def_.duration - elapsed_, 0.0, dt);
    // The fraction carries over: 50 per second over 0.03 s owes 1.5, so one particle is born and
    // 0.5 waits for the next step.
    emitCounter_ += window * rate_;
    while (emitCounter_ >= 1 - kCountEpsilon && particles_.size() < capacity) {
        emitOne();
        emitCounter_ -= 1;
    }
    // A full system owes at most the next particle, not a backlog.
    emitCounter_ = std::min(emitCounter_, 1.0);
    elapsed_ += dt;
    if (def_.duration > 0 && elapsed_ >= def_.duration - kTimeEpsilon) active_ = false;
}

void ParticleSystem::emitOne() {
    Random& rnd = engine::rng();
    Particle p;
    // A variance larger than the lifespan can go below zero. A particle with life 0 is still
    // added, and the next age removes it before it moves.
    double life = std::max(0.0, def_.lifespan + def_.lifespanVariance * rnd.minus1To1());
    p.timeToLive = life;
    // Braces evaluate left to right, so x takes its draw before y.
    p.position = {def_.sourcePositionVariance.x * rnd.minus1To1(),
                  def_.sourcePositionVariance.y * rnd.minus1To1()};
    double angle = (def_.angle + def_.angleVariance * rnd.minus1To1()) * kPi / 180.0;
    double speed = def_.speed + def_.speedVariance * rnd.minus1To1();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAcceleration = def_.radialAcceleration + def_.radialAccelVariance * rnd.minus1To1();
    p.tangentialAcceleration =
        def_.tangentialAcceleration + def_.tangentialAccelVariance * rnd.minus1To1();
    // A rate of 0 for a zero life avoids the division.
    double perSecond = life > 0 ? 1 / life : 0;

    double startSize = std::max(0.0, def_.startSize + def_.startSizeVariance * rnd.minus1To1());
    double endSize =
        def_.finishSize < 0
            ? startSize
            : std::max(0.0, def_.finishSize + def_.finishSizeVariance * rnd.minus1To1());
    p.size = startSize;
    // Growing from 10 to 30 over a life of 2 s gives 10 per second.
    p.sizePerSecond = (endSize - startSize) * perSecond;

    double startSpin = def_.rotationStart + def_.rotationStartVariance * rnd.minus1To1();
    double endSpin = def_.rotationEnd + def_.rotationEndVariance * rnd.minus1To1();
    p.rotation = startSpin;
    p.rotationPerSecond = (endSpin - startSpin) * perSecond;

    ParticleColor start = vary(def_.startColor, def_.startColorVariance, rnd);
    ParticleColor end = vary(def_.finishColor, def_.finishColorVariance, rnd);
    p.color = start;
    p.colorPerSecond = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond,
                        (end.b - start.b) * perSecond, (end.a - start.a) * perSecond};
    particles_.push_back(p);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, double opacity) {
    if (!texture_ || particles_.empty() || opacity <= 0) return;
    const Rect source(0, 0, texture_->width(), texture_->height());
    const Color3B tint = getColor();
    renderer.setAdditive(def_.additive);
    for (const Particle& p : particles_) {
        double alpha = opacity * clamp01(p.color.a);
        if (p.size <= 0 || alpha <= 0) continue;
        // Centred on the particle, turned clockwise about its centre.
        double rad = -p.rotation * kPi / 180.0;
        double cs = std::cos(rad), sn = std::sin(rad), half = p.size / 2;
        Affine local;
        local.a = cs;
        local.b = sn;
        local.c = -sn;
        local.d = cs;
        // Shifts the square so that its centre (half, half) lands on the particle: unrotated at
        // size 20, the corner lies 10 left of and 10 below it.
        local.tx = p.position.x - (cs * half - sn * half);
        local.ty = p.position.y - (sn * half + cs * half);
        Color3B color{channel(p.color.r, tint.r), channel(p.color.g, tint.g),
                      channel(p.color.b, tint.b)};
        renderer.drawTexture(*texture_, source, Size(p.size, p.size), world * local, color, alpha);
    }
    // The mode is renderer state; left on, it would carry over into whatever is drawn next.
    renderer.setAdditive(false);
}

}  // namespace engine
