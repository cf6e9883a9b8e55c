/*
 * Serves definitions from a map keyed by the path as passed, so two spellings of one file are read
 * separately.
 */
#include "engine/animation/ParticleDefinitionCache.h"

namespace engine {

std::optional<ParticleDefinition> ParticleDefinitionCache::get(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    auto definition = readParticleDefinition(path);
    if (definition) cache_.emplace(path, *definition);
    return definition;
}

}  // namespace engine
