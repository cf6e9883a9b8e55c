#include "engine/platform/DesktopWindow.h"

#include <SDL.h>
#include <strings.h>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The drivers that put a window on a screen, in SDL's own order of preference.
constexpr const char* kRealDrivers[] = {"x11", "wayland", "KMSDRM"};

// The real drivers worth trying here. Without XDG_RUNTIME_DIR libwayland has no socket to
// find and prints a complaint of its own, so Wayland is left out.
std::string realDriverList() {
    std::string list;
    for (const char* d : kRealDrivers) {
        if (std::string(d) == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
        list += (list.empty() ? "" : ",") + std::string(d);
    }
    return list;
}

}  // namespace

bool isRealVideoDriver(const std::string& name) {
    for (const char* d : kRealDrivers)
        if (strcasecmp(d, name.c_str()) == 0) return true;
    return false;
}

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
    renderer_.reset();  // its textures belong to sdl_
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::open(const std::string& title, int width, int height, bool fullscreen,
                         std::string& error) {
    // One finger is one touch: no mouse events made up from touches, nor touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without SDL_VIDEODRIVER, SDL would fall through to its offscreen driver when there is no
    // display; only the real ones may be tried. The variable, when set, still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, realDriverList().c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !isRealVideoDriver(driver)) {
        error =
            std::string("SDL's ") + (driver ? driver : "unknown") + " video driver shows no window";
        return false;
    }
    windowedWidth_ = width;
    windowedHeight_ = height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    // A software renderer's picture goes to the screen as it is (MIT-SHM on X11), not through
    // an OpenGL texture: there is a software renderer only where OpenGL is slow or missing, and
    // Mesa's CPU rasteriser doubles the cost of every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        error = SDL_GetError();
        return false;
    }
    // SDL_RENDER_DRIVER and SDL_RENDER_VSYNC override what was asked for, so ask what we got.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl_, &info) == 0) {
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        rendererName_ = info.name ? info.name : "";
    }
    // Linear filtering is free on a GPU but nearly triples a software renderer's frame.
    renderer_ = std::make_unique<SdlRenderer>(sdl_, /*smooth=*/accelerated_);
    return true;
}

void DesktopWindow::windowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void DesktopWindow::pixelSize(int& width, int& height) const {
    SDL_GetRendererOutputSize(sdl_, &width, &height);
}

double DesktopWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool DesktopWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopWindow::setFullscreen(bool on) {
    if (on == isFullscreen()) return;
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Not every window manager (or none) gives the old size back, least of all to a window
    // that started fullscreen.
    if (!on) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void DesktopWindow::setIcon(SDL_Surface* icon) {
    if (icon) SDL_SetWindowIcon(window_, icon);
}

void DesktopWindow::present(Node* root, double designHeight) {
    int w = 0, h = 0;
    pixelSize(w, h);
    if (root && h > 0) {
        renderer_->setViewport(h / designHeight, h);
        renderer_->drawFrame(*root, {0, 0, 0, 255});
    } else {
        renderer_->clear({0, 0, 0, 255});
    }
    SDL_RenderPresent(sdl_);
}

}  // namespace engine
