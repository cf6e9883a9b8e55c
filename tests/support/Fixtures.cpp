/*
 * Writes and reads the small files that tests work on. Pictures go out through SDL surfaces and
 * come back as packed pixel values, while a second path assembles PNG bytes by hand, so that a
 * header can state a size its pixel data doesn't fill. treeSnapshot turns a folder into a map of
 * strings, and Sentinel compares two such maps to tell whether its folder changed.
 */
#include "support/Fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/Driver.h"

namespace fs = std::filesystem;

namespace testkit {

namespace {

// The caller owns the surface and must free it. Colours are packed as 0xRRGGBBAA, so 0xff0000ff is
// opaque red.
SDL_Surface* filled(int w, int h, unsigned rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32 color = SDL_MapRGBA(s->format, (rgba >> 24) & 0xff, (rgba >> 16) & 0xff,
                               (rgba >> 8) & 0xff, rgba & 0xff);
    SDL_FillRect(s, nullptr, color);
    return s;
}

const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// PNG stores its integers with the high byte first, whatever the machine's own order: 13 becomes
// 00 00 00 0d.
std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

uint32_t be32At(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | uint8_t(bytes[at + i]);
    return v;
}

// The length field counts the data alone, but the checksum covers the type and the data together.
std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    return be32(uint32_t(data.size())) + body + be32(uint32_t(crc));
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

// A file that can't be opened gives an empty string, the same as an empty file.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Picture readPicture(const std::string& path) {
    Picture pic;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return pic;
    // RGBA32 names a byte order, not a word layout, so the bytes of each pixel are R, G, B, A on
    // any machine.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return pic;
    pic.width = s->w;
    pic.height = s->h;
    pic.pixels.reserve(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond 4 * w bytes.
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

std::string pngClaiming(uint32_t w, uint32_t h, uint32_t rows) {
    // Each row is one filter byte and four bytes per pixel: w = 2 and rows = 1 make 9 zero bytes.
    std::string raw(size_t(rows) * (1 + size_t(w) * 4), '\0');
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    packed.resize(packedSize);
    // The explicit length 5 keeps the zero bytes, at which a plain C string would end.
    const std::string ihdr = be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    return kPngSignature + pngChunk("IHDR", ihdr) + pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

std::pair<uint32_t, uint32_t> pngSize(const std::string& bytes) {
    // The signature takes 8 bytes, the chunk's length and type 8 more, so the width is at 16, the
    // height at 20, and 24 bytes are enough.
    if (bytes.size() < 24 || bytes.compare(0, 8, kPngSignature) != 0) return {0, 0};
    return {be32At(bytes, 16), be32At(bytes, 20)};
}

std::map<std::string, std::string> treeSnapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = it->path().lexically_relative(root).string();
        // Links are tested first because is_directory follows them and would report a link to a
        // folder as a folder.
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
    // Comes last, so that the baseline includes the files just written.
    settle();
}

Sentinel::~Sentinel() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    fs::remove_all(dir, ec);
}

}  // namespace testkit
