/*
 * Parses the JSON text of an armature export into checked data that can be posed without further
 * validation. Small typed readers fetch one field each and throw when its type is wrong; the
 * larger ones build bones, then link them, then read movements, which refer to bones by name. Any
 * error ends the whole parse, and the public function turns it into a message and an empty result.
 * The context string handed down says where in the document the error lies.
 */
#include "engine/animation/ArmatureExportReader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {

using nlohmann::json;

// Thrown inside the reader only; becomes the one-line reason.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An explicit null counts as absent, so both lead to the caller's fallback.
const json* field(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

double number(const json& obj, const char* key, double fallback, const std::string& where) {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) throw FormatError(where + ": \"" + key + "\" is not a number");
    double d = v->get<double>();
    if (!std::isfinite(d)) throw FormatError(where + ": \"" + key + "\" is not finite");
    return d;
}

double requiredNumber(const json& obj, const char* key, const std::string& where) {
    if (!field(obj, key)) throw FormatError(where + ": \"" + key + "\" missing");
    // The 0 is never used, since the field is known to exist here.
    return number(obj, key, 0, where);
}

std::string text(const json& obj, const char* key, const std::string& where) {
    const json* v = field(obj, key);
    if (!v) return "";
    if (!v->is_string()) throw FormatError(where + ": \"" + key + "\" is not a string");
    return v->get<std::string>();
}

std::string requiredName(const json& obj, const std::string& where) {
    // A missing name and an empty one both arrive as an empty string and are refused alike.
    std::string name = text(obj, "name", where);
    if (name.empty()) throw FormatError(where + ": \"name\" missing");
    return name;
}

bool flag(const json& obj, const char* key, bool fallback, const std::string& where) {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw FormatError(where + ": \"" + key + "\" is not true or false");
    return v->get<bool>();
}

const json& list(const json& obj, const char* key, const std::string& where) {
    // Static because the function returns a reference, which must outlive the call.
    static const json kEmpty = json::array();
    const json* v = field(obj, key);
    if (!v) return kEmpty;
    if (!v->is_array()) throw FormatError(where + ": \"" + key + "\" is not a list");
    return *v;
}

const json& object(const json& v, const std::string& where) {
    if (!v.is_object()) throw FormatError(where + " is not an object");
    return v;
}

// Fields absent from `obj` keep the values of `base`.
BonePose readPose(const json& obj, const BonePose& base, const std::string& where) {
    BonePose p;
    p.x = number(obj, "x", base.x, where);
    p.y = number(obj, "y", base.y, where);
    p.rotation = number(obj, "rotation", base.rotation, where);
    p.scaleX = number(obj, "scaleX", base.scaleX, where);
    p.scaleY = number(obj, "scaleY", base.scaleY, where);
    // Out-of-range opacity is limited rather than refused: 300 becomes 255.
    p.opacity = std::clamp(number(obj, "opacity", base.opacity, where), 0.0, 255.0);
    return p;
}

BoneData readBone(const json& j, const std::string& armature) {
    std::string where = "armature \"" + armature + "\" bone";
    object(j, where);
    BoneData b;
    b.name = requiredName(j, where);
    where += " \"" + b.name + "\"";
    b.display = text(j, "display", where);
    // Converting a double that doesn't fit into int is undefined, so the value is limited first;
    // fractions are cut off.
    b.z = int(std::clamp(number(j, "z", 0, where), -1e9, 1e9));
    b.setup = readPose(j, BonePose{}, where);
    b.anchor = {number(j, "anchorX", 0.5, where), number(j, "anchorY", 0.5, where)};
    return b;
}

// Resolves parent names, refusing unknown parents and cycles, and fills the two orders.
void linkBones(ArmatureData& a, const std::vector<std::string>& parentNames) {
    // Names must be unique because parents and tracks refer to bones by name.
    std::unordered_map<std::string, int> index;
    for (size_t i = 0; i < a.bones.size(); ++i)
        if (!index.emplace(a.bones[i].name, int(i)).second)
            throw FormatError("armature \"" + a.name + "\": bone \"" + a.bones[i].name +
                              "\" defined twice");
    // Runs once all names are indexed, so a bone may be listed before its parent.
    for (size_t i = 0; i < a.bones.size(); ++i) {
        if (parentNames[i].empty()) continue;
        auto it = index.find(parentNames[i]);
        if (it == index.end())
            throw FormatError("armature \"" + a.name + "\": bone \"" + a.bones[i].name +
                              "\" has unknown parent \"" + parentNames[i] + "\"");
        a.bones[i].parent = it->second;
    }
    std::vector<size_t> depth(a.bones.size(), 0);
    for (size_t i = 0; i < a.bones.size(); ++i) {
        for (int p = a.bones[i].parent; p >= 0; p = a.bones[size_t(p)].parent) {
            // Without a cycle, a chain among n bones has at most n - 1 steps. Two bones that are
            // each other's parent reach 3 and are refused; without this check the walk would never
            // end.
            if (++depth[i] > a.bones.size())
                throw FormatError("armature \"" + a.name + "\": bone \"" + a.bones[i].name +
                                  "\" is its own ancestor");
        }
    }
    a.parentsFirst.resize(a.bones.size());
    a.drawOrder.resize(a.bones.size());
    for (size_t i = 0; i < a.bones.size(); ++i) a.parentsFirst[i] = a.drawOrder[i] = i;
    // A parent is always one level less deep than its child, so sorting by depth puts it first.
    std::stable_sort(a.parentsFirst.begin(), a.parentsFirst.end(),
                     [&](size_t l, size_t r) { return depth[l] < depth[r]; });
    // Bones with equal z keep their list order, so the later one is drawn on top.
    std::stable_sort(a.drawOrder.begin(), a.drawOrder.end(),
                     [&](size_t l, size_t r) { return a.bones[l].z < a.bones[r].z; });
}

// Needs the complete bone list, as it finds tracks by bone name and fills omitted fields from the
// setup pose.
MovementData readMovement(const json& j, const ArmatureData& a) {
    std::string where = "armature \"" + a.name + "\" movement";
    object(j, where);
    MovementData m;
    m.name = requiredName(j, where);
    where += " \"" + m.name + "\"";
    m.durationFrames = requiredNumber(j, "duration", where);
    if (m.durationFrames < 0) throw FormatError(where + ": negative duration");
    m.loop = flag(j, "loop", false, where);
    // Done before the early return, so that a movement without keyframes still has one empty track
    // per bone.
    m.tracks.resize(a.bones.size());
    const json* tracks = field(j, "bones");
    if (!tracks) return m;
    object(*tracks, where + " \"bones\"");
    for (auto& [boneName, keys] : tracks->items()) {
        int bone = a.findBone(boneName);
        if (bone < 0) throw FormatError(where + ": unknown bone \"" + boneName + "\"");
        std::string keyWhere = where + " bone \"" + boneName + "\"";
        if (!keys.is_array()) throw FormatError(keyWhere + " keyframes are not a list");
        auto& track = m.tracks[size_t(bone)];
        for (auto& k : keys) {
            object(k, keyWhere + " keyframe");
            BoneKeyframe key;
            key.frame = requiredNumber(k, "frame", keyWhere + " keyframe");
            // The base is the setup pose, not the previous keyframe: with setup x = 10, a key that
            // omits x after one with x = 50 goes back to 10.
            key.pose = readPose(k, a.bones[size_t(bone)].setup, keyWhere + " keyframe");
            track.push_back(key);
        }
        // The file may list keyframes in any order, but poseAt() searches them by frame. Equal
        // frames keep their file order, so the later one holds from that frame on.
        std::stable_sort(track.begin(), track.end(),
                         [](const auto& l, const auto& r) { return l.frame < r.frame; });
    }
    return m;
}

std::shared_ptr<ArmatureData> readArmature(const json& j, double frameRate,
                                           const std::string& folder) {
    object(j, "armature");
    auto a = std::make_shared<ArmatureData>();
    a->name = requiredName(j, "armature");
    a->frameRate = frameRate;
    a->folder = folder;
    std::string where = "armature \"" + a->name + "\"";
    std::vector<std::string> parentNames;
    for (auto& b : list(j, "bones", where)) {
        a->bones.push_back(readBone(b, a->name));
        // Kept by name, at the same index as the bone, until linkBones() can resolve it.
        parentNames.push_back(text(b, "parent", where + " bone \"" + a->bones.back().name + "\""));
    }
    linkBones(*a, parentNames);
    for (auto& m : list(j, "movements", where)) {
        MovementData movement = readMovement(m, *a);
        if (a->findMovement(movement.name))
            throw FormatError(where + ": movement \"" + movement.name + "\" defined twice");
        a->movements.push_back(std::move(movement));
    }
    return a;
}

ArmatureExport readExport(const json& root, const std::string& folder) {
    object(root, "the document");
    std::string format = text(root, "format", "the document");
    // A missing format is accepted; one that is given must match exactly.
    if (field(root, "format") && format != kArmatureExportFormat)
        throw FormatError("unknown format \"" + format + "\"");
    double frameRate = number(root, "frameRate", 24, "the document");
    // The frame rate is a divisor when durations are turned into seconds: 12 frames at 24 last 0.5
    // s.
    if (frameRate <= 0) throw FormatError("\"frameRate\" must be above 0");
    ArmatureExport out;
    for (auto& atlas : list(root, "atlases", "the document")) {
        if (!atlas.is_string()) throw FormatError("an atlas is not a file name");
        out.atlases.push_back(atlas.get<std::string>());
    }
    // list() would take a missing field for an empty list, so its presence is checked first. An
    // empty list is accepted.
    if (!field(root, "armatures")) throw FormatError("\"armatures\" missing");
    for (auto& a : list(root, "armatures", "the document")) {
        auto armature = readArmature(a, frameRate, folder);
        for (auto& other : out.armatures)
            if (other->name == armature->name)
                throw FormatError("armature \"" + armature->name + "\" defined twice");
        out.armatures.push_back(std::move(armature));
    }
    return out;
}

}  // namespace

// Returns either the whole export or nothing. The error text is written only on failure, and the
// pointer may be null.
std::optional<ArmatureExport> parseArmatureExport(const std::string& text,
                                                  const std::string& folder, std::string* error) {
    try {
        return readExport(json::parse(text), folder);
    } catch (const json::exception& e) {
        if (error) *error = e.what();
    } catch (const FormatError& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

}  // namespace engine
