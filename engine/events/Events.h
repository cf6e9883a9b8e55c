#pragma once
// Touch and key listeners. One-by-one touch listeners claim a touch by returning true from
// "began" and only then get its moves and end. Listeners bound to a node are asked
// topmost-drawn first, only while the node runs and is visible, and end with the node.
#include <functional>
#include <map>
#include <memory>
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
    // Bound to a node: ordered by where the node is drawn.
    void addTouchListener(TouchListenerPtr listener, Node* node);
    // Fixed priority: below 0 before every node-bound listener, otherwise after them.
    void addTouchListenerFixed(TouchListenerPtr listener, int priority);
    void removeTouchListener(const TouchListener* listener);
    void addKeyListener(KeyListenerPtr listener, Node* node);
    void removeKeyListener(const KeyListener* listener);
    void removeListenersFor(Node* node);
    size_t listenerCount() const { return touch_.size() + keys_.size(); }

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
        Node* node = nullptr;  // null: fixed priority
        int priority = 0;
    };
    struct KeyEntry {
        KeyListenerPtr listener;
        Node* node = nullptr;
    };
    std::vector<TouchEntry> orderedTouchEntries();
    bool nodeTakesEvents(Node* node) const;
    void finishTouch(int id, const Vec2& p, bool cancelled);

    Node* root_ = nullptr;
    std::vector<TouchEntry> touch_;
    std::vector<KeyEntry> keys_;
    struct ActiveTouch {
        Touch touch;
        std::vector<std::weak_ptr<TouchListener>> claimedBy;
    };
    std::map<int, ActiveTouch> active_;
};

}  // namespace engine
