#pragma once
// A sound file for audio tests, written without an encoder: MPEG-1 layer III frames of
// silence (44.1 kHz mono, 32 kbit/s). A frame whose side information is all zero carries no
// coded samples, so every decoder reads it as 1152 samples of silence.
#include <cmath>
#include <fstream>
#include <string>

namespace testkit {

inline void writeMp3(const std::string& path, double seconds) {
    constexpr int kRate = 44100, kSamplesPerFrame = 1152;
    constexpr size_t kFrameBytes = 144 * 32000 / kRate;  // 104, no padding
    // Sync, MPEG-1, layer III, no CRC; 32 kbit/s, 44.1 kHz, no padding; mono.
    std::string frame(kFrameBytes, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x10';
    frame[3] = '\xC0';
    const int frames = int(std::ceil(seconds * kRate / kSamplesPerFrame));
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < frames; ++i) out << frame;
}

}  // namespace testkit
