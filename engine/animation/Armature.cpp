/*
 * Poses a tree of bones from shared export data and draws the picture of each bone. Construction
 * finds the pictures and sets the setup pose; play() selects a movement, and a scheduled update
 * advances its time, recomputes the pose and reports events. Drawing reads only the stored poses
 * and matrices, so each change of time has to go through applyPose. A callback may restart, pause
 * or remove the armature, so the update checks after an event whether it may go on.
 */
#include "engine/animation/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Console.h"
#include "engine/core/ErrorGuard.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
const std::string kNoName;
constexpr const char* kUpdateKey = "engine.armature";
// A huge step over a very short loop must not spin for ever.
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

std::shared_ptr<Armature> Armature::create(const std::string& name) {
    ArmatureDataPtr data = runtime().armatures().getArmatureData(name);
    if (!data) log("armature not found: " + name);
    return std::make_shared<Armature>(std::move(data));
}

// The vectors are sized before applyPose writes to them. Without data they stay empty, and the
// lookups and draw() test data_ before indexing.
Armature::Armature(ArmatureDataPtr data) : data_(std::move(data)) {
    if (!data_) return;
    poses_.resize(data_->bones.size());
    boneToArmature_.resize(data_->bones.size());
    resolveDisplays();
    applyPose(0);
}

// A sprite frame of that name wins over a picture file in the export's folder. This runs only at
// construction, so atlases loaded later don't reach an existing armature. A display that isn't
// found keeps a null texture, which draw() skips.
void Armature::resolveDisplays() {
    SpriteFrameCache& frames = runtime().spriteFrames();
    displays_.resize(data_->bones.size());
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const std::string& display = data_->bones[i].display;
        if (display.empty()) continue;
        if (frames.hasFrame(display)) {
            SpriteFramePtr frame = frames.getSpriteFrame(display);
            displays_[i] = {frame->texture, frame->rect};
            continue;
        }
        std::string picture = data_->folder + display;
        TexturePtr texture;
        if (runtime().files().isFileExist(picture))
            texture = runtime().textures().addImage(picture);
        if (texture)
            displays_[i] = {texture, Rect(0, 0, texture->width(), texture->height())};
        else
            log("armature " + data_->name + ": display not found: " + display);
    }
}

const std::string& Armature::getArmatureName() const { return data_ ? data_->name : kNoName; }

bool Armature::hasMovement(const std::string& movement) const {
    return data_ && data_->findMovement(movement);
}

const std::string& Armature::getCurrentMovement() const {
    return movement_ ? movement_->name : kNoName;
}

double Armature::getCurrentFrame() const {
    if (!movement_) return 0;
    return playing_ ? time_ * data_->frameRate : movement_->durationFrames;
}

bool Armature::play(const std::string& movement) {
    const MovementData* m = data_ ? data_->findMovement(movement) : nullptr;
    if (!m) {
        log("armature " + (data_ ? data_->name : std::string("(empty)")) +
            ": movement not found: " + movement);
        return false;
    }
    movement_ = m;
    time_ = 0;
    playing_ = true;
    paused_ = false;
    // The Start event waits for the next advance(), so a callback set right after play() still
    // receives it.
    startPending_ = true;
    // Lets an advance() that is still running see that its callback called play(), even for the
    // same movement.
    ++generation_;
    applyPose(0);
    return true;
}

void Armature::onEnter() {
    // Scheduler entries run only while the node runs, on simulated time, and end with it.
    schedule([this](double dt) { advance(dt); }, kUpdateKey);
}

bool Armature::emit(MovementEventType type, unsigned generation) {
    if (callback_) {
        MovementEventCallback callback = callback_;  // may be replaced from inside
        std::string name = movement_->name;
        guarded([&] { callback(*this, type, name); });
    }
    return generation == generation_ && playing_ && !paused_ && isRunning();
}

void Armature::advance(double dt) {
    if (!movement_ || !playing_ || paused_) return;
    // The callback may drop the last owner of this armature; stay alive until we return.
    std::shared_ptr<Node> keepAlive = weak_from_this().lock();
    unsigned generation = generation_;
    if (startPending_) {
        startPending_ = false;
        if (!emit(MovementEventType::Start, generation)) return;
    }
    const double rate = data_->frameRate;
    const double length = movement_->durationFrames / rate;
    time_ += dt;
    // A loop of zero length takes this branch too, since subtracting 0 would never bring the time
    // below the end. It completes once, like a movement that doesn't loop.
    if (!movement_->loop || length <= 0) {
        if (time_ < length - kTimeEpsilon) {
            applyPose(time_ * rate);
            return;
        }
        time_ = length;
        // Cleared before the event, so the callback sees a finished movement and its own play()
        // isn't undone afterwards.
        playing_ = false;
        applyPose(movement_->durationFrames);
        emit(MovementEventType::Complete, generation);
        return;
    }
    // One step may end several loops: with a length of 0.5 s and a time of 1.2 s, events come at
    // 0.7 and 0.2 s, and the pose ends at 0.2 s.
    for (int loops = 0; time_ >= length - kTimeEpsilon; ++loops) {
        if (loops == kMaxLoopsPerStep) {
            // Drops the remaining whole loops without reporting them and keeps only the position
            // inside the loop.
            time_ = std::fmod(time_, length);
            break;
        }
        // The loop is also entered a hair before the end, where the difference would be slightly
        // negative.
        time_ = std::max(0.0, time_ - length);  // the overshoot belongs to the next loop
        applyPose(time_ * rate);
        if (!emit(MovementEventType::LoopComplete, generation)) return;
    }
    applyPose(time_ * rate);
}

void Armature::applyPose(double frame) {
    // A bone's matrix multiplies its parent's, so the parent's must already belong to this frame.
    for (size_t i : data_->parentsFirst) {
        const BoneData& bone = data_->bones[i];
        poses_[i] = movement_ ? movement_->poseAt(i, frame, bone.setup) : bone.setup;
        Affine local = poses_[i].toParent();
        boneToArmature_[i] =
            bone.parent >= 0 ? boneToArmature_[size_t(bone.parent)] * local : local;
    }
}

const BonePose* Armature::getBonePose(const std::string& bone) const {
    int i = data_ ? data_->findBone(bone) : -1;
    // Points into poses_, which keeps its size after construction, so the caller sees later poses
    // through the same pointer.
    return i < 0 ? nullptr : &poses_[size_t(i)];
}

Affine Armature::getBoneToArmatureTransform(const std::string& bone) const {
    int i = data_ ? data_->findBone(bone) : -1;
    return i < 0 ? Affine::identity() : boneToArmature_[size_t(i)];
}

void Armature::draw(Renderer& renderer, const Affine& world, double opacity) {
    if (!data_ || opacity <= 0) return;
    for (size_t i : data_->drawOrder) {
        const Display& d = displays_[i];
        if (!d.texture || d.rect.size.width <= 0 || d.rect.size.height <= 0) continue;
        // Only the bone's own opacity counts, not its parents': node opacity 0.5 and bone opacity
        // 102 give 0.2.
        double alpha = opacity * poses_[i].opacity / 255.0;
        if (alpha <= 0) continue;
        const Vec2& anchor = data_->bones[i].anchor;
        Affine toAnchor;
        // Puts the anchor on the bone's origin: a picture 100 wide with anchor 0.5 moves by -50.
        toAnchor.tx = -anchor.x * d.rect.size.width;
        toAnchor.ty = -anchor.y * d.rect.size.height;
        renderer.drawTexture(*d.texture, d.rect, d.rect.size, world * boneToArmature_[i] * toAnchor,
                             getColor(), alpha);
    }
}

}  // namespace engine
