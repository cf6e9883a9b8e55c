#pragma once
// The runtime's registry of armature exports: registering an export once loads its atlases
// into the sprite-frame cache and makes its armatures buildable by name.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/animation/ArmatureData.h"

namespace engine {

class ArmatureDataManager {
public:
    // Reads the export found through the search paths. Registering the same export again
    // does nothing. A missing or malformed export prints one console line and registers
    // nothing; a later armature of the same name replaces an earlier one.
    bool addArmatureFileInfo(const std::string& path);
    bool isRegistered(const std::string& path) const { return registered_.count(path) != 0; }

    // Null when no registered export defines the armature.
    ArmatureDataPtr getArmatureData(const std::string& name) const;
    size_t armatureCount() const { return armatures_.size(); }

private:
    std::unordered_set<std::string> registered_;
    std::unordered_map<std::string, ArmatureDataPtr> armatures_;
};

}  // namespace engine
