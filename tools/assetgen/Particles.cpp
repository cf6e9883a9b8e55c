/*
 * Turns a set of particle settings into a property list and draws the two textures such
 * definitions can use. writeParticles builds one flat dictionary in memory and hands its finished
 * XML to the Output in a single write. The drawing functions only return an image, so the caller
 * has to save it under the texture name that the definition carries.
 */
#include "Particles.h"

#include <cmath>

#include "Plist.h"

namespace assetgen {

void writeParticles(Output& out, const std::string& plistPath, const std::string& textureName,
                    const ParticleSettings& s) {
    Plist p = Plist::dict();
    // Expands one colour into four keys, so startColor becomes startColorRed, startColorGreen and
    // so on. Channels are stored unscaled: hex(0xffe066) gives a red of 1, not 255.
    auto color = [&](const std::string& prefix, Color c) {
        p.set(prefix + "Red", c.r)
            .set(prefix + "Green", c.g)
            .set(prefix + "Blue", c.b)
            .set(prefix + "Alpha", c.a);
    };
    p.set("emitterType", 0)
        .set("maxParticles", s.maxParticles)
        .set("duration", s.duration)
        .set("particleLifespan", s.lifespan)
        .set("particleLifespanVariance", s.lifespanVariance)
        .set("angle", s.angle)
        .set("angleVariance", s.angleVariance)
        .set("speed", s.speed)
        .set("speedVariance", s.speedVariance)
        .set("gravityx", s.gravityX)
        .set("gravityy", s.gravityY)
        .set("radialAcceleration", s.radialAccel)
        .set("radialAccelVariance", s.radialAccelVariance)
        .set("tangentialAcceleration", s.tangentialAccel)
        .set("tangentialAccelVariance", s.tangentialAccelVariance)
        .set("sourcePositionVariancex", s.sourceVarianceX)
        .set("sourcePositionVariancey", s.sourceVarianceY)
        .set("startParticleSize", s.startSize)
        .set("startParticleSizeVariance", s.startSizeVariance)
        .set("finishParticleSize", s.finishSize)
        .set("finishParticleSizeVariance", s.finishSizeVariance)
        .set("rotationStart", s.rotationStart)
        .set("rotationStartVariance", s.rotationStartVariance)
        .set("rotationEnd", s.rotationEnd)
        .set("rotationEndVariance", s.rotationEndVariance);
    color("startColor", s.startColor);
    color("startColorVariance", s.startColorVariance);
    color("finishColor", s.finishColor);
    color("finishColorVariance", s.finishColorVariance);
    p.set("blendFuncSource", 770)
        .set("blendFuncDestination", s.additive ? 1 : 771)
        .set("textureFileName", textureName);
    out.write(plistPath, p.xml());
}

Image particleGlow(int size) {
    Image img(size, size);
    cairo_t* cr = img.cr();
    double c = size / 2.0;
    // The outer radius is half the size, so alpha reaches 0 at the middle of each side and the
    // corners stay clear. For size 64, alpha is 0.8 at radius 11.2.
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this drops only the one from
    // creation.
    cairo_pattern_destroy(g);
    return img;
}

Image particleStar(int size) {
    Image img(size, size);
    cairo_t* cr = img.cr();
    double c = size / 2.0;
    // For size 64 the centre is at y 33.28 and the outer radius 30.4, so even a tip pointing
    // straight down would end at 63.68, inside the image.
    paint::star(cr, c, c * 1.04, c * 0.95, c * 0.42, 5);
    paint::fillStroke(cr, kWhite);
    return img;
}

}  // namespace assetgen
