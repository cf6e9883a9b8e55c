#pragma once
// The scene-graph node: a transform, a drawing order among its siblings and a list of
// children it owns. Actions, scheduler entries and touch/key listeners bound to a node end
// with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Renderer;

class Node : public std::enable_shared_from_this<Node>, public TimerTarget {
public:
    static constexpr int kNoTag = -1;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }

    // --- tree ---
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int localZOrder);
    void addChild(std::shared_ptr<Node> child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    // Removes one child (the first with that tag); cleanup stops its actions and timers.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    const std::vector<std::shared_ptr<Node>>& getChildren() const {
        compactChildren();
        return children_;
    }
    size_t getChildrenCount() const { return children_.size() - holes_; }
    Node* getParent() const { return parent_; }
    std::shared_ptr<Node> ptr() { return shared_from_this(); }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Re-setting the order (even to the same value) makes the node the latest of its order.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);

    // --- transform ---
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p);
    void setPosition(double x, double y) { setPosition(Vec2(x, y)); }
    double getPositionX() const { return position_.x; }
    double getPositionY() const { return position_.y; }
    void setPositionX(double x) { setPosition(x, position_.y); }
    void setPositionY(double y) { setPosition(position_.x, y); }
    const Vec2& getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(const Vec2& a) { anchor_ = a; }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }
    // Layers and scenes place their lower-left corner at their position.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    double getScaleX() const { return scaleX_; }
    double getScaleY() const { return scaleY_; }
    double getScale() const { return scaleX_; }
    void setScale(double s) { scaleX_ = scaleY_ = s; }
    void setScale(double sx, double sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(double s) { scaleX_ = s; }
    void setScaleY(double s) { scaleY_ = s; }
    // Degrees, clockwise.
    double getRotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& c) { color_ = c; }

    // Maps this node's space into its parent's.
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Axis-aligned box, in the parent's coordinates, around the transformed content rect.
    Rect getBoundingBox() const;

    // --- lifecycle hooks (the engine calls them through the error guard) ---
    virtual void onEnter() {}
    virtual void onExit() {}
    bool isRunning() const { return running_; }
    bool timersRun() const final { return running_; }
    std::shared_ptr<const void> holdForCall() final { return weak_from_this().lock(); }

    // --- actions ---
    Action* runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduler (entries run only while the node runs, and end with it) ---
    void schedule(std::function<void(double)> callback, const std::string& key, double interval = 0,
                  unsigned repeat = kRepeatForever, double delay = 0);
    void scheduleOnce(std::function<void(double)> callback, double delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();

    // --- the node's own single-touch handler ---
    // The handler gets "began", "moved" or "ended" and the touch point in world (design)
    // coordinates; it claims a touch by returning true from "began".
    using TouchHandler = std::function<bool(const std::string& phase, double x, double y)>;
    void setTouchHandler(TouchHandler handler, bool swallow = false);

    // --- drawing ---
    // Draws this node and its children; `parentWorld` maps the parent's space to the screen.
    void visit(Renderer& renderer, const Affine& parentWorld, double parentOpacity);
    // Draws the node itself; `world` maps its space to the screen, opacity is cascaded 0..1.
    virtual void draw(Renderer& renderer, const Affine& world, double opacity);

    // Walks the tree in drawing order (what is drawn later comes later), visible or not.
    void walkInDrawOrder(const std::function<void(Node*)>& fn);
    // Children sorted by drawing order then order of arrival.
    const std::vector<std::shared_ptr<Node>>& sortedChildren();

    // Called by the director and by removal: enter/exit recursively, then cleanup.
    void enterTree();
    void exitTree();
    void cleanupTree();

    // Live node count, for leak checks.
    static size_t liveCount();

private:
    void insertChild(std::shared_ptr<Node> child, int z);
    void detachChild(Node* child, bool cleanup);
    // Closes the holes that removed children leave, and renumbers the slots.
    void compactChildren() const;

    Node* parent_ = nullptr;
    // A removed child leaves an empty slot (unless it was the last) that is closed on the
    // next read of the list, so removing any number of children costs one pass.
    mutable std::vector<std::shared_ptr<Node>> children_;
    mutable size_t holes_ = 0;
    mutable size_t slot_ = 0;  // this node's index in its parent's list
    bool childrenDirty_ = false;
    int tag_ = kNoTag;
    std::string name_;
    int localZ_ = 0;
    uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool running_ = false;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
