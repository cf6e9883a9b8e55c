#include "engine/platform/ResourceRoot.h"

#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::vector<std::string> resourceRootCandidates(const std::string& programDir,
                                                const std::string& dataName) {
    const fs::path dir = programDir.empty() ? fs::path(".") : fs::path(programDir);
    return {(dir / "res").lexically_normal().string(),
            (dir / ".." / "share" / dataName / "res").lexically_normal().string()};
}

std::string firstExistingFolder(const std::vector<std::string>& candidates) {
    for (const auto& c : candidates) {
        std::error_code ec;
        if (fs::is_directory(c, ec)) return c;
    }
    return {};
}

}  // namespace engine
