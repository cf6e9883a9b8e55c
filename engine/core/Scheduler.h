#pragma once
// Timers bound to a node: interval, repeat count and initial delay; each call gets the
// seconds elapsed since the last one. Entries of a node that is not running wait; entries
// end with the node.
//
// Entries run in the order they were scheduled. Finding, replacing and removing an entry
// costs the same however many there are: each node's entries are indexed, and a removed
// entry only drops out of the run order at the end of the next frame, so a callback may
// remove itself or any other entry while the frame walks the list.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// What entries are bound to (a node): they run only while it runs, and it stays alive through
// each call of one of its entries, which may remove it from its tree.
class TimerTarget {
public:
    virtual bool timersRun() const = 0;
    // Shares the target for one call; empty when no one shares it.
    virtual std::shared_ptr<const void> holdForCall() = 0;

protected:
    ~TimerTarget() = default;
};

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    // Replaces an entry of the same target and key. repeat counts extra calls after the
    // first (0 = once), kRepeatForever for ever.
    void schedule(TimerTarget* target, const std::string& key, std::function<void(double)> callback,
                  double interval, unsigned repeat, double delay);
    void unschedule(TimerTarget* target, const std::string& key);
    void unscheduleAll(TimerTarget* target);
    bool isScheduled(TimerTarget* target, const std::string& key) const;
    size_t totalEntries() const { return live_; }
    // Marks the start of a frame: entries scheduled from now on (by actions of this frame)
    // start counting with the next frame, as actions do.
    void beginFrame();
    void update(double dt);

private:
    struct Entry {
        TimerTarget* target;
        std::string key;
        std::function<void(double)> callback;
        double interval, delay, elapsed = 0;
        unsigned repeat, calls = 0;
        bool delayDone = false;
        bool startsNextFrame = false;
        bool removed = false;
    };
    Entry* find(TimerTarget* target, const std::string& key) const;
    void remove(Entry& e);
    // Drops removed entries from the run order; never while a frame walks it.
    void compact();
    // Compacts outside a frame once removed entries outnumber live ones in a long list.
    void compactIfSparse();

    // Run order; removed entries stay until compact(), so pointers into it stay valid.
    std::vector<std::unique_ptr<Entry>> entries_;
    // Each node's live entries (a node has a handful).
    std::unordered_map<TimerTarget*, std::vector<Entry*>> byTarget_;
    size_t live_ = 0;
    bool inFrame_ = false;
    bool updating_ = false;
};

}  // namespace engine
