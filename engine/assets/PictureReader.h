#pragma once
// The one way the engine turns a picture file into pixels. The file is read into memory under a
// size cap, its signature must agree with its name (.png holds PNG, .jpg or .jpeg holds JPEG;
// nothing else is decoded, nothing is guessed from the content), and the width and height its
// header states are checked before any pixel is decoded. Decoding runs from the memory buffer,
// so a short or damaged file ends in an error, never in a read that waits for more.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// The largest picture side the engine decodes: the game's own pictures stay within it.
inline constexpr int kMaxPictureSide = 4096;
// A picture file larger than this is refused unread.
inline constexpr size_t kMaxPictureFileBytes = size_t(64) << 20;

enum class PictureFormat { Unknown, Png, Jpeg };

// What a picture's first bytes say: its format by signature and the size its header states
// (0 x 0 when the header is cut short or names none).
struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0, height = 0;
};
PictureHeader readPictureHeader(std::string_view bytes);

// The format a file name stands for by its extension, in any letter case.
PictureFormat pictureFormatOfName(std::string_view name);

struct SurfaceFree {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A decoded picture (RGBA32 pixels), or null and why not.
struct DecodedPicture {
    SurfacePtr surface;
    std::string error;
    // Known to have full alpha in every pixel: a JPEG holds no alpha of its own.
    bool opaque = false;
};

// Decodes `bytes` as the picture `name` names. `maxSide` may lower the side cap (never raise
// it). Safe on any input and on any thread. Out of memory, SDL sets its error text for the
// calling thread: a thread of our own that decodes frees it with SDL_TLSCleanup as it ends, as
// the preloader's does.
DecodedPicture decodePicture(std::string_view name, std::string_view bytes,
                             int maxSide = kMaxPictureSide);
// Reads the file (a regular file of at most kMaxPictureFileBytes) and decodes it.
DecodedPicture readPictureFile(const std::string& path, int maxSide = kMaxPictureSide);

}  // namespace engine
