/*
 * Turns float samples into an MP3 byte stream held in memory: it configures the encoder, converts
 * to 16-bit, feeds fixed-size chunks, then flushes what the encoder still holds.
 */
#include "Mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

std::vector<uint8_t> encodeMp3(const Pcm& pcm, int kbps, int outRate) {
    lame_global_flags* gf = lame_init();
    if (!gf) throw std::runtime_error("lame: cannot initialise");
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, outRate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    lame_set_write_id3tag_automatic(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        throw std::runtime_error("lame: bad parameters");
    }

    std::vector<short> ints(pcm.samples.size());
    // Clamping first keeps an over-loud sample from wrapping in the short; 0.5 becomes 16383.5 and
    // rounds to 16384, while -1 gives -32767.
    for (std::size_t i = 0; i < ints.size(); ++i)
        ints[i] = short(std::lround(std::clamp(pcm.samples[i], -1.f, 1.f) * 32767.f));

    std::vector<uint8_t> out;
    const std::size_t chunk = 8192;
    // LAME's worst case is 1.25 bytes per sample plus 7200, so 17440 bytes here.
    std::vector<unsigned char> buf(chunk * 5 / 4 + 7200);
    for (std::size_t at = 0; at < ints.size(); at += chunk) {
        int n = int(std::min(chunk, ints.size() - at));
        int got = lame_encode_buffer(gf, ints.data() + at, nullptr, n, buf.data(), int(buf.size()));
        if (got < 0) {
            lame_close(gf);
            throw std::runtime_error("lame: encoding failed");
        }
        out.insert(out.end(), buf.begin(), buf.begin() + got);
    }
    // The encoder holds samples back until a frame is full, so the tail arrives here.
    int got = lame_encode_flush(gf, buf.data(), int(buf.size()));
    if (got > 0) out.insert(out.end(), buf.begin(), buf.begin() + got);
    lame_close(gf);
    return out;
}

}  // namespace assetgen
