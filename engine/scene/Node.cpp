/*
 * Implements the scene tree: ownership, entering and leaving, transforms, and the order of
 * drawing. A parent owns its children through shared pointers, and a child points back with a
 * plain pointer that is cleared when either side lets go. Each child knows its slot in the
 * parent's list, so removal needs no search; it may leave an empty slot, which is closed up before
 * the list is next sorted or copied. Position, rotation, scale and opacity combine from parent to
 * child as the tree is drawn.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/core/ErrorGuard.h"
#include "engine/core/Scheduler.h"
#include "engine/events/Events.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
std::atomic<size_t> gLiveNodes{0};
// Shared by all nodes and raised on each insertion or z change. It breaks ties between siblings of
// equal z, the later one being drawn on top.
uint64_t gArrival = 0;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

Node::Node() { ++gLiveNodes; }

Node::~Node() {
    --gLiveNodes;
    // A node dropped without cleanup (never added, or released with its tree) must not leave
    // anything behind that could call into it.
    if (Runtime* rt = Runtime::current()) {
        rt->actions().removeAllActionsFromTarget(this);
        rt->scheduler().unscheduleAll(this);
        rt->events().removeListenersFor(this);
    }
    // Children held elsewhere outlive this node, so their back pointer must not dangle. Removed
    // children can have left empty slots, hence the null check.
    for (auto& c : children_)
        if (c) c->parent_ = nullptr;
}

size_t Node::liveCount() { return gLiveNodes.load(); }

void Node::addChild(std::shared_ptr<Node> child) {
    // Read before the pointer is moved away. A null child gets 0 and is then ignored by
    // insertChild.
    int z = child ? child->localZ_ : 0;
    insertChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int localZOrder) {
    insertChild(std::move(child), localZOrder);
}

void Node::addChild(std::shared_ptr<Node> child, int localZOrder, int tag) {
    if (child) child->tag_ = tag;
    insertChild(std::move(child), localZOrder);
}

void Node::insertChild(std::shared_ptr<Node> child, int z) {
    if (!child || child.get() == this) return;
    // Moving to a new parent skips cleanup, so the child's actions, timers and listeners survive
    // the move. The `child` argument keeps it alive in between.
    if (child->parent_) child->removeFromParent(false);
    child->parent_ = this;
    child->localZ_ = z;
    child->arrival_ = ++gArrival;
    child->slot_ = children_.size();
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, so that the child's onEnter finds it fully linked to its parent.
    if (running_) child->enterTree();
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c && c->tag_ == tag) return c.get();
    return nullptr;
}

// Keeps the rule that a child's slot_ is its index in children_. Counting the holes makes the
// usual call, with none to close, a single comparison.
void Node::compactChildren() const {
    if (holes_ == 0) return;
    children_.erase(std::remove(children_.begin(), children_.end(), nullptr), children_.end());
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
    holes_ = 0;
}

void Node::detachChild(Node* child, bool cleanup) {
    std::shared_ptr<Node> keep = children_[child->slot_];  // alive through exit and cleanup
    if (child->running_) child->exitTree();
    if (cleanup) child->cleanupTree();
    // Exit hooks may have changed the children, or removed this one already.
    if (child->parent_ == this) {
        // The last child is popped, while any other leaves a hole, so a walk by index is not
        // shifted under its caller. With slots 0, 1 and 2, removing 1 leaves a null there and
        // holes_ at 1; removing 2 just shortens the list to two.
        if (child->slot_ + 1 == children_.size()) {
            children_.pop_back();
        } else {
            children_[child->slot_].reset();
            ++holes_;
        }
    }
    child->parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) detachChild(child, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Taking the last child each time makes no holes of its own. The list is compacted and tested
    // again on every round because exit hooks may add or remove children.
    for (compactChildren(); !children_.empty(); compactChildren())
        detachChild(children_.back().get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // When the parent held the last reference, this node is destroyed before the call returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // A fresh number puts the node above siblings of the same z, even when z has not changed.
    arrival_ = ++gArrival;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::setPosition(const Vec2& p) { position_ = p; }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

Affine Node::getNodeToParentTransform() const {
    // translate(position) * rotate(clockwise) * scale * translate(-anchor in points)
    double rad = -rotation_ * kPi / 180.0;
    // The minus sign above makes positive angles clockwise with y up: at 90 degrees cs is 0 and sn
    // is -1, so local (1, 0) turns to (0, -1), pointing down.
    double cs = std::cos(rad), sn = std::sin(rad);
    Vec2 ap = ignoreAnchor_ ? Vec2{}
                            : Vec2{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Affine t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Chosen so that the anchor lands exactly on position_. For size 100 x 50, anchor (0.5, 0.5),
    // scale 2, no rotation and position (200, 100), ap is (50, 25) and the translation is (100,
    // 50), which takes (50, 25) to (200, 100).
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, nearest first, so a point passes through its own
    // transform first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Affine Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

Rect Node::getBoundingBox() const {
    return boundsOf(Rect(0, 0, contentSize_.width, contentSize_.height),
                    getNodeToParentTransform());
}

void Node::enterTree() {
    if (running_) return;
    // Set before any hook runs, so a child added inside one enters at once through insertChild.
    running_ = true;
    compactChildren();
    // Hooks may change children_, so the walk uses a copy, which also keeps the nodes alive. The
    // parent check skips those removed meanwhile. This node's onEnter comes after its children's.
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this) c->enterTree();
    guarded([this] { onEnter(); });
}

void Node::exitTree() {
    if (!running_) return;
    // The reverse of entering: this node's onExit runs before its children's, while the subtree is
    // still in place and running_ is still true.
    guarded([this] { onExit(); });
    compactChildren();
    auto kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this) c->exitTree();
    running_ = false;
}

void Node::cleanupTree() {
    if (Runtime* rt = Runtime::current()) {
        rt->actions().removeAllActionsFromTarget(this);
        rt->scheduler().unscheduleAll(this);
        rt->events().removeListenersFor(this);
    }
    compactChildren();
    auto kids = children_;
    for (auto& c : kids) c->cleanupTree();
}

Action* Node::runAction(std::shared_ptr<Action> action) {
    if (!action) return nullptr;
    // Taken before the move empties `action`. The pointer returned to the caller owns nothing.
    Action* raw = action.get();
    runtime().actions().addAction(std::move(action), this);
    return raw;
}

void Node::stopAllActions() { runtime().actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { runtime().actions().removeAction(action); }
void Node::stopActionByTag(int tag) { runtime().actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const {
    return runtime().actions().getActionByTag(tag, const_cast<Node*>(this));
}
size_t Node::getNumberOfRunningActions() const {
    return runtime().actions().numberOfRunningActions(const_cast<Node*>(this));
}

void Node::schedule(std::function<void(double)> callback, const std::string& key, double interval,
                    unsigned repeat, double delay) {
    runtime().scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(std::function<void(double)> callback, double delay,
                        const std::string& key) {
    runtime().scheduler().schedule(this, key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) { runtime().scheduler().unschedule(this, key); }
void Node::unscheduleAllCallbacks() { runtime().scheduler().unscheduleAll(this); }

void Node::setTouchHandler(TouchHandler handler, bool swallow) {
    auto listener = std::make_shared<TouchListener>();
    listener->swallowTouches = swallow;
    // One shared handler serves all four callbacks, so state it keeps from "began" is there for
    // the later phases; separate copies would drift apart. Only the result for "began" is passed
    // back to the dispatcher.
    auto h = std::make_shared<TouchHandler>(std::move(handler));
    listener->onTouchBegan = [h](Touch& t) { return (*h)("began", t.location.x, t.location.y); };
    listener->onTouchMoved = [h](Touch& t) { (*h)("moved", t.location.x, t.location.y); };
    listener->onTouchEnded = [h](Touch& t) { (*h)("ended", t.location.x, t.location.y); };
    listener->onTouchCancelled = [h](Touch& t) { (*h)("cancelled", t.location.x, t.location.y); };
    runtime().events().addTouchListener(listener, this);
}

const std::vector<std::shared_ptr<Node>>& Node::sortedChildren() {
    // Must precede the sort, whose comparison reads both children without a null check.
    compactChildren();
    if (childrenDirty_) {
        std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
            // Lower z first, then earlier arrival: (z 0, arrival 5), (z -1, arrival 9) and (z 0,
            // arrival 3) come out as arrivals 9, 3, 5.
            if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
            return a->arrival_ < b->arrival_;
        });
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
        childrenDirty_ = false;
    }
    return children_;
}

void Node::visit(Renderer& renderer, const Affine& parentWorld, double parentOpacity) {
    // Hides the whole subtree, since children are reached only through this call.
    if (!visible_) return;
    Affine world = parentWorld * getNodeToParentTransform();
    // Opacity multiplies down the tree: 128 under a parent at 0.5 gives about 0.25.
    double opacity = parentOpacity * (opacity_ / 255.0);
    const auto& kids = sortedChildren();
    size_t i = 0;
    // Children with negative z lie behind this node's own picture, the rest in front. The loops
    // expect no empty slots, so a draw override must not remove nodes.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(renderer, world, opacity);
    draw(renderer, world, opacity);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, world, opacity);
}

void Node::draw(Renderer&, const Affine&, double) {}

void Node::walkInDrawOrder(const std::function<void(Node*)>& fn) {
    // `fn` may remove nodes: their slots empty, and the walk passes over them.
    const auto& kids = sortedChildren();
    size_t i = 0;
    // An empty slot tells nothing about z, so this loop steps over it and stops at the first child
    // with z 0 or more. Copying the pointer keeps a child alive through its own walk even if `fn`
    // removes it. Unlike visit, hidden nodes are walked too.
    for (; i < kids.size() && (!kids[i] || kids[i]->localZ_ < 0); ++i)
        if (auto child = kids[i]) child->walkInDrawOrder(fn);
    fn(this);
    for (; i < kids.size(); ++i)
        if (auto child = kids[i]) child->walkInDrawOrder(fn);
}

}  // namespace engine
