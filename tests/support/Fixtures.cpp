#include "support/Fixtures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

namespace testkit {

namespace {

SDL_Surface* filled(int w, int h, unsigned rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32 color = SDL_MapRGBA(s->format, (rgba >> 24) & 0xff, (rgba >> 16) & 0xff,
                               (rgba >> 8) & 0xff, rgba & 0xff);
    SDL_FillRect(s, nullptr, color);
    return s;
}

}  // namespace

std::string writePng(const std::string& path, int w, int h, unsigned rgba) {
    SDL_Surface* s = filled(w, h, rgba);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

std::string writeJpeg(const std::string& path, int w, int h, unsigned rgba) {
    SDL_Surface* s = filled(w, h, rgba);
    IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    return path;
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testkit
