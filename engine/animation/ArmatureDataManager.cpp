/*
 * Loads an armature export once per path and keeps its armatures by name. The text is parsed
 * completely before the atlases or the registry are touched, so a failed parse changes neither.
 */
#include "engine/animation/ArmatureDataManager.h"

#include "engine/animation/ArmatureExportReader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
std::string folderOf(const std::string& path) {
    // Keeps the slash, so names can be appended directly: "a/b.json" gives "a/", and "b.json"
    // gives an empty folder.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    if (isRegistered(path)) return true;
    FileUtils& files = runtime().files();
    std::string full = files.fullPathForFilename(path);
    std::string text;
    if (full.empty() || !files.readFile(full, text)) {
        log("armature export not found: " + path);
        return false;
    }
    std::string folder = folderOf(full);
    std::string error;
    auto parsed = parseArmatureExport(text, folder, &error);
    if (!parsed) {
        log("cannot read armature export " + path + ": " + error);
        return false;
    }
    // Displays name atlas frames, so the atlases come first.
    for (auto& atlas : parsed->atlases)
        runtime().spriteFrames().addSpriteFramesWithFile(folder + atlas);
    // Armatures already built keep the data they share, even when its name is replaced here.
    for (auto& armature : parsed->armatures) armatures_[armature->name] = armature;
    // Reached only on success, so a failed path can be tried again.
    registered_.insert(path);
    return true;
}

ArmatureDataPtr ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

}  // namespace engine
