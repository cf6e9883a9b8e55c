// Any bytes, read as a PNG and as a JPEG, must decode or fail with a reason: never crash,
// never hang, and never hand back a picture of another size than its header states.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/PictureReader.h"

namespace {
// A lower cap than the game's keeps each run small; the checks are the same code.
constexpr int kFuzzSide = 256;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::PictureHeader header = engine::readPictureHeader(bytes);
    for (const char* name : {"fuzz.png", "fuzz.jpg"}) {
        engine::DecodedPicture p = engine::decodePicture(name, bytes, kFuzzSide);
        if (p.surface) {
            if (header.format != engine::pictureFormatOfName(name)) std::abort();
            if (p.surface->w != header.width || p.surface->h != header.height) std::abort();
            if (p.surface->w > kFuzzSide || p.surface->h > kFuzzSide) std::abort();
        } else if (p.error.empty()) {
            std::abort();
        }
    }
    return 0;
}
