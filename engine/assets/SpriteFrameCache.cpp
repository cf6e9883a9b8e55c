#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/core/Console.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& texturePath) {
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
    TexturePtr texture = runtime().textures().addImage(texName);
    if (!texture) return false;
    std::vector<std::string> names;
    for (const auto& [name, f] : doc["frames"].asMap()) {
        double x, y, w, h;
        std::string rect = f["frame"].asString(f["textureRect"].asString());
        if (!parsePlistRect(rect, x, y, w, h) || w < 0 || h < 0 || x + w > texture->width() + 0.5 ||
            y + h > texture->height() + 0.5 || x < 0 || y < 0) {
            log("bad frame " + name + " in " + plist);
            continue;
        }
        auto frame = std::make_shared<SpriteFrame>();
        frame->name = name;
        frame->texture = texture;
        frame->rect = Rect(x, y, w, h);
        double ox = 0, oy = 0, sw = w, sh = h;
        parsePlistPoint(f["offset"].asString(f["spriteOffset"].asString()), ox, oy);
        parsePlistPoint(f["sourceSize"].asString(f["spriteSourceSize"].asString()), sw, sh);
        frame->offset = Vec2(ox, oy);
        frame->originalSize = Size(sw, sh);
        frames_[name] = frame;
        names.push_back(name);
    }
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
