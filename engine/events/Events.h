#pragma once
// Touch and key listeners. One-by-one touch listeners claim a touch by returning true from
// "began" and only then get its moves and end. Listeners bound to a node are asked
// topmost-drawn first, only while the node runs and is visible, and end with the node.
//
// Listeners are indexed by node and by listener, so adding and removing them, and a node's
// end, cost the same however many there are; a touch-down walks the running scene once,
// topmost first, instead of sorting every listener. A removed key listener also leaves the
// list of key listeners (a screen has a handful) at once, with what it holds, unless a key is
// being dispatched; then when the dispatch ends.
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;       // design units, y up
    Vec2 startLocation;  // where the touch began
    Vec2 previousLocation;
    Vec2 getLocation() const { return location; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
};

enum class KeyCode { Back, Menu, Other };

class TouchListener {
public:
    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;
    bool swallowTouches = false;
    bool enabled = true;
};

class KeyListener {
public:
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
    bool enabled = true;
};

using TouchListenerPtr = std::shared_ptr<TouchListener>;
using KeyListenerPtr = std::shared_ptr<KeyListener>;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Bound to a node: ordered by where the node is drawn.
    void addTouchListener(TouchListenerPtr listener, Node* node);
    void removeTouchListener(const TouchListener* listener);
    void addKeyListener(KeyListenerPtr listener, Node* node);
    void removeKeyListener(const KeyListener* listener);
    void removeListenersFor(Node* node);
    size_t listenerCount() const { return touchCount_ + keyCount_; }

    void touchBegan(int id, const Vec2& p);
    void touchMoved(int id, const Vec2& p);
    void touchEnded(int id, const Vec2& p);
    void touchCancelled(int id, const Vec2& p);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // The running scene, whose draw order sorts node-bound listeners.
    void setRoot(Node* root) { root_ = root; }

private:
    struct TouchEntry {
        TouchListenerPtr listener;
        Node* node = nullptr;
        bool removed = false;
    };
    struct KeyEntry {
        KeyListenerPtr listener;
        Node* node = nullptr;
        bool removed = false;
    };
    using TouchEntryPtr = std::shared_ptr<TouchEntry>;
    using KeyEntryPtr = std::shared_ptr<KeyEntry>;

    // Everyone to ask about a touch-down, in the order they are asked.
    std::vector<TouchEntryPtr> orderedTouchEntries();
    void collectTopmostFirst(Node& node, std::vector<TouchEntryPtr>& out);
    bool nodeTakesEvents(Node* node) const;
    bool touchRegistered(const TouchListener* listener) const {
        return touchByListener_.count(listener) != 0;
    }
    void dropTouchEntry(TouchEntry& e);
    void dropKeyEntry(KeyEntry& e);
    void compactKeys();
    void finishTouch(int id, const Vec2& p, bool cancelled);
    void dispatchKey(KeyCode key, bool pressed);

    Node* root_ = nullptr;
    // Node-bound touch listeners of each node, in order of registration.
    std::unordered_map<Node*, std::vector<TouchEntryPtr>> touchByNode_;
    std::unordered_map<const TouchListener*, std::vector<TouchEntry*>> touchByListener_;
    size_t touchCount_ = 0;

    // Key listeners in order of registration; removed ones leave once no key is dispatched.
    std::vector<KeyEntryPtr> keys_;
    std::unordered_map<Node*, std::vector<KeyEntry*>> keysByNode_;
    std::unordered_map<const KeyListener*, std::vector<KeyEntry*>> keysByListener_;
    size_t keyCount_ = 0;
    int keyDispatches_ = 0;

    struct ActiveTouch {
        Touch touch;
        std::vector<std::weak_ptr<TouchListener>> claimedBy;
    };
    std::map<int, ActiveTouch> active_;
};

}  // namespace engine
