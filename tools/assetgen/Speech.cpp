/*
 * Turns text into sound by running espeak-ng as a child process, reading back the WAV file it
 * writes and resampling that to the program's rate. speak raises the speaking rate and tries again
 * while a clip is longer than the caller allows. After one failed run it stops trying and answers
 * with placeholder tones for the rest of the process, printing a single notice.
 */
#include "Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

extern char** environ;

namespace assetgen {

namespace {

// Set on the first failure and not cleared again. It is atomic because clips may be made on
// several threads.
std::atomic<bool> gUnavailable{false};
std::once_flag gWarned;

// The top byte is widened before the shift, since shifting it as an int could reach the sign bit.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// 16-bit PCM WAV, any rate and channel count, into mono at our rate.
std::optional<Pcm> readWav(const std::vector<uint8_t>& d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4))
        return std::nullopt;
    int channels = 1, rate = 0, bits = 0;
    std::size_t at = 12;
    // Walks the chunks, each an 8-byte header and a body. "fmt " must precede "data": bits starts
    // at 0, so data found first is refused.
    while (at + 8 <= d.size()) {
        uint32_t len = le32(&d[at + 4]);
        const uint8_t* body = &d[at + 8];
        // A chunk may claim more bytes than the file holds, so only those present are used.
        std::size_t avail = std::min<std::size_t>(len, d.size() - at - 8);
        if (!std::memcmp(&d[at], "fmt ", 4) && avail >= 16) {
            channels = le16(body + 2);
            rate = int(le32(body + 4));
            bits = le16(body + 14);
        } else if (!std::memcmp(&d[at], "data", 4)) {
            if (bits != 16 || rate <= 0 || channels <= 0) return std::nullopt;
            std::size_t frames = avail / (2 * std::size_t(channels));
            std::vector<float> in(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                // Steps over whole frames and takes the first channel of each.
                int16_t s = int16_t(le16(body + i * 2 * channels));
                in[i] = s / 32768.f;
            }
            Pcm out;
            std::size_t n = std::size_t(double(frames) * kSampleRate / rate);
            out.samples.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                // Linear interpolation. If rate is half of kSampleRate, output 3 reads position
                // 1.5, midway between in[1] and in[2]. With no frames n is 0 and the loop is
                // skipped.
                double src = double(i) * rate / kSampleRate;
                std::size_t j = std::size_t(src);
                double f = src - double(j);
                float a = in[std::min(j, frames - 1)], b = in[std::min(j + 1, frames - 1)];
                out.samples[i] = float(a + (b - a) * f);
            }
            return out;
        }
        // Bodies are padded to an even length: one of 5 bytes moves on by 14.
        at += 8 + len + (len & 1);
    }
    return std::nullopt;
}

std::optional<Pcm> runEspeak(const std::string& text, const Voice& voice, int wpm) {
    static std::atomic<unsigned> counter{0};
    // Process id plus counter keeps parallel runs from sharing a file.
    auto path =
        std::filesystem::temp_directory_path() /
        ("pellamoor-speech-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".wav");
    std::string speed = std::to_string(wpm), pitch = std::to_string(voice.pitch);
    std::string file = path.string();
    std::vector<char*> argv;
    // No shell is involved, so the text needs no quoting, and "--" keeps text that begins with a
    // dash from being read as an option.
    const char* args[] = {"espeak-ng",   "-v", voice.name.c_str(), "-s", speed.c_str(), "-p",
                          pitch.c_str(), "-w", file.c_str(),       "--", text.c_str()};
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    std::optional<Pcm> result;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        result = readWav(bytes);
    }
    // The error_code form does not throw if the child left no file.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return result;
}

// Stands in for speech: a soft two-note "hm-hm" as long as the words would take.
Pcm placeholder(const std::string& text) {
    double words = 1;
    // Words are spaces plus one: two spaces make 3 words and 1.2 s. The cap of 4 s takes over from
    // 13 words.
    for (char c : text) words += c == ' ';
    double dur = std::min(4.0, 0.3 + words * 0.3);
    Pcm p(dur);
    addTone(p, 0.05, dur * 0.45, 330, 0.3, Wave::Sine, 0.03, 0.1);
    addTone(p, 0.1 + dur * 0.45, dur * 0.4, 392, 0.3, Wave::Sine, 0.03, 0.1);
    return p;
}

}  // namespace

Pcm speak(const std::string& text, const Voice& voice, double maxSeconds) {
    if (!gUnavailable) {
        int wpm = voice.wordsPerMinute;
        for (int attempt = 0; attempt < 4; ++attempt) {
            std::optional<Pcm> pcm = runEspeak(text, voice, wpm);
            if (!pcm) {
                gUnavailable = true;
                break;
            }
            // The fourth attempt is kept whatever its length. From 150 words a minute the tries
            // run at 150, 180, 216 and 259.
            if (maxSeconds <= 0 || pcm->seconds() <= maxSeconds || attempt == 3) {
                normalize(*pcm, 0.9);
                fadeEdges(*pcm, 0.005);
                return *pcm;
            }
            wpm = int(wpm * 1.2);
        }
    }
    std::call_once(gWarned, [] {
        std::puts("assetgen: espeak-ng could not be run; spoken clips are placeholder tones");
    });
    return placeholder(text);
}

}  // namespace assetgen
