/*
 * Turns keyframes into bone poses and poses into matrices, and finds movements and bones by name.
 * A pose is sampled by picking the two keyframes around a frame and mixing them field by field; it
 * can then be converted to a matrix relative to the parent bone.
 */
#include "engine/animation/ArmatureData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Affine BonePose::toParent() const {
    // Same convention as Node: translate * rotate (clockwise) * scale.
    double rad = -rotation * kPi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    Affine t;
    t.a = cs * scaleX;
    t.b = sn * scaleX;
    t.c = -sn * scaleY;
    t.d = cs * scaleY;
    t.tx = x;
    t.ty = y;
    return t;
}

BonePose BonePose::lerp(const BonePose& a, const BonePose& b, double t) {
    // Rotation is mixed as a plain number, so going from 0 to 720 makes two full turns.
    auto mix = [t](double p, double q) { return p + (q - p) * t; };
    return {mix(a.x, b.x),           mix(a.y, b.y),           mix(a.rotation, b.rotation),
            mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY), mix(a.opacity, b.opacity)};
}

BonePose MovementData::poseAt(size_t bone, double frame, const BonePose& setup) const {
    if (bone >= tracks.size() || tracks[bone].empty()) return setup;
    const auto& keys = tracks[bone];
    // These two checks also ensure that the search below finds a keyframe on both sides.
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    // First keyframe after `frame`; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](double f, const BoneKeyframe& k) { return f < k.frame; });
    auto prev = next - 1;
    double span = next->frame - prev->frame;
    // Keyframes at 10 and 20 give 0.5 at frame 15. Where several share a frame, the last of them
    // starts the segment, so the pose jumps there.
    double t = span > 0 ? (frame - prev->frame) / span : 1.0;
    return BonePose::lerp(prev->pose, next->pose, t);
}

const MovementData* ArmatureData::findMovement(const std::string& movement) const {
    // The result points into the movements vector and is valid only while this data lives
    // unchanged.
    for (auto& m : movements)
        if (m.name == movement) return &m;
    return nullptr;
}

int ArmatureData::findBone(const std::string& bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return int(i);
    return -1;
}

}  // namespace engine
