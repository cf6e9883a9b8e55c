#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/ErrorGuard.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(double)> callback,
                         double interval, unsigned repeat, double delay) {
    unschedule(target, key);
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->key = key;
    e->callback = std::move(callback);
    e->interval = interval < 0 ? 0 : interval;
    e->delay = delay < 0 ? 0 : delay;
    e->repeat = repeat;
    e->delayDone = e->delay <= 0;
    e->startsNextFrame = inFrame_;
    entries_.push_back(std::move(e));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (auto& e : entries_)
        if (!e->removed && e->target == target && e->key == key) e->removed = true;
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& e : entries_)
        if (e->target == target) e->removed = true;
}

bool Scheduler::isScheduled(Node* target, const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->removed && e->target == target && e->key == key;
    });
}

size_t Scheduler::totalEntries() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
}

void Scheduler::beginFrame() { inFrame_ = true; }

void Scheduler::update(double dt) {
    auto work = entries_;
    for (auto& e : work) {
        if (e->removed || e->startsNextFrame || !e->target->isRunning()) continue;
        e->elapsed += dt;
        double due = e->delayDone ? e->interval : e->delay;
        if (e->elapsed < due - kTimeEpsilon) continue;
        double elapsed = e->elapsed;
        e->elapsed = 0;
        e->delayDone = true;
        bool last = e->repeat != kRepeatForever && e->calls >= e->repeat;
        ++e->calls;
        if (last) e->removed = true;
        std::shared_ptr<Node> keep = e->target->weak_from_this().lock();
        auto callback = e->callback;  // the entry may be replaced from inside
        guarded([&] { callback(elapsed); });
    }
    inFrame_ = false;
    for (auto& e : entries_) e->startsNextFrame = false;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->removed; }),
        entries_.end());
}

}  // namespace engine
