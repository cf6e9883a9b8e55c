#pragma once
// Reads the JSON of an armature export (docs/formats.md) into armature data. The reader
// only parses and checks; loading atlases and registering names is the manager's job.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ArmatureData.h"

namespace engine {

struct ArmatureExport {
    std::vector<std::string> atlases;  // as written: relative to the export's folder
    std::vector<std::shared_ptr<ArmatureData>> armatures;
};

inline constexpr const char* kArmatureExportFormat = "armature-export-1";

// `folder` (ending in "/") is stored in each armature for its picture displays. A malformed
// document yields nothing and a one-line reason in `error`.
std::optional<ArmatureExport> parseArmatureExport(const std::string& json,
                                                  const std::string& folder, std::string* error);

}  // namespace engine
