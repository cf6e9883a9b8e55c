#pragma once
// A scene's touch listener held as a handle: it registers on `listen` and removes itself from the
// dispatcher when reset or destroyed, so no game removes it by hand.
#include <functional>
#include <memory>

namespace engine {
class Node;
class TouchListener;
struct Touch;
}  // namespace engine

struct TouchHandlers {
    std::function<bool(engine::Touch&)> began{};
    std::function<void(engine::Touch&)> moved{};
    std::function<void(engine::Touch&)> ended{};
    std::function<void(engine::Touch&)> cancelled{};
};

class ScopedTouchListener {
public:
    ScopedTouchListener() = default;
    ~ScopedTouchListener() { reset(); }
    ScopedTouchListener(const ScopedTouchListener&) = delete;
    ScopedTouchListener& operator=(const ScopedTouchListener&) = delete;

    // A one-by-one listener with these handlers, not swallowing touches, bound to `node`; one
    // registered before is removed first.
    void listen(engine::Node& node, const TouchHandlers& handlers);
    // Removes the listener, if one is registered.
    void reset();
    const engine::TouchListener* get() const { return listener_.get(); }

private:
    std::shared_ptr<engine::TouchListener> listener_;
};
