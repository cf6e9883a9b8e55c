#pragma once
// The desktop window on a real display (X11, Wayland or the console's KMS/DRM): resizable,
// landscape, a hardware renderer when there is one and SDL's software renderer otherwise.
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Node;
class SdlRenderer;

class DesktopWindow {
public:
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False, with a one-line reason, when no real display can be opened: SDL's offscreen and
    // dummy drivers would run a window nobody sees.
    bool open(const std::string& title, int width, int height, bool fullscreen, std::string& error);

    // Window size (input coordinates) and drawable size (pixels); they differ on high-DPI screens.
    void windowSize(int& width, int& height) const;
    void pixelSize(int& width, int& height) const;
    // As the renderer reports itself, not as it was asked for. Whether it has vsync does not
    // matter: the loop paces itself either way.
    bool isAccelerated() const { return accelerated_; }
    const std::string& rendererName() const { return rendererName_; }
    // The refresh rate of the display the window is on; 0 when the display does not say.
    double refreshRate() const;
    bool isFullscreen() const;
    // Fullscreen at the desktop's resolution; back in a window at the window's last size.
    void setFullscreen(bool on);
    void setIcon(SDL_Surface* icon);

    // Draws the tree (design space, `designHeight` units high, scaled to the drawable height)
    // over black and shows it.
    void present(Node* root, double designHeight);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool accelerated_ = false;
    std::string rendererName_;
    int windowedWidth_ = 0, windowedHeight_ = 0;
    bool videoStarted_ = false;
};

// Whether SDL's video driver of this name shows a window someone can see.
bool isRealVideoDriver(const std::string& name);

}  // namespace engine
