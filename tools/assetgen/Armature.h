/*
 * Describes skeletal animation as plain data: bones with their resting values, and movements that
 * hold keys for each bone. Keys are built by chaining setters on key(), collected through
 * Movement::track(), and the finished armatures go to writeArmatureExport.
 */
#pragma once
// Skeletal armature exports (".ExportJson", format "armature-export-1").
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Output.h"

namespace assetgen {

struct Bone {
    std::string name;
    std::string parent;   // "" = the armature's origin
    std::string display;  // sprite-frame name, "" = a pure transform bone
    int z = 0;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    int opacity = 255;
    double anchorX = 0.5, anchorY = 0.5;
};

struct Key {
    int frame = 0;
    // An empty channel is left out of the export, which differs from a channel set to 0.
    std::optional<double> x, y, rotation, scaleX, scaleY, opacity;

    // The setters return the key itself, so calls chain: key(12).at(3, 4).rot(90). Copy the result
    // within the same expression, since key() returns a temporary.
    Key& at(double px, double py) {
        x = px;
        y = py;
        return *this;
    }
    Key& rot(double r) {
        rotation = r;
        return *this;
    }
    Key& scale(double s) {
        scaleX = s;
        scaleY = s;
        return *this;
    }
    Key& scale(double sx, double sy) {
        scaleX = sx;
        scaleY = sy;
        return *this;
    }
    Key& alpha(double a) {
        opacity = a;
        return *this;
    }
};
inline Key key(int frame) {
    Key k;
    k.frame = frame;
    return k;
}

struct Movement {
    std::string name;
    int duration = 24;
    bool loop = true;
    // A list rather than a map, so tracks are exported in the order they were first asked for.
    std::vector<std::pair<std::string, std::vector<Key>>> bones;

    std::vector<Key>& track(const std::string& bone);
};

struct Armature {
    std::string name;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

void writeArmatureExport(Output& out, const std::string& path, int frameRate,
                         const std::vector<std::string>& atlases,
                         const std::vector<Armature>& armatures);

}  // namespace assetgen
