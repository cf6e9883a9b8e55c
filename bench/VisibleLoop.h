#pragma once
// The fastest exact SDL loop for a frame of a real screen: the pictures a person can see, with
// the transforms the engine worked out, drawn by bare SDL calls from the loop's own textures,
// with every state change it does not need left out. What the engine draws is read from its
// frame (SdlRenderer::frameQuads), all of it, covered or not; which of it shows is the loop's
// own finding: everything under a later opaque picture or fill (not only one that covers the
// whole target), and everything off the target, is left out.
#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/render/SdlRenderer.h"

namespace bench {

class VisibleLoop {
public:
    VisibleLoop(SDL_Renderer* renderer, int width, int height);
    ~VisibleLoop();
    VisibleLoop(const VisibleLoop&) = delete;
    VisibleLoop& operator=(const VisibleLoop&) = delete;

    // Works out the next frame's calls (and uploads pictures it has not seen yet).
    void prepare(const std::vector<engine::SdlRenderer::Quad>& quads);
    // Draws the prepared frame and flushes.
    void draw();
    size_t calls() const { return calls_.size(); }
    bool clears() const { return clear_; }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        // Its state as the calls prepared so far leave it.
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        SDL_Color mod{0, 0, 0, 0};
        bool known = false;
    };
    struct Call {
        engine::SdlRenderer::Quad quad;
        SDL_Texture* texture = nullptr;
        bool setBlend = false, setColour = false, setAlpha = false;
    };
    Picture& pictureOf(const engine::Texture& texture);

    SDL_Renderer* renderer_;
    int width_, height_;
    // By texture and its pixels: a texture freed and another made at its address differ.
    std::map<std::pair<const engine::Texture*, const void*>, Picture> pictures_;
    std::vector<Call> calls_;
    bool clear_ = true;
};

}  // namespace bench
