#pragma once
// Runs every node's actions each frame. An action of a node that is not running waits;
// removing the node (cleanup) removes its actions.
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
    size_t totalActions() const;
    void update(double dt);

private:
    struct Entry {
        ActionPtr action;
        bool removed = false;
    };
    std::unordered_map<Node*, std::vector<std::shared_ptr<Entry>>> byTarget_;
    // Insertion order of targets, so updates are deterministic.
    std::vector<Node*> order_;
};

}  // namespace engine
