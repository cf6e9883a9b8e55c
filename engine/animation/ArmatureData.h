#pragma once
// What an armature export describes, once read: bones with their setup pose and the
// movements that move them. Immutable after loading; armature nodes share it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// A bone's transform relative to its parent bone, and its own opacity.
struct BonePose {
    double x = 0, y = 0;
    double rotation = 0;  // degrees, clockwise
    double scaleX = 1, scaleY = 1;
    double opacity = 255;

    // Maps the bone's space into its parent bone's space.
    Affine toParent() const;
    static BonePose lerp(const BonePose& a, const BonePose& b, double t);
};

struct BoneKeyframe {
    double frame = 0;
    BonePose pose;  // absolute values; fields missing in the file hold the setup values
};

struct BoneData {
    std::string name;
    int parent = -1;      // index into ArmatureData::bones, -1: the armature's origin
    std::string display;  // sprite-frame name or picture file; empty: nothing drawn
    int z = 0;
    BonePose setup;
    Vec2 anchor{0.5, 0.5};  // of the display, as a fraction of its size
};

struct MovementData {
    std::string name;
    double durationFrames = 0;
    bool loop = false;
    // One track per bone (same index as ArmatureData::bones), sorted by frame; an empty
    // track keeps the setup pose.
    std::vector<std::vector<BoneKeyframe>> tracks;

    // The pose of bone `bone` at `frame`, tweened linearly between keyframes and held
    // before the first and after the last.
    BonePose poseAt(size_t bone, double frame, const BonePose& setup) const;
};

struct ArmatureData {
    std::string name;
    double frameRate = 24;
    std::string folder;  // the export's folder, ending in "/", for picture displays
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
    std::vector<size_t> parentsFirst;  // bone indices, each after its parent
    std::vector<size_t> drawOrder;     // bone indices by z, then list order

    const MovementData* findMovement(const std::string& movement) const;
    int findBone(const std::string& bone) const;
};

using ArmatureDataPtr = std::shared_ptr<const ArmatureData>;

}  // namespace engine
