#pragma once
// MP3 encoding of synthesised or spoken clips with libmp3lame (constant bit rate, mono).
#include <cstdint>
#include <vector>

#include "Synth.h"

namespace assetgen {

// `outRate` below the synthesis rate suits speech, which needs no more than 8 kHz of bandwidth.
std::vector<uint8_t> encodeMp3(const Pcm& pcm, int kbps = 32, int outRate = kSampleRate);

}  // namespace assetgen
