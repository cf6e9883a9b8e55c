/*
 * Runs timed callbacks once per frame in the order they were scheduled. A run-order list owns the
 * entries, while an index by target holds plain pointers to the live ones for lookup and removal.
 * Removal takes an entry out of the index at once but only flags it in the list; compaction frees
 * it later, never during the walk in `update`. `beginFrame` is meant to come before `update`,
 * which closes the frame.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/ErrorGuard.h"
#include "engine/core/ExtractIf.h"
#include "engine/core/SimulatedTime.h"
#include "engine/core/TakeFromIndex.h"

namespace engine {

void Scheduler::schedule(TimerTarget* target, const std::string& key,
                         std::function<void(double)> callback, double interval, unsigned repeat,
                         double delay) {
    // Replacing starts afresh: the new entry goes to the end of the run order, with no elapsed
    // time or calls carried over.
    unschedule(target, key);
    auto e = std::make_unique<Entry>();
    e->target = target;
    e->key = key;
    e->callback = std::move(callback);
    e->interval = interval < 0 ? 0 : interval;
    e->delay = delay < 0 ? 0 : delay;
    e->repeat = repeat;
    e->delayDone = e->delay <= 0;
    e->startsNextFrame = inFrame_;
    byTarget_[target].push_back(e.get());
    ++live_;
    entries_.push_back(std::move(e));
}

Scheduler::Entry* Scheduler::find(TimerTarget* target, const std::string& key) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (Entry* e : it->second)
        if (e->key == key) return e;
    return nullptr;
}

void Scheduler::remove(Entry& e) {
    e.removed = true;
    --live_;
    // Must come before compaction, which may free `e`; outside an update, callers must not touch
    // the entry after this returns.
    takeFromIndex(byTarget_, e.target, [&](const Entry* p) { return p == &e; });
    compactIfSparse();
}

void Scheduler::unschedule(TimerTarget* target, const std::string& key) {
    if (Entry* e = find(target, key)) remove(*e);
}

void Scheduler::unscheduleAll(TimerTarget* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    // The list is moved out and the index entry erased first, so the index is already right when
    // compaction destroys callbacks that may call back in here.
    const std::vector<Entry*> list = std::move(it->second);
    byTarget_.erase(it);
    for (Entry* e : list) {
        e->removed = true;
        --live_;
    }
    compactIfSparse();
}

bool Scheduler::isScheduled(TimerTarget* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::beginFrame() { inFrame_ = true; }

void Scheduler::compactIfSparse() {
    // Between frames, removed entries would otherwise pile up until the next update.
    if (!updating_ && entries_.size() > 64 && entries_.size() > 2 * live_) compact();
}

void Scheduler::compact() {
    auto dropped = extractIf(entries_, [](const auto& e) { return e->removed; });
    // `dropped` goes here, its callbacks with it, the list whole again.
}

void Scheduler::update(double dt) {
    // Entries scheduled by the callbacks land beyond `count`: they start next frame.
    updating_ = true;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference is to the entry itself, not to its slot, so it holds when a callback
        // schedules more and the list grows.
        Entry& e = *entries_[i];
        // `removed` is tested first because the target of a removed entry may no longer exist.
        if (e.removed || e.startsNextFrame || !e.target->timersRun()) continue;
        e.elapsed += dt;
        double due = e.delayDone ? e.interval : e.delay;
        if (e.elapsed < due - kTimeEpsilon) continue;
        double elapsed = e.elapsed;
        // Time beyond the due point is passed to the callback, not saved: with interval 0.1 and
        // frames of 0.0625 s, it is called every 0.125 s.
        e.elapsed = 0;
        e.delayDone = true;
        // `calls` does not yet count this one. Repeat 2 gives three calls, the last when `calls`
        // is 2; with delay 0.5 and interval 1 they fall due at 0.5, 1.5 and 2.5 s.
        bool last = e.repeat != kRepeatForever && e.calls >= e.repeat;
        ++e.calls;
        // Removed before its callback runs, so the callback sees the key as free and may schedule
        // it again.
        if (last) remove(e);
        const std::shared_ptr<const void> keep = e.target->holdForCall();
        // A replaced or removed entry stays in the list until the frame ends, so its
        // callback lives through this call.
        guarded([&] { e.callback(elapsed); });
    }
    updating_ = false;
    inFrame_ = false;
    for (auto& e : entries_) e->startsNextFrame = false;
    compact();
}

}  // namespace engine
