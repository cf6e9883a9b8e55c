#pragma once
// A particle emitter's definition, read from a particle-designer property list (gravity
// mode; keys in docs/formats.md). Each value has a variance: the particle takes
// value + variance × a uniform draw in [-1, 1].
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

struct ParticleColor {
    double r = 1, g = 1, b = 1, a = 1;  // 0..1
};

struct ParticleDefinition {
    int maxParticles = 0;
    double duration = -1;  // seconds of emission; -1: for ever; 0: one burst of maxParticles
    double lifespan = 1, lifespanVariance = 0;
    double angle = 0, angleVariance = 0;  // degrees, 0 = right, counter-clockwise
    double speed = 0, speedVariance = 0;
    Vec2 gravity;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    Vec2 sourcePositionVariance;
    double startSize = 0, startSizeVariance = 0;
    double finishSize = 0, finishSizeVariance = 0;        // finishSize -1: keep the start size
    double rotationStart = 0, rotationStartVariance = 0;  // degrees, clockwise
    double rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor, startColorVariance;
    ParticleColor finishColor, finishColorVariance;
    bool additive = false;
    std::string texturePath;  // resolved path of the texture; empty: none named

    // Particles per second while emitting.
    double emissionRate() const { return lifespan > 0 ? maxParticles / lifespan : 0; }
};

// Reads a definition from a property-list value; a value that is not one yields nothing
// and a one-line reason. `folder` (ending in "/") is where the texture lies.
std::optional<ParticleDefinition> particleDefinitionFromValue(const Value& plist,
                                                              const std::string& folder,
                                                              std::string* error);

// Reads the file found through the search paths; a missing or malformed file prints one
// console line and yields nothing.
std::optional<ParticleDefinition> readParticleDefinition(const std::string& path);

}  // namespace engine
