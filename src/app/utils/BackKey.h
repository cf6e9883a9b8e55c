#pragma once
// The back key as every screen listens for it.
#include <functional>

namespace engine {
class Node;
}

namespace ui {

// Registers on `scene` a key-release listener that runs `onBack` when the back key is released
// (on any platform: `onBack` says where it acts); other keys do nothing. It ends with the scene.
void onBackKey(engine::Node& scene, std::function<void()> onBack);

}  // namespace ui
