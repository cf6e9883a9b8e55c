#include "support/Fixtures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

namespace testkit {

std::string writePng(const std::string& path, int w, int h, unsigned rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32 color = SDL_MapRGBA(s->format, (rgba >> 24) & 0xff, (rgba >> 16) & 0xff,
                               (rgba >> 8) & 0xff, rgba & 0xff);
    SDL_FillRect(s, nullptr, color);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testkit
