// Particle definitions of any shape must load or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/animation/ParticleDefinition.h"
#include "engine/assets/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::Value v =
        engine::parsePlist(std::string(reinterpret_cast<const char*>(data), size), &error);
    engine::particleDefinitionFromValue(v, "/tmp/", &error);
    return 0;
}
