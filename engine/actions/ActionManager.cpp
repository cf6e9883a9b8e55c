#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void ActionManager::addAction(ActionPtr action, Node* target) {
    if (!action || !target) return;
    auto& list = byTarget_[target];
    if (list.empty() && std::find(order_.begin(), order_.end(), target) == order_.end())
        order_.push_back(target);
    action->startWithTarget(target);
    list.push_back(std::make_shared<Entry>(Entry{std::move(action)}));
}

void ActionManager::removeAction(Action* action) {
    for (auto& [target, list] : byTarget_)
        for (auto& e : list)
            if (e->action.get() == action && !e->removed) {
                e->removed = true;
                e->action->stop();
                return;
            }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (auto& e : it->second)
        if (!e->removed && e->action->getTag() == tag) {
            e->removed = true;
            e->action->stop();
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    auto list = std::move(it->second);
    byTarget_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), target), order_.end());
    for (auto& e : list) {
        if (!e->removed) {
            e->removed = true;
            e->action->stop();
        }
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (auto& e : it->second)
        if (!e->removed && e->action->getTag() == tag) return e->action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActions(Node* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return 0;
    return size_t(std::count_if(it->second.begin(), it->second.end(),
                                [](const auto& e) { return !e->removed; }));
}

size_t ActionManager::totalActions() const {
    size_t n = 0;
    for (auto& [t, list] : byTarget_) n += numberOfRunningActions(t);
    return n;
}

void ActionManager::update(double dt) {
    // Snapshot: actions added during this update start next frame; removed ones are skipped.
    std::vector<std::pair<Node*, std::vector<std::shared_ptr<Entry>>>> work;
    work.reserve(order_.size());
    for (Node* t : order_) {
        auto it = byTarget_.find(t);
        if (it != byTarget_.end() && t->isRunning()) work.emplace_back(t, it->second);
    }
    for (auto& [target, entries] : work) {
        for (auto& e : entries) {
            if (e->removed) continue;
            auto it = byTarget_.find(target);
            if (it == byTarget_.end()) break;  // the target was cleaned up meanwhile
            if (!target->isRunning()) break;
            std::shared_ptr<Node> keep = target->weak_from_this().lock();
            ActionPtr action = e->action;
            action->step(dt);
            if (action->isDone() && !e->removed) {
                e->removed = true;
                action->stop();
            }
        }
    }
    // Drop finished entries.
    for (auto it = byTarget_.begin(); it != byTarget_.end();) {
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return e->removed; }),
                   list.end());
        if (list.empty()) {
            order_.erase(std::remove(order_.begin(), order_.end(), it->first), order_.end());
            it = byTarget_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
