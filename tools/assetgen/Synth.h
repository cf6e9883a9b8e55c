#pragma once
// Sound synthesis: mono float samples at one rate, and the building blocks every sound here is
// made of (tones, bells, sweeps, noise, drums) plus a small song renderer for the music loops.
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

struct Pcm {
    std::vector<float> samples;

    explicit Pcm(double seconds = 0) : samples(std::size_t(seconds * kSampleRate), 0.f) {}
    double seconds() const { return double(samples.size()) / kSampleRate; }
    // Grows to hold `seconds` if shorter.
    void reserveSeconds(double seconds);
    void append(const Pcm& other, double gapSeconds = 0);
};

enum class Wave { Sine, Triangle, Square, Saw };

double midiHz(double note);

void addTone(Pcm& p, double t0, double dur, double hz, double amp, Wave wave = Wave::Sine,
             double attack = 0.01, double release = 0.05);
// A bell: a sine with inharmonic partials, each decaying exponentially.
void addChime(Pcm& p, double t0, double hz, double amp, double decay = 0.6);
// A pluck: bright attack that fades fast, good for ticks and pops.
void addPluck(Pcm& p, double t0, double hz, double amp, double decay = 0.12);
void addSweep(Pcm& p, double t0, double dur, double hz0, double hz1, double amp,
              Wave wave = Wave::Sine);
// Filtered white noise with a rise and fall; `tone` 0..1 darkens (0) or brightens (1) it.
void addNoise(Pcm& p, double t0, double dur, double amp, double tone, uint32_t seed,
              double attack = 0.005);
void addKick(Pcm& p, double t0, double amp);
void addHat(Pcm& p, double t0, double amp, uint32_t seed);

// Scales so that the loudest sample reaches `peak`.
void normalize(Pcm& p, double peak = 0.85);
// Short fades at both ends, so a clip starts and stops without a click.
void fadeEdges(Pcm& p, double seconds = 0.01);

struct Song {
    double bpm = 110;
    int rootNote = 60;  // MIDI note of the key's tonic
    int bars = 8;       // 4 beats each
    uint32_t seed = 1;  // chooses the melody
    Wave lead = Wave::Triangle;
    double leadOctave = 12;  // above the root
    bool drums = true;
    bool pad = true;
    // Chord roots per bar, as scale degrees 0..6 of the major scale; repeated over the bars.
    std::vector<int> progression = {0, 4, 5, 3};
};

// A cheerful loop: pentatonic melody, bass on the chord roots, soft chord pad, light drums.
Pcm renderSong(const Song& song);

}  // namespace assetgen
