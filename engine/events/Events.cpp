#include "engine/events/Events.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/ErrorGuard.h"
#include "engine/scene/Node.h"

namespace engine {

void EventDispatcher::addTouchListener(TouchListenerPtr listener, Node* node) {
    if (listener && node) touch_.push_back({std::move(listener), node, 0});
}

void EventDispatcher::addTouchListenerFixed(TouchListenerPtr listener, int priority) {
    if (listener) touch_.push_back({std::move(listener), nullptr, priority});
}

void EventDispatcher::removeTouchListener(const TouchListener* listener) {
    touch_.erase(std::remove_if(touch_.begin(), touch_.end(),
                                [&](const auto& e) { return e.listener.get() == listener; }),
                 touch_.end());
}

void EventDispatcher::addKeyListener(KeyListenerPtr listener, Node* node) {
    if (listener && node) keys_.push_back({std::move(listener), node});
}

void EventDispatcher::removeKeyListener(const KeyListener* listener) {
    keys_.erase(std::remove_if(keys_.begin(), keys_.end(),
                               [&](const auto& e) { return e.listener.get() == listener; }),
                keys_.end());
}

void EventDispatcher::removeListenersFor(Node* node) {
    touch_.erase(
        std::remove_if(touch_.begin(), touch_.end(), [&](const auto& e) { return e.node == node; }),
        touch_.end());
    keys_.erase(
        std::remove_if(keys_.begin(), keys_.end(), [&](const auto& e) { return e.node == node; }),
        keys_.end());
}

bool EventDispatcher::nodeTakesEvents(Node* node) const {
    return node == nullptr || (node->isRunning() && node->isVisibleInTree());
}

std::vector<EventDispatcher::TouchEntry> EventDispatcher::orderedTouchEntries() {
    // Draw order of every node in the running scene; later-drawn nodes are asked first.
    std::unordered_map<Node*, size_t> drawIndex;
    if (root_) {
        size_t i = 0;
        root_->walkInDrawOrder([&](Node* n) { drawIndex[n] = i++; });
    }
    std::vector<TouchEntry> before, bound, after;
    for (auto& e : touch_) {
        if (!e.node)
            (e.priority < 0 ? before : after).push_back(e);
        else if (drawIndex.count(e.node))
            bound.push_back(e);
    }
    auto byPriority = [](const TouchEntry& a, const TouchEntry& b) {
        return a.priority < b.priority;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    std::stable_sort(bound.begin(), bound.end(), [&](const TouchEntry& a, const TouchEntry& b) {
        return drawIndex[a.node] > drawIndex[b.node];
    });
    std::vector<TouchEntry> out;
    out.reserve(touch_.size());
    out.insert(out.end(), before.begin(), before.end());
    out.insert(out.end(), bound.begin(), bound.end());
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

void EventDispatcher::touchBegan(int id, const Vec2& p) {
    auto& active = active_[id];
    active = ActiveTouch{};
    active.touch.id = id;
    active.touch.location = active.touch.startLocation = active.touch.previousLocation = p;
    for (auto& e : orderedTouchEntries()) {
        // A listener removed by an earlier handler is not asked.
        bool registered = std::any_of(touch_.begin(), touch_.end(),
                                      [&](const auto& t) { return t.listener == e.listener; });
        if (!registered || !e.listener->enabled || !nodeTakesEvents(e.node)) continue;
        if (!e.listener->onTouchBegan) continue;
        bool claimed = false;
        Touch touch = active_[id].touch;
        guarded([&] { claimed = e.listener->onTouchBegan(touch); });
        if (claimed) {
            active_[id].claimedBy.push_back(e.listener);
            if (e.listener->swallowTouches) break;
        }
    }
}

void EventDispatcher::touchMoved(int id, const Vec2& p) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    it->second.touch.previousLocation = it->second.touch.location;
    it->second.touch.location = p;
    Touch touch = it->second.touch;
    auto claimed = it->second.claimedBy;
    for (auto& weak : claimed) {
        auto l = weak.lock();
        if (!l) continue;
        bool registered = std::any_of(touch_.begin(), touch_.end(),
                                      [&](const auto& t) { return t.listener == l; });
        if (registered && l->onTouchMoved) guarded([&] { l->onTouchMoved(touch); });
    }
}

void EventDispatcher::finishTouch(int id, const Vec2& p, bool cancelled) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    it->second.touch.previousLocation = it->second.touch.location;
    it->second.touch.location = p;
    Touch touch = it->second.touch;
    auto claimed = std::move(it->second.claimedBy);
    active_.erase(it);
    for (auto& weak : claimed) {
        auto l = weak.lock();
        if (!l) continue;
        bool registered = std::any_of(touch_.begin(), touch_.end(),
                                      [&](const auto& t) { return t.listener == l; });
        if (!registered) continue;
        auto& handler = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (handler) guarded([&] { handler(touch); });
    }
}

void EventDispatcher::touchEnded(int id, const Vec2& p) { finishTouch(id, p, false); }
void EventDispatcher::touchCancelled(int id, const Vec2& p) { finishTouch(id, p, true); }

void EventDispatcher::keyPressed(KeyCode key) {
    auto entries = keys_;
    for (auto& e : entries) {
        // A listener removed by an earlier handler (its node may be gone) is not asked.
        bool registered = std::any_of(keys_.begin(), keys_.end(),
                                      [&](const auto& k) { return k.listener == e.listener; });
        if (!registered || !e.listener->enabled || !e.node->isRunning()) continue;
        if (e.listener->onKeyPressed) guarded([&] { e.listener->onKeyPressed(key); });
    }
}

void EventDispatcher::keyReleased(KeyCode key) {
    auto entries = keys_;
    for (auto& e : entries) {
        // A listener removed by an earlier handler (its node may be gone) is not asked.
        bool registered = std::any_of(keys_.begin(), keys_.end(),
                                      [&](const auto& k) { return k.listener == e.listener; });
        if (!registered || !e.listener->enabled || !e.node->isRunning()) continue;
        if (e.listener->onKeyReleased) guarded([&] { e.listener->onKeyReleased(key); });
    }
}

}  // namespace engine
