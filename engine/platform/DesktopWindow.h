#pragma once
// The desktop window: resizable, landscape, a hardware renderer when there is one and SDL's
// software renderer otherwise.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Node;
class SdlRenderer;

class DesktopWindow {
public:
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False, with the reason, when no display can be opened.
    bool open(const std::string& title, int width, int height, std::string& error);

    // Window size (input coordinates) and drawable size (pixels); they differ on high-DPI screens.
    void windowSize(int& width, int& height) const;
    void pixelSize(int& width, int& height) const;
    bool isAccelerated() const { return accelerated_; }

    // Draws the tree (design space scaled to the drawable height) over black and shows it.
    void present(Node* root);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool accelerated_ = false;
};

}  // namespace engine
