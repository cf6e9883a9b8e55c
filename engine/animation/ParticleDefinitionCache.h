#pragma once
// Particle definitions read once per run: a burst that recurs (every match of the pair game)
// builds from the parsed definition instead of reading and parsing its file again.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/animation/ParticleDefinition.h"

namespace engine {

class ParticleDefinitionCache {
public:
    // The definition of the file found through the search paths; a missing or malformed file
    // prints its line each time it is asked for and is not kept.
    std::optional<ParticleDefinition> get(const std::string& path);
    size_t count() const { return cache_.size(); }

private:
    std::unordered_map<std::string, ParticleDefinition> cache_;
};

}  // namespace engine
