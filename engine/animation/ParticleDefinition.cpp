/*
 * Turns a property-list dictionary into a ParticleDefinition, or into a single reason for refusing
 * it. The helpers fetch one value each and throw FormatError at the first that does not fit;
 * particleDefinitionFromValue catches it, so callers see an empty optional rather than an
 * exception. readParticleDefinition puts file loading, the texture folder and the console line
 * around that.
 */
#include "engine/animation/ParticleDefinition.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// A type of its own lets the catch below take format faults alone; any other runtime error passes
// through.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Numbers may be written as <real>, <integer> or a numeric <string>.
double number(const Value& dict, const std::string& key, std::optional<double> fallback) {
    const Value& v = dict[key];
    if (v.isNull()) {
        // No fallback marks the key as required.
        if (!fallback) throw FormatError("\"" + key + "\" missing");
        return *fallback;
    }
    double d = 0;
    if (v.isNumber()) {
        d = v.asDouble();
    } else if (v.isString()) {
        std::string s = v.asString();
        char* end = nullptr;
        d = std::strtod(s.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12px" leaves `end` on the "p" and
        // is refused. An empty string leaves `end` on the terminator and needs its own test.
        if (s.empty() || *end != '\0') throw FormatError("\"" + key + "\" is not a number");
    } else {
        throw FormatError("\"" + key + "\" is not a number");
    }
    // strtod accepts "nan" and "inf" and turns "1e999" into infinity. NaN would slip through range
    // checks such as the one on maxParticles, since its comparisons are false.
    if (!std::isfinite(d)) throw FormatError("\"" + key + "\" is not finite");
    return d;
}

double optional(const Value& dict, const std::string& key, double fallback = 0) {
    return number(dict, key, fallback);
}

// The fallback serves all four channels: 1 makes an absent colour opaque white, 0 makes an absent
// variance none.
ParticleColor color(const Value& dict, const std::string& prefix, double fallback) {
    return {optional(dict, prefix + "Red", fallback), optional(dict, prefix + "Green", fallback),
            optional(dict, prefix + "Blue", fallback), optional(dict, prefix + "Alpha", fallback)};
}

ParticleDefinition read(const Value& d, const std::string& folder) {
    if (!d.isMap()) throw FormatError("not a dictionary");
    if (optional(d, "emitterType") != 0) throw FormatError("only gravity emitters (emitterType 0)");
    ParticleDefinition p;
    double maxParticles = number(d, "maxParticles", std::nullopt);
    // Checked while still a double, because casting a value outside int's range is undefined. The
    // cast then drops the fraction: 2.7 gives 2, while 0.5 is refused here.
    if (maxParticles < 1 || maxParticles > 100000)
        throw FormatError("\"maxParticles\" out of range");
    p.maxParticles = int(maxParticles);
    p.duration = number(d, "duration", std::nullopt);
    // Any negative duration means endless; 0 stays as it is and means one burst.
    if (p.duration < 0) p.duration = -1;
    p.lifespan = number(d, "particleLifespan", std::nullopt);
    if (p.lifespan <= 0) throw FormatError("\"particleLifespan\" must be above 0");
    p.lifespanVariance = optional(d, "particleLifespanVariance");
    p.angle = optional(d, "angle");
    p.angleVariance = optional(d, "angleVariance");
    p.speed = optional(d, "speed");
    p.speedVariance = optional(d, "speedVariance");
    p.gravity = {optional(d, "gravityx"), optional(d, "gravityy")};
    p.radialAcceleration = optional(d, "radialAcceleration");
    p.radialAccelVariance = optional(d, "radialAccelVariance");
    p.tangentialAcceleration = optional(d, "tangentialAcceleration");
    p.tangentialAccelVariance = optional(d, "tangentialAccelVariance");
    p.sourcePositionVariance = {optional(d, "sourcePositionVariancex"),
                                optional(d, "sourcePositionVariancey")};
    p.startSize = optional(d, "startParticleSize");
    p.startSizeVariance = optional(d, "startParticleSizeVariance");
    // Not clamped, so a negative finish size reaches emitOne, which reads it as "keep the start
    // size".
    p.finishSize = optional(d, "finishParticleSize");
    p.finishSizeVariance = optional(d, "finishParticleSizeVariance");
    p.rotationStart = optional(d, "rotationStart");
    p.rotationStartVariance = optional(d, "rotationStartVariance");
    p.rotationEnd = optional(d, "rotationEnd");
    p.rotationEndVariance = optional(d, "rotationEndVariance");
    p.startColor = color(d, "startColor", 1);
    p.startColorVariance = color(d, "startColorVariance", 0);
    p.finishColor = color(d, "finishColor", 1);
    p.finishColorVariance = color(d, "finishColorVariance", 0);
    // GL_ONE as the destination factor adds the particle onto what lies beneath.
    p.additive = optional(d, "blendFuncDestination", 771) == 1;
    const Value& texture = d["textureFileName"];
    if (!texture.isNull() && !texture.isString())
        throw FormatError("\"textureFileName\" is not a file name");
    // An empty name leaves texturePath empty instead of pointing at the bare folder.
    if (!texture.asString().empty()) p.texturePath = folder + texture.asString();
    return p;
}

// Keeps the slash so that a file name can be appended directly: "fx/star.plist" gives "fx/",
// "star.plist" gives "".
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

std::optional<ParticleDefinition> particleDefinitionFromValue(const Value& plist,
                                                              const std::string& folder,
                                                              std::string* error) {
    try {
        return read(plist, folder);
    } catch (const FormatError& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::optional<ParticleDefinition> readParticleDefinition(const std::string& path) {
    Value plist = readPlistFile(path);  // prints its own line when missing or not XML
    if (plist.isNull()) return std::nullopt;
    std::string error;
    // The folder comes from the resolved path, so the texture is sought beside the list in
    // whichever search path held it.
    auto definition = particleDefinitionFromValue(
        plist, folderOf(runtime().files().fullPathForFilename(path)), &error);
    if (!definition) log("cannot read particle definition " + path + ": " + error);
    return definition;
}

}  // namespace engine
