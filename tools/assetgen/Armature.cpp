/*
 * Turns armatures built in memory into one JSON document and hands it to the output as text. The
 * nesting follows the structs: armatures hold bones and movements, and a movement holds a list of
 * keys for each bone name. Objects keep the order in which their fields are added, so the order of
 * the statements here is the order in the file.
 */
#include "Armature.h"

#include <nlohmann/json.hpp>

namespace assetgen {

// Finds the bone's keys or appends an empty list, so repeated calls for one bone extend the same
// track. The reference points into `bones`: adding another bone can move the lists and leave it
// dangling.
std::vector<Key>& Movement::track(const std::string& bone) {
    for (auto& [name, keys] : bones)
        if (name == bone) return keys;
    bones.emplace_back(bone, std::vector<Key>{});
    return bones.back().second;
}

void writeArmatureExport(Output& out, const std::string& path, int frameRate,
                         const std::vector<std::string>& atlases,
                         const std::vector<Armature>& armatures) {
    using nlohmann::ordered_json;
    ordered_json doc;
    doc["format"] = "armature-export-1";
    doc["frameRate"] = frameRate;
    doc["atlases"] = atlases;
    // Made an array explicitly, because a default json value with nothing added would be written
    // as null rather than [].
    ordered_json arms = ordered_json::array();
    for (const Armature& a : armatures) {
        ordered_json ja;
        ja["name"] = a.name;
        ordered_json bones = ordered_json::array();
        for (const Bone& b : a.bones) {
            bones.push_back({{"name", b.name},
                             {"parent", b.parent},
                             {"display", b.display},
                             {"z", b.z},
                             {"x", b.x},
                             {"y", b.y},
                             {"rotation", b.rotation},
                             {"scaleX", b.scaleX},
                             {"scaleY", b.scaleY},
                             {"opacity", b.opacity},
                             {"anchorX", b.anchorX},
                             {"anchorY", b.anchorY}});
        }
        ja["bones"] = bones;
        ordered_json moves = ordered_json::array();
        for (const Movement& m : a.movements) {
            ordered_json jm;
            jm["name"] = m.name;
            jm["duration"] = m.duration;
            jm["loop"] = m.loop;
            // An explicit object for the same reason: a movement without tracks gives {}.
            ordered_json tracks = ordered_json::object();
            for (const auto& [bone, keys] : m.bones) {
                ordered_json jk = ordered_json::array();
                for (const Key& k : keys) {
                    ordered_json o;
                    o["frame"] = k.frame;
                    // Only channels that were set are written: key(6).rot(10) gives a frame and a
                    // rotation, and no x, y, scale or opacity.
                    if (k.x) o["x"] = *k.x;
                    if (k.y) o["y"] = *k.y;
                    if (k.rotation) o["rotation"] = *k.rotation;
                    if (k.scaleX) o["scaleX"] = *k.scaleX;
                    if (k.scaleY) o["scaleY"] = *k.scaleY;
                    if (k.opacity) o["opacity"] = *k.opacity;
                    jk.push_back(o);
                }
                // Tracks are keyed by name, so a second entry for the same bone would replace the
                // first; track() keeps names unique.
                tracks[bone] = jk;
            }
            jm["bones"] = tracks;
            moves.push_back(jm);
        }
        ja["movements"] = moves;
        arms.push_back(ja);
    }
    doc["armatures"] = arms;
    out.write(path, doc.dump(1) + "\n");
}

}  // namespace assetgen
