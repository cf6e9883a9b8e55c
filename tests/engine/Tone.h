/*
 * Computes the whole sine in memory, encodes it in one call plus a flush, and writes the file only
 * at the end.
 */
#pragma once
// A sound file for audio tests: a mono sine tone encoded as MP3 with LAME.
#include <lame/lame.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace testkit {

inline void writeMp3(const std::string& path, double seconds) {
    const int rate = 22050;
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 32);
    lame_init_params(lame);
    std::vector<short> pcm(size_t(rate * seconds));
    // 0.06 radians a sample at 22050 Hz is a tone of about 210 Hz.
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = short(6000 * std::sin(i * 0.06));
    // LAME's worst case: 1.25 times the samples plus 7200 bytes.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), mp3.data(),
                               int(mp3.size()));
    // The encoder holds back its last samples until flushed.
    n += lame_encode_flush(lame, mp3.data() + n, int(mp3.size()) - n);
    lame_close(lame);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char*>(mp3.data()), n);
}

}  // namespace testkit
