#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/ExtractIf.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::Target* ActionManager::find(Node* target) const {
    auto it = byNode_.find(target);
    return it == byNode_.end() ? nullptr : it->second;
}

void ActionManager::addAction(ActionPtr action, Node* target) {
    if (!action || !target) return;
    Target* t = find(target);
    if (!t) {
        order_.push_back(std::make_unique<Target>(Target{target, {}}));
        t = order_.back().get();
        byNode_.emplace(target, t);
    }
    action->startWithTarget(target);
    t->entries.push_back(Entry{std::move(action), false, updating_ ? frame_ : 0});
    ++t->live;
    ++live_;
}

void ActionManager::stopEntry(Target& t, Entry& e) {
    e.removed = true;
    --t.live;
    --live_;
    ++removedEntries_;
    e.action->stop();
}

void ActionManager::removeAction(Action* action) {
    // A running action knows its node; a stopped one has none and is not running here.
    Target* t = action ? find(action->getTarget()) : nullptr;
    if (!t) return;
    for (auto& e : t->entries)
        if (e.action.get() == action && !e.removed) return stopEntry(*t, e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Target* t = find(target);
    if (!t) return;
    for (auto& e : t->entries)
        if (!e.removed && e.action->getTag() == tag) return stopEntry(*t, e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    Target& t = *it->second;
    byNode_.erase(it);
    t.gone = true;
    live_ -= t.live;
    t.live = 0;
    for (auto& e : t.entries)
        if (!e.removed) {
            e.removed = true;
            e.action->stop();
        }
    // Outside a frame nothing is stepping them: they go at once, and what they hold with them.
    if (!updating_) std::vector<Entry>().swap(t.entries);
    ++removedEntries_;
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Target* t = find(target);
    if (!t) return nullptr;
    for (auto& e : t->entries)
        if (!e.removed && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActions(Node* target) const {
    Target* t = find(target);
    return t ? t->live : 0;
}

void ActionManager::compact() {
    std::vector<Entry> dropped;
    for (auto& t : order_) {
        if (t->gone || t->live == t->entries.size()) continue;
        auto done = extractIf(t->entries, [](const Entry& e) { return e.removed; });
        std::move(done.begin(), done.end(), std::back_inserter(dropped));
    }
    auto idle = extractIf(order_, [](const auto& t) { return t->gone || t->entries.empty(); });
    for (auto& t : idle)
        if (!t->gone) byNode_.erase(t->node);
    removedEntries_ = 0;
    // `dropped` and `idle` go here, what their actions held with them, the lists whole again.
}

void ActionManager::update(double dt) {
    updating_ = true;
    ++frame_;
    // Nodes and actions added from here on start next frame: they lie beyond `count`, or
    // carry this frame's number. Nodes that enter the scene during the frame wait as well.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        Target& t = *order_[i];
        t.runsThisFrame = !t.gone && t.node->isRunning();  // a gone node may be freed
    }
    for (size_t i = 0; i < count; ++i) {
        Target& t = *order_[i];
        if (!t.runsThisFrame || t.gone) continue;
        std::shared_ptr<Node> keep = t.node->weak_from_this().lock();
        // By index: an action may add another to its own node, which moves the list.
        for (size_t j = 0; j < t.entries.size(); ++j) {
            if (t.gone || !t.node->isRunning()) break;
            if (t.entries[j].removed || t.entries[j].addedInFrame == frame_) continue;
            ActionPtr action = t.entries[j].action;
            action->step(dt);
            if (action->isDone() && !t.entries[j].removed) stopEntry(t, t.entries[j]);
        }
    }
    updating_ = false;
    // Finished actions end every few frames; an idle frame leaves the lists alone.
    if (removedEntries_ > 0) compact();
}

}  // namespace engine
