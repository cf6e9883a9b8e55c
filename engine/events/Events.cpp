/*
 * Routes touches and keys to registered listeners and keeps working when handlers add or remove
 * listeners or end nodes. A touch-down walks the scene from the root and records who claimed it
 * under the touch id; later moves and the end go to those claimants alone, and the end drops the
 * record. Keys go to the listeners in registration order. Touch entries are owned by the index by
 * node and key entries by the ordered list, with the other indexes holding plain pointers that
 * must be cleared along with them. Handlers run inside `guarded`, so one that throws does not stop
 * the rest.
 */
#include "engine/events/Events.h"

#include "engine/core/ErrorGuard.h"
#include "engine/core/ExtractIf.h"
#include "engine/core/TakeFromIndex.h"
#include "engine/scene/Node.h"

namespace engine {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

// Each call adds its own entry, so one listener may serve several nodes. A null listener or node
// is ignored.
void EventDispatcher::addTouchListener(TouchListenerPtr listener, Node* node) {
    if (!listener || !node) return;
    auto e = std::make_shared<TouchEntry>();
    e->listener = std::move(listener);
    e->node = node;
    // The plain pointer is filed before `e` is moved into its owning list; afterwards `e` is
    // empty.
    touchByListener_[e->listener.get()].push_back(e.get());
    touchByNode_[node].push_back(std::move(e));
    ++touchCount_;
}

void EventDispatcher::dropTouchEntry(TouchEntry& e) {
    if (e.removed) return;
    // A touch-down in progress may hold this entry in its snapshot; the flag makes it pass over
    // it.
    e.removed = true;
    --touchCount_;
    // Alive until the lists are right: what the listener holds may end nodes, which come here.
    const TouchEntryPtr keep =
        takeFromIndex(touchByNode_, e.node, [&](const TouchEntryPtr& p) { return p.get() == &e; });
}

void EventDispatcher::removeTouchListener(const TouchListener* listener) {
    auto it = touchByListener_.find(listener);
    if (it == touchByListener_.end()) return;
    const std::vector<TouchEntry*> entries = std::move(it->second);
    // From here `touchRegistered` is false, so touches this listener has claimed send it nothing
    // more.
    touchByListener_.erase(it);
    // The entries share the listener, so what it holds cannot be freed before the last of them is
    // dropped; the remaining pointers stay good during the loop.
    for (TouchEntry* e : entries) dropTouchEntry(*e);
}

void EventDispatcher::addKeyListener(KeyListenerPtr listener, Node* node) {
    if (!listener || !node) return;
    auto e = std::make_shared<KeyEntry>();
    e->listener = std::move(listener);
    e->node = node;
    keysByListener_[e->listener.get()].push_back(e.get());
    keysByNode_[node].push_back(e.get());
    keys_.push_back(std::move(e));
    ++keyCount_;
}

// Frees nothing: the callers walk raw pointers to entries, and what a freed listener held may
// remove others. They compact once they are done.
void EventDispatcher::dropKeyEntry(KeyEntry& e) {
    // Keeps `keyCount_` from being lowered twice for one entry; compaction relies on it being the
    // exact number of live entries.
    if (e.removed) return;
    e.removed = true;
    --keyCount_;
}

void EventDispatcher::compactKeys() {
    // Removed listeners leave the order, and let go of what they hold, as soon as no key is
    // being dispatched.
    if (keyDispatches_ == 0 && keys_.size() != keyCount_)
        extractIf(keys_, [](const auto& k) { return k->removed; });
}

void EventDispatcher::removeKeyListener(const KeyListener* listener) {
    auto it = keysByListener_.find(listener);
    if (it == keysByListener_.end()) return;
    const std::vector<KeyEntry*> entries = std::move(it->second);
    keysByListener_.erase(it);
    for (KeyEntry* e : entries) {
        // The entry is read here and flagged next; only the compaction after the loop may free it.
        takeFromIndex(keysByNode_, e->node, [e](const KeyEntry* p) { return p == e; });
        dropKeyEntry(*e);
    }
    compactKeys();
}

void EventDispatcher::removeListenersFor(Node* node) {
    if (auto it = touchByNode_.find(node); it != touchByNode_.end()) {
        // Holds the entries until the block closes. Both touch indexes are right by then, so
        // listeners freed there may end other nodes and come back in here.
        const std::vector<TouchEntryPtr> entries = std::move(it->second);
        touchByNode_.erase(it);
        for (const auto& e : entries) {
            e->removed = true;
            --touchCount_;
            // Takes out this node's entry only: a listener also bound to another node stays
            // registered and keeps its claims.
            takeFromIndex(touchByListener_, e->listener.get(),
                          [&](const TouchEntry* p) { return p == e.get(); });
        }
    }
    if (auto it = keysByNode_.find(node); it != keysByNode_.end()) {
        const std::vector<KeyEntry*> entries = std::move(it->second);
        keysByNode_.erase(it);
        for (KeyEntry* e : entries) {
            takeFromIndex(keysByListener_, e->listener.get(),
                          [e](const KeyEntry* p) { return p == e; });
            dropKeyEntry(*e);
        }
        // Runs after the loop because it may free the entries which the loop still reads.
        compactKeys();
    }
}

bool EventDispatcher::nodeTakesEvents(Node* node) const {
    return node->isRunning() && node->isVisibleInTree();
}

// The reverse of the drawing order: children from order 0 up, last first, then the node,
// then its children below order 0.
void EventDispatcher::collectTopmostFirst(Node& node, std::vector<TouchEntryPtr>& out) {
    const auto& kids = node.sortedChildren();
    // `split` is the first child with order 0 or more, which needs the children sorted by order.
    // For orders -1, 0 and 2 it is 1, and the subtrees are visited as 2, 0, the node itself, then
    // -1.
    size_t split = 0;
    while (split < kids.size() && kids[split]->getLocalZOrder() < 0) ++split;
    // The index is compared before it is lowered, so the unsigned counter stops at `split` without
    // wrapping, even with no children.
    for (size_t i = kids.size(); i-- > split;) collectTopmostFirst(*kids[i], out);
    if (auto it = touchByNode_.find(&node); it != touchByNode_.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
    for (size_t i = split; i-- > 0;) collectTopmostFirst(*kids[i], out);
}

std::vector<EventDispatcher::TouchEntryPtr> EventDispatcher::orderedTouchEntries() {
    std::vector<TouchEntryPtr> out;
    out.reserve(touchCount_);
    // Listeners of nodes outside the running scene are not asked.
    if (root_ && !touchByNode_.empty()) collectTopmostFirst(*root_, out);
    return out;
}

void EventDispatcher::touchBegan(int id, const Vec2& p) {
    auto& active = active_[id];
    // A second touch-down with the same id starts over: earlier claims are dropped, with no end or
    // cancel sent for them.
    active = ActiveTouch{};
    active.touch.id = id;
    active.touch.location = active.touch.startLocation = active.touch.previousLocation = p;
    // The list is a snapshot that shares its entries: a handler may remove listeners without
    // freeing the entry in use, and those it adds are not asked about this touch.
    for (auto& e : orderedTouchEntries()) {
        // A listener removed by an earlier handler is not asked.
        if (e->removed || !touchRegistered(e->listener.get())) continue;
        if (!e->listener->enabled || !nodeTakesEvents(e->node)) continue;
        if (!e->listener->onTouchBegan) continue;
        bool claimed = false;
        // Read anew each time, as an earlier handler may have ended the touch and erased its
        // record. The copy also keeps a handler's changes to the touch from the next listener.
        Touch touch = active_[id].touch;
        // `claimed` stays false when the handler throws, so that listener gets no moves or end.
        guarded([&] { claimed = e->listener->onTouchBegan(touch); });
        if (claimed) {
            // Held weakly, so a claim does not prolong the listener's life.
            active_[id].claimedBy.push_back(e->listener);
            // Only a claim swallows. Listeners asked earlier keep their claims; those further down
            // are not asked.
            if (e->listener->swallowTouches) break;
        }
    }
}

void EventDispatcher::touchMoved(int id, const Vec2& p) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    // The old position is saved before the new one is stored, as getDelta needs both: from (10,
    // 10) to (14, 10) it gives (4, 0).
    it->second.touch.previousLocation = it->second.touch.location;
    it->second.touch.location = p;
    Touch touch = it->second.touch;
    // Copied because a handler may end this touch, which erases the record.
    auto claimed = it->second.claimedBy;
    for (auto& weak : claimed) {
        auto l = weak.lock();
        // The listener must still exist and be registered. `enabled` and the node's visibility are
        // checked at touch-down only, so a claim outlasts changes to them.
        if (l && touchRegistered(l.get()) && l->onTouchMoved)
            guarded([&] { l->onTouchMoved(touch); });
    }
}

void EventDispatcher::finishTouch(int id, const Vec2& p, bool cancelled) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    it->second.touch.previousLocation = it->second.touch.location;
    it->second.touch.location = p;
    Touch touch = it->second.touch;
    auto claimed = std::move(it->second.claimedBy);
    // Erased before any handler runs, so a handler may begin a new touch with the same id and its
    // record survives.
    active_.erase(it);
    for (auto& weak : claimed) {
        auto l = weak.lock();
        if (!l || !touchRegistered(l.get())) continue;
        // The reference into the listener holds during the call because `l` shares it.
        auto& handler = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (handler) guarded([&] { handler(touch); });
    }
}

void EventDispatcher::touchEnded(int id, const Vec2& p) { finishTouch(id, p, false); }
void EventDispatcher::touchCancelled(int id, const Vec2& p) { finishTouch(id, p, true); }

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    // Listeners added by a handler are not asked this time: they lie beyond `count`.
    ++keyDispatches_;
    const size_t count = keys_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied so that the entry stays reachable when a handler adds listeners and the list
        // reallocates. Compaction is held back meanwhile, so indexes below `count` keep their
        // meaning.
        KeyEntryPtr e = keys_[i];
        // A listener removed by an earlier handler (its node may be gone) is not asked.
        if (e->removed || !e->listener->enabled || !e->node->isRunning()) continue;
        auto& handler = pressed ? e->listener->onKeyPressed : e->listener->onKeyReleased;
        if (handler) guarded([&] { handler(key); });
    }
    // A count and not a flag, since a handler may send another key: only the outermost dispatch
    // brings it to 0 and lets compaction run.
    --keyDispatches_;
    compactKeys();
}

void EventDispatcher::keyPressed(KeyCode key) { dispatchKey(key, true); }
void EventDispatcher::keyReleased(KeyCode key) { dispatchKey(key, false); }

}  // namespace engine
