#pragma once
// PNG encoding of cairo pictures. Flat vector art has few distinct colours apart from its
// anti-aliased edges, so a picture is stored with a 256-colour palette (with alpha) whenever
// that changes it imperceptibly, which makes the tree about three times smaller; otherwise it is
// stored in true colour.
#include <cstdint>
#include <vector>

namespace assetgen {

// `argb` is cairo's premultiplied, native-endian ARGB32 with the given row stride in bytes.
std::vector<uint8_t> encodePng(const unsigned char* argb, int width, int height, int stride);

}  // namespace assetgen
