/*
 * Collects cached sprite frames into lists and wraps a list in a repeating action. Both list
 * builders go through append(), which skips a frame the cache lacks, so a list may come out
 * shorter than asked, or empty. getActionByArray() picks the builder and repeats animation and
 * pause as one unit.
 */
#include "app/utils/PersonalApi.h"

#include "engine/animation/Animate.h"
#include "engine/core/Console.h"
#include "engine/runtime/Runtime.h"

namespace PersonalApi {

namespace {
void append(Frames& frames, const std::string& name, int i) {
    std::string full = frameName(name, i);
    if (auto frame = engine::spriteFrames().getSpriteFrame(full))
        frames.push_back(std::move(frame));
    else
        engine::log("sprite frame not found: " + full);
}
}  // namespace

std::string frameName(const std::string& name, int i) { return name + std::to_string(i) + ".png"; }

Frames getArrayOfFrames(int frameAmount, const std::string& name, bool returnFirstFrame) {
    Frames frames;
    for (int i = 1; i <= frameAmount; ++i) append(frames, name, i);
    // The amount is checked so that a request for 0 frames stays empty instead of gaining frame 1.
    if (returnFirstFrame && frameAmount >= 1) append(frames, name, 1);
    return frames;
}

Frames getInvertArrayFrames(int frameAmount, const std::string& name) {
    Frames frames;
    // For frameAmount 3, i runs from 1 to 5 and picks 1, 2, 3, 2, 1, so the turning frame comes
    // once. For 0 the bound is -1 and the list stays empty.
    for (int i = 1; i <= 2 * frameAmount - 1; ++i)
        append(frames, name, i <= frameAmount ? i : 2 * frameAmount - i);
    return frames;
}

engine::ActionPtr getActionByArray(int frameAmount, const std::string& name, bool returnFirstFrame,
                                   bool needInvert, double speed, double delay, int repeat) {
    Frames frames = needInvert ? getInvertArrayFrames(frameAmount, name)
                               : getArrayOfFrames(frameAmount, name, returnFirstFrame);
    auto animate = engine::Animate::create(engine::Animation::create(std::move(frames), speed));
    // The pause is inside the repeated part, so it follows every pass, the last one included.
    auto run = engine::sequence(animate, engine::delay(delay));
    if (repeat > 0) return std::make_shared<engine::Repeat>(run, unsigned(repeat));
    return std::make_shared<engine::RepeatForever>(run);
}

}  // namespace PersonalApi
