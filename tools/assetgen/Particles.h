#pragma once
// Particle-system definitions in the particle-designer property-list keys (gravity mode).
#include <string>

#include "Output.h"
#include "Paint.h"

namespace assetgen {

struct ParticleSettings {
    int maxParticles = 60;
    double duration = 0.5;  // seconds of emission; -1 = for ever
    double lifespan = 0.8, lifespanVariance = 0.3;
    double angle = 90, angleVariance = 180;
    double speed = 200, speedVariance = 80;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, radialAccelVariance = 0;
    double tangentialAccel = 0, tangentialAccelVariance = 0;
    double sourceVarianceX = 10, sourceVarianceY = 10;
    double startSize = 40, startSizeVariance = 15, finishSize = 8, finishSizeVariance = 4;
    double rotationStart = 0, rotationStartVariance = 180, rotationEnd = 0,
           rotationEndVariance = 360;
    Color startColor = hex(0xffe066), startColorVariance = {0.1, 0.1, 0.1, 0};
    Color finishColor = hex(0xff6fae, 0), finishColorVariance = {0.1, 0.1, 0.1, 0};
    bool additive = true;
};

// Writes the definition to `plistPath` with its texture `textureName` beside it; the texture
// itself is written separately (several definitions may share one).
void writeParticles(Output& out, const std::string& plistPath, const std::string& textureName,
                    const ParticleSettings& settings);

// A soft round glow and a five-pointed sparkle, the two particle textures used here.
Image particleGlow(int size);
Image particleStar(int size);

}  // namespace assetgen
