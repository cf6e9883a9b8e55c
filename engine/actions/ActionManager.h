#pragma once
// Runs every node's actions each frame. An action of a node that is not running waits;
// removing the node (cleanup) removes its actions.
//
// Nodes are stepped in the order their first action arrived, each node's actions in the order
// they were added. Adding and removing cost the same however many actions run: each node's
// actions are found through an index, and removed ones leave the lists at the end of the next
// frame, so an action may remove itself, its node or another node while the frame steps.
// Actions added during a frame start with the next one.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    void addAction(ActionPtr action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActions(Node* target) const;
    size_t totalActions() const { return live_; }
    void update(double dt);

private:
    struct Entry {
        ActionPtr action;
        bool removed = false;
        unsigned addedInFrame = 0;  // the frame that added it, while it runs
    };
    // One node's actions. Its place in the step order stays while it has actions.
    struct Target {
        Node* node;
        std::vector<Entry> entries;
        size_t live = 0;
        bool gone = false;           // all removed at once: dropped at the end of the frame
        bool runsThisFrame = false;  // its node was running when the frame began
    };
    Target* find(Node* target) const;
    void stopEntry(Target& t, Entry& e);
    // Drops removed actions and idle nodes; never while a frame steps.
    void compact();

    std::unordered_map<Node*, Target*> byNode_;
    // Step order; owns the records. Removed ones stay until compact(), so a record a frame
    // is stepping survives the removal of its node.
    std::vector<std::unique_ptr<Target>> order_;
    size_t live_ = 0;
    size_t removedEntries_ = 0;
    unsigned frame_ = 0;
    bool updating_ = false;
};

}  // namespace engine
