/*
 * Builds sounds by adding samples into a shared float buffer, so overlapping notes simply sum.
 * Each generator first grows the buffer to cover its time span, then turns seconds into sample
 * positions and adds its wave, shaped by an envelope, to what is already there. The song renderer
 * lays melody, bass, chords and drums over one another this way, then cuts, scales and fades the
 * mix. Sums are not limited while mixing, so levels matter only relative to each other until the
 * final scaling. Random choices come from a seeded generator, which keeps output repeatable.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kTau = 2 * M_PI;

// A small deterministic generator: the same seed gives the same sounds on every machine.
struct Lcg {
    uint32_t s;
    // The multiplication spreads neighbouring seeds far apart, so bars seeded 8, 9, 10 do not
    // start with nearly equal values. Overflow wraps, as unsigned arithmetic guarantees.
    explicit Lcg(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    uint32_t next() {
        s = s * 1664525u + 1013904223u;
        return s;
    }
    // Drops the low 8 bits, which repeat with short periods in a generator of this kind; the
    // remaining 24 fit a double exactly.
    double unit() { return (next() >> 8) / double(1u << 24); }  // [0, 1)
    int below(int n) { return int(unit() * n); }
};

double waveAt(Wave w, double phase) {  // phase in cycles
    // Keeping only the fraction lets callers pass an ever-growing phase; floor also handles
    // negatives, so -0.25 becomes 0.75.
    double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * f);
        case Wave::Triangle:
            return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
        case Wave::Square:
            return f < 0.5 ? 0.7 : -0.7;
        case Wave::Saw:
            return 2 * f - 1;
    }
    return 0;
}

// Times before zero clamp to the first sample; fractions of a sample are cut off.
std::size_t index(double t) { return std::size_t(std::max(0.0, t) * kSampleRate); }
}  // namespace

void Pcm::reserveSeconds(double s) {
    // Generators write up to index(t0) + index(dur); the extra sample absorbs rounding in t0 +
    // dur, so that for non-negative times the last write stays inside the buffer.
    std::size_t n = std::size_t(s * kSampleRate) + 1;
    if (samples.size() < n) samples.resize(n, 0.f);
}

void Pcm::append(const Pcm& other, double gap) {
    samples.resize(samples.size() + index(gap), 0.f);
    samples.insert(samples.end(), other.samples.begin(), other.samples.end());
}

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void addTone(Pcm& p, double t0, double dur, double hz, double amp, Wave wave, double attack,
             double release) {
    p.reserveSeconds(t0 + dur);
    std::size_t i0 = index(t0), n = index(dur);
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        // The smallest of the rising ramp, full level and falling ramp wins, so a short tone may
        // never reach full level: with attack 0.01 and release 0.05, a 0.05 s tone peaks at about
        // 0.83. The 1e-4 floor prevents division by zero.
        double env =
            std::min({1.0, t / std::max(attack, 1e-4), (dur - t) / std::max(release, 1e-4)});
        env = std::max(env, 0.0);
        p.samples[i0 + i] += float(amp * env * waveAt(wave, hz * t));
    }
}

void addChime(Pcm& p, double t0, double hz, double amp, double decay) {
    // Pairs of frequency ratio and level. The ratio also speeds up the decay below, so higher
    // partials die first and the bell mellows as it rings.
    const double partials[][2] = {{1.0, 1.0}, {2.0, 0.45}, {3.01, 0.22}, {4.2, 0.12}};
    // After five decay times the fundamental is down to about 0.7%, so stopping there is barely
    // audible.
    double dur = decay * 5;
    p.reserveSeconds(t0 + dur);
    std::size_t i0 = index(t0), n = index(dur);
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        double v = 0;
        for (const auto& pr : partials)
            v += pr[1] * std::exp(-t * pr[0] / decay) * std::sin(kTau * hz * pr[0] * t);
        double attack = std::min(1.0, t / 0.003);
        p.samples[i0 + i] += float(amp * attack * v * 0.6);
    }
}

void addPluck(Pcm& p, double t0, double hz, double amp, double decay) {
    double dur = decay * 6;
    p.reserveSeconds(t0 + dur);
    std::size_t i0 = index(t0), n = index(dur);
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        double env = std::exp(-t / decay) * std::min(1.0, t / 0.002);
        // The octave above fades on its own shorter curve as well as the shared one, leaving a
        // plain sine after the bright start.
        double v = std::sin(kTau * hz * t) +
                   0.3 * std::sin(kTau * 2 * hz * t) * std::exp(-t / (decay * 0.4));
        p.samples[i0 + i] += float(amp * env * v);
    }
}

void addSweep(Pcm& p, double t0, double dur, double hz0, double hz1, double amp, Wave wave) {
    p.reserveSeconds(t0 + dur);
    std::size_t i0 = index(t0), n = index(dur);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate, u = t / dur;
        // Interpolates by ratio, so pitch moves evenly to the ear: from 200 to 800 Hz it passes
        // 400 at the midpoint. Both frequencies must be above zero.
        double hz = hz0 * std::pow(hz1 / hz0, u);
        // Phase is summed step by step because the frequency changes; hz * t would jump ahead of
        // the intended pitch.
        phase += hz / kSampleRate;
        double env = std::min({1.0, t / 0.01, (dur - t) / 0.04});
        p.samples[i0 + i] += float(amp * std::max(0.0, env) * waveAt(wave, phase));
    }
}

void addNoise(Pcm& p, double t0, double dur, double amp, double tone, uint32_t seed,
              double attack) {
    p.reserveSeconds(t0 + dur);
    Lcg rng(seed);
    std::size_t i0 = index(t0), n = index(dur);
    // One-pole low-pass: k runs from 0.02 at tone 0 to 0.92 at tone 1, and a small k follows the
    // white noise slowly, leaving the low rumble. The last factor below lifts dark noise by up to
    // 1.5, as filtering makes it quieter.
    double lp = 0, k = 0.02 + 0.9 * tone * tone;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        double white = rng.unit() * 2 - 1;
        lp += k * (white - lp);
        double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::pow(1 - t / dur, 2);
        p.samples[i0 + i] += float(amp * env * lp * (1.5 - tone * 0.5));
    }
}

void addKick(Pcm& p, double t0, double amp) {
    double dur = 0.25;
    p.reserveSeconds(t0 + dur);
    std::size_t i0 = index(t0), n = index(dur);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        // The pitch drops from 135 Hz towards 45 Hz within a few hundredths of a second, which
        // gives the thump.
        double hz = 45 + 90 * std::exp(-t / 0.04);
        phase += hz / kSampleRate;
        p.samples[i0 + i] += float(amp * std::exp(-t / 0.08) * std::sin(kTau * phase));
    }
}

void addHat(Pcm& p, double t0, double amp, uint32_t seed) {
    addNoise(p, t0, 0.05, amp, 1.0, seed, 0.001);
}

void normalize(Pcm& p, double peak) {
    float m = 0;
    for (float s : p.samples) m = std::max(m, std::fabs(s));
    // A silent or empty clip has no peak to scale by and is left alone.
    if (m <= 0) return;
    float k = float(peak / m);
    for (float& s : p.samples) s *= k;
}

void fadeEdges(Pcm& p, double seconds) {
    // Capped at half the clip so the two fades never overlap; with fewer than two samples n is 0
    // and the loop, with its division, is skipped.
    std::size_t n = std::min(index(seconds), p.samples.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        float k = float(i) / float(n);
        p.samples[i] *= k;
        p.samples[p.samples.size() - 1 - i] *= k;
    }
}

Pcm renderSong(const Song& song) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    static const int penta[] = {0, 2, 4, 7, 9, 12, 14, 16};
    const double beat = 60.0 / song.bpm;
    // Four beats a bar: 8 bars at 110 bpm are 32 beats, about 17.5 s.
    const double total = song.bars * 4 * beat;
    Pcm p(total + 0.5);
    Lcg rng(song.seed);

    // The melody walks the pentatonic scale in small steps, so it always sounds friendly;
    // the first half repeats in the second with a different ending, as children's tunes do.
    std::vector<std::pair<double, int>> phrase;  // (length in beats, pentatonic index or -1)
    {
        int idx = 2;
        double b = 0;
        const double halfBeats = song.bars * 2;
        while (b < halfBeats - 1e-9) {
            // The order of the random draws (length, step, rest) fixes the tune; adding or moving
            // one changes the melody of every seed.
            double len = rng.unit() < 0.65 ? 0.5 : 1.0;
            // Trims the last note so the phrase fills its half exactly and the repeat starts on
            // the beat.
            if (b + len > halfBeats) len = halfBeats - b;
            int step = rng.below(5) - 2;
            // Steps run from -2 to 2; the clamp keeps idx within penta's eight entries. A rest
            // does not reset idx, so the walk resumes from there.
            idx = std::clamp(idx + step, 0, 7);
            bool rest = rng.unit() < 0.1;
            phrase.emplace_back(len, rest ? -1 : idx);
            b += len;
        }
    }
    auto playPhrase = [&](double start, bool ending) {
        double b = 0;
        for (std::size_t i = 0; i < phrase.size(); ++i) {
            auto [len, idx] = phrase[i];
            // Applies even if the last entry is a rest, so the song always closes on a note.
            if (ending && i + 1 == phrase.size()) idx = 0;  // land on the tonic
            if (idx >= 0) {
                double hz = midiHz(song.rootNote + song.leadOctave + penta[idx]);
                addTone(p, start + b * beat, len * beat * 0.92, hz, 0.22, song.lead, 0.01, 0.06);
                addTone(p, start + b * beat, len * beat * 0.92, hz * 2, 0.04, Wave::Sine, 0.01,
                        0.06);
            }
            b += len;
        }
    };
    playPhrase(0, false);
    playPhrase(song.bars * 2 * beat, true);

    for (int bar = 0; bar < song.bars; ++bar) {
        // Wraps round a progression shorter than the song; it must hold at least one degree, each
        // within 0..6 to index major.
        int degree = song.progression[std::size_t(bar) % song.progression.size()];
        int root = song.rootNote - 12 + major[degree];
        double t = bar * 4 * beat;
        // Bass: root on beats 1 and 3, fifth on 2 and 4.
        for (int q = 0; q < 4; ++q) {
            int n = root + (q % 2 ? 7 : 0) - 12;
            addTone(p, t + q * beat, beat * 0.8, midiHz(n), 0.28, Wave::Sine, 0.005, 0.08);
        }
        if (song.pad) {
            // Stacks every second scale degree into a triad, moving notes past the seventh up an
            // octave. Degree 5 gives offsets 9, 12 and 16.
            int third = major[(degree + 2) % 7] + ((degree + 2) >= 7 ? 12 : 0);
            int fifth = major[(degree + 4) % 7] + ((degree + 4) >= 7 ? 12 : 0);
            for (int n : {major[degree], third, fifth})
                addTone(p, t, 4 * beat, midiHz(song.rootNote + n), 0.05, Wave::Triangle, 0.3, 0.4);
        }
        if (song.drums) {
            for (int q = 0; q < 4; ++q) {
                if (q % 2 == 0) addKick(p, t + q * beat, 0.35);
                // Seeds built from bar and beat vary the noise from hit to hit yet stay the same
                // on each build.
                addHat(p, t + q * beat + beat / 2, 0.08, uint32_t(bar * 8 + q));
                if (q % 2 == 1) addNoise(p, t + q * beat, 0.12, 0.12, 0.6, uint32_t(bar * 16 + q));
            }
        }
    }
    // Cuts the spare tail so the loop lasts exactly its whole bars. This comes before the fades,
    // which must act on the final ends.
    p.samples.resize(std::size_t(total * kSampleRate));
    normalize(p, 0.8);
    fadeEdges(p, 0.005);
    return p;
}

}  // namespace assetgen
