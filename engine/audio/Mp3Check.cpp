#include "engine/audio/Mp3Check.h"

#include <cstdint>

namespace engine {

namespace {

unsigned byteAt(std::string_view b, size_t i) { return static_cast<unsigned char>(b[i]); }

// Kilobits per second by bitrate index 1..14.
constexpr int kBitrates[5][14] = {
    {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1, layer I
    {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1, layer II
    {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1, layer III
    {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2/2.5, layer I
    {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2/2.5, II and III
};
constexpr int kSampleRates[3] = {44100, 48000, 32000};  // MPEG 1; halved for 2, quartered for 2.5

// The length in bytes of the frame whose header starts at `at`: 0 when no valid header is
// there, -1 for a free-format frame.
long frameLength(std::string_view b, size_t at) {
    if (at + 4 > b.size() || byteAt(b, at) != 0xFF || (byteAt(b, at + 1) & 0xE0) != 0xE0) return 0;
    const unsigned version = (byteAt(b, at + 1) >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const unsigned layer = (byteAt(b, at + 1) >> 1) & 3;    // 0: reserved, 1: III, 2: II, 3: I
    const unsigned bitrateIndex = byteAt(b, at + 2) >> 4;
    const unsigned rateIndex = (byteAt(b, at + 2) >> 2) & 3;
    const unsigned padding = (byteAt(b, at + 2) >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    if (bitrateIndex == 0) return -1;
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? 3 - int(layer) : (layer == 3 ? 3 : 4);
    const long bitrate = kBitrates[table][bitrateIndex - 1] * 1000L;
    const long rate = kSampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    if (layer == 3) return (12 * bitrate / rate + padding) * 4;
    if (layer == 1 && !mpeg1) return 72 * bitrate / rate + padding;
    return 144 * bitrate / rate + padding;
}

// The size of an ID3v2 tag starting at `at` (header, body and footer), 0 when none is there.
size_t id3v2Size(std::string_view b, size_t at) {
    if (at + 10 > b.size() || b.substr(at, 3) != "ID3") return 0;
    uint32_t size = 0;
    for (size_t i = 0; i < 4; ++i) {
        const unsigned v = byteAt(b, at + 6 + i);
        if (v & 0x80) return 0;
        size = size << 7 | v;
    }
    const bool footer = byteAt(b, at + 5) & 0x10;
    return 10 + size_t(size) + (footer ? 10 : 0);
}

bool isTrailingTag(std::string_view rest) {
    return (rest.size() == 128 && rest.substr(0, 3) == "TAG") || rest.substr(0, 8) == "APETAGEX" ||
           rest.substr(0, 6) == "LYRICS";
}

}  // namespace

std::string mp3Damage(std::string_view bytes) {
    if (bytes.empty()) return "empty file";
    size_t at = 0;
    size_t frames = 0;
    while (at < bytes.size()) {
        if (const size_t tag = id3v2Size(bytes, at)) {
            if (tag > bytes.size() - at) return "cut short inside a tag";
            at += tag;
            continue;
        }
        const long length = frameLength(bytes, at);
        if (length < 0) return {};
        if (length == 0) {
            if (frames > 0 && isTrailingTag(bytes.substr(at))) return {};
            return "no audio frame at byte " + std::to_string(at);
        }
        if (size_t(length) > bytes.size() - at)
            return "cut short in the frame at byte " + std::to_string(at);
        at += size_t(length);
        ++frames;
    }
    if (frames == 0) return "no audio frame";
    return {};
}

}  // namespace engine
