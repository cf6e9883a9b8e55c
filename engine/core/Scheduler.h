#pragma once
// Timers bound to a node: interval, repeat count and initial delay; each call gets the
// seconds elapsed since the last one. Entries of a node that is not running wait; entries
// end with the node.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    // Replaces an entry of the same target and key. repeat counts extra calls after the
    // first (0 = once), kRepeatForever for ever.
    void schedule(Node* target, const std::string& key, std::function<void(double)> callback,
                  double interval, unsigned repeat, double delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(Node* target, const std::string& key) const;
    size_t totalEntries() const;
    // Marks the start of a frame: entries scheduled from now on (by actions of this frame)
    // start counting with the next frame, as actions do.
    void beginFrame();
    void update(double dt);

private:
    struct Entry {
        Node* target;
        std::string key;
        std::function<void(double)> callback;
        double interval, delay, elapsed = 0;
        unsigned repeat, calls = 0;
        bool delayDone = false;
        bool startsNextFrame = false;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    bool inFrame_ = false;
};

}  // namespace engine
