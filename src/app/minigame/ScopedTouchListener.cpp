/*
 * Registers one touch listener for a node and keeps the handle needed to take it out of the
 * dispatcher again.
 */
#include "app/minigame/ScopedTouchListener.h"

#include "engine/events/Events.h"
#include "engine/runtime/Runtime.h"

void ScopedTouchListener::listen(engine::Node& node, const TouchHandlers& handlers) {
    reset();
    listener_ = std::make_shared<engine::TouchListener>();
    listener_->swallowTouches = false;
    listener_->onTouchBegan = handlers.began;
    listener_->onTouchMoved = handlers.moved;
    listener_->onTouchEnded = handlers.ended;
    listener_->onTouchCancelled = handlers.cancelled;
    engine::events().addTouchListener(listener_, &node);
}

void ScopedTouchListener::reset() {
    // Lets reset run repeatedly, as listen and the destructor both call it.
    if (!listener_) return;
    // A handle that outlives its runtime has nothing left to remove itself from.
    if (engine::Runtime* rt = engine::Runtime::current())
        rt->events().removeTouchListener(listener_.get());
    // Dropped last, because the removal above still needs the listener's pointer.
    listener_.reset();
}
