#include "support/Fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/Driver.h"

namespace fs = std::filesystem;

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

Picture readPicture(const std::string& path) {
    Picture pic;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return pic;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return pic;
    pic.width = s->w;
    pic.height = s->h;
    pic.pixels.reserve(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            pic.pixels.push_back(uint32_t(row[4 * x]) << 24 | uint32_t(row[4 * x + 1]) << 16 |
                                 uint32_t(row[4 * x + 2]) << 8 | row[4 * x + 3]);
    }
    SDL_FreeSurface(s);
    return pic;
}

bool pictureSize(const std::string& path, int& w, int& h) {
    const Picture pic = readPicture(path);
    w = pic.width;
    h = pic.height;
    return !pic.empty();
}

int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> treeSnapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = it->path().lexically_relative(root).string();
        if (it->is_symlink()) {
            out[rel] = "link " + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            out[rel] = "folder";
        } else {
            out[rel] = "file " + readBytes(it->path().string());
        }
    }
    return out;
}

Sentinel::Sentinel() : dir(makeTempDir("pellamoor-sentinel")) {
    writeText((dir / "keep.txt").string(), "keep me");
    fs::create_directory(dir / "folder");
    writeText((dir / "folder" / "inside.txt").string(), "keep me too");
    settle();
}

Sentinel::~Sentinel() {
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace testkit
