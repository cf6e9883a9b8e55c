#pragma once
// A skeletal armature built by name from a registered export (ArmatureDataManager). It plays
// one movement at a time on simulated time while it runs and reports movement events.
// Its origin is its position (content size 0); bones draw through the renderer in z order,
// under the node's transform, opacity and tint.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ArmatureData.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class MovementEventType {
    Start,         // a movement began playing (reported at its first update)
    Complete,      // a non-looping movement reached its end and holds its last pose
    LoopComplete,  // one loop of a looping movement ended; the next has begun
};

class Armature final : public Node {
public:
    using MovementEventCallback =
        std::function<void(Armature&, MovementEventType, const std::string& movementName)>;

    // An unknown name prints one console line and yields an empty armature.
    static std::shared_ptr<Armature> create(const std::string& name);
    explicit Armature(ArmatureDataPtr data);

    const std::string& getArmatureName() const;
    bool hasData() const { return data_ != nullptr; }
    bool hasMovement(const std::string& movement) const;

    // Plays the movement from its start, also when paused or already playing it. An unknown
    // movement prints one console line and changes nothing.
    bool play(const std::string& movement);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // A movement is under way (paused or not); false once a non-looping one has completed.
    bool isPlaying() const { return playing_; }
    const std::string& getCurrentMovement() const;
    // Frames into the current loop (the full duration once complete).
    double getCurrentFrame() const;

    // Runs through the engine's error guard; the armature may be removed, even released by
    // its parent, inside the callback.
    void setMovementEventCallback(MovementEventCallback callback) {
        callback_ = std::move(callback);
    }

    // The current pose of a bone (null for an unknown bone) and its transform into the
    // armature's space, parents applied.
    const BonePose* getBonePose(const std::string& bone) const;
    Affine getBoneToArmatureTransform(const std::string& bone) const;

    void onEnter() override;
    void draw(Renderer& renderer, const Affine& world, double opacity) override;

private:
    struct Display {
        TexturePtr texture;
        Rect rect;  // texture window, pixels, origin top-left
    };

    void resolveDisplays();
    void advance(double dt);
    void applyPose(double frame);
    // False once a callback has stopped, paused, replaced or removed the movement.
    bool emit(MovementEventType type, unsigned generation);

    ArmatureDataPtr data_;
    std::vector<Display> displays_;
    std::vector<BonePose> poses_;
    std::vector<Affine> boneToArmature_;
    const MovementData* movement_ = nullptr;
    double time_ = 0;  // seconds into the current loop
    bool playing_ = false;
    bool paused_ = false;
    bool startPending_ = false;
    unsigned generation_ = 0;  // changes with every play()
    MovementEventCallback callback_;
};

}  // namespace engine
