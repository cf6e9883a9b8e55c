/*
 * Keeps sprite frames in one map by name, and for each loaded atlas the list of names it brought
 * in, so that an atlas can be dropped as a whole. Loading reads the plist, gets the texture from
 * the runtime's texture cache and makes one shared frame per entry read. Each frame holds its
 * texture by shared pointer, so the texture lives as long as a frame uses it. A frame added under
 * a name already present replaces the earlier one.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/AtlasFrames.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Keeps the slash: "ui/a.plist" gives "ui/", while a bare "a.plist" gives "".
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& texturePath) {
    // Only the plist name counts here: for a loaded atlas, another texturePath changes nothing.
    if (byAtlas_.count(plist)) return true;
    Value doc = readPlistFile(plist);
    if (doc.isNull()) return false;
    if (!doc["frames"].isMap()) {
        log("not a sprite atlas: " + plist);
        return false;
    }
    std::string texName = texturePath;
    if (texName.empty()) {
        texName = doc["metadata"]["textureFileName"].asString();
        if (texName.empty()) texName = doc["metadata"]["realTextureFileName"].asString();
        if (!texName.empty()) texName = folderOf(plist) + texName;
    }
    // The name is still empty when neither the caller nor the plist gave one; addImage then
    // returns null and the atlas is not added.
    TexturePtr texture = runtime().textures().addImage(texName);
    if (!texture) return false;
    std::vector<std::string> bad;
    std::vector<std::string> names;
    for (AtlasFrame& read :
         readAtlasFrames(doc["frames"], texture->width(), texture->height(), bad)) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->name = read.name;
        frame->texture = texture;
        frame->rect = read.rect;
        frame->offset = read.offset;
        frame->originalSize = read.originalSize;
        frames_[read.name] = frame;
        names.push_back(read.name);
    }
    for (const std::string& name : bad) log("bad frame " + name + " in " + plist);
    // Recorded last, so an atlas whose plist or texture failed does not count as loaded and can be
    // tried again.
    byAtlas_[plist] = std::move(names);
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = byAtlas_.find(plist);
    if (it == byAtlas_.end()) return;
    for (auto& name : it->second) frames_.erase(name);
    byAtlas_.erase(it);
}

void SpriteFrameCache::addSpriteFrame(const std::string& name, SpriteFramePtr frame) {
    // Writes into the shared frame itself, so its other holders see the name too.
    if (frame && frame->name.empty()) frame->name = name;
    frames_[name] = std::move(frame);
}

SpriteFramePtr SpriteFrameCache::getSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    byAtlas_.clear();
}

}  // namespace engine
