/*
 * Synthesises each effect from code alone. A function makes a Pcm of fixed length in seconds, adds
 * plucks, chimes, tones, sweeps, kicks and noise at their start times, and passes it through
 * finish for its level and edge fades. Pitches are given in hertz or as MIDI notes converted by n.
 * The functions share no state and can be called in any order.
 */
#include "Sounds.h"

namespace assetgen::sounds {

namespace {
// Gains inside a recipe set the balance between its parts, while peak is the level asked of
// normalize for the whole: wrong passes 0.6 against the default 0.8. Fading comes last so that the
// faded ends are not rescaled afterwards.
Pcm finish(Pcm p, double peak = 0.8) {
    normalize(p, peak);
    fadeEdges(p, 0.004);
    return p;
}
// MIDI note 69 is A at 440 Hz and 12 more doubles the frequency, so 72, 76, 79, 84 in start are C,
// E, G and the next C.
double n(double midi) { return midiHz(midi); }
}  // namespace

Pcm click() {
    Pcm p(0.12);
    addPluck(p, 0, 900, 0.6, 0.02);
    addNoise(p, 0, 0.03, 0.3, 0.8, 7, 0.001);
    return finish(std::move(p), 0.7);
}

// pitch scales the frequencies but not the times: 1 sweeps from 300 to 1200 Hz, 2 from 600 to 2400
// Hz, both in 0.09 s.
Pcm pop(double pitch) {
    Pcm p(0.2);
    addSweep(p, 0, 0.09, 300 * pitch, 1200 * pitch, 0.6);
    addPluck(p, 0.02, 1100 * pitch, 0.3, 0.04);
    return finish(std::move(p));
}

Pcm start() {
    Pcm p(0.6);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) addChime(p, i * 0.07, n(notes[i]), 0.5, 0.18);
    return finish(std::move(p));
}

Pcm back() {
    Pcm p(0.35);
    addTone(p, 0, 0.1, n(79), 0.5, Wave::Triangle, 0.005, 0.04);
    // Starts at 0.1 s, when the first note's 0.1 s is up.
    addTone(p, 0.1, 0.16, n(72), 0.5, Wave::Triangle, 0.005, 0.08);
    return finish(std::move(p), 0.7);
}

Pcm frameOpen() {
    Pcm p(1.4);
    const double scale[] = {72, 74, 76, 79, 81, 84, 86, 88, 91};
    for (int i = 0; i < 9; ++i) addChime(p, i * 0.06, n(scale[i]), 0.35, 0.25);
    addChime(p, 0.6, n(96), 0.4, 0.4);
    return finish(std::move(p));
}

Pcm frameTap() {
    Pcm p(0.6);
    addChime(p, 0, n(84), 0.6, 0.2);
    return finish(std::move(p), 0.7);
}

Pcm wheel() {
    Pcm p(1.6);
    // Ten plucks climb from 240 to 348 Hz, the last at 0.9 s; the bell follows at 1.0 s, as the
    // sweep ends.
    for (int i = 0; i < 10; ++i) addPluck(p, i * 0.1, 240 + i * 12, 0.25, 0.03);
    addSweep(p, 0, 1.0, 180, 420, 0.15, Wave::Triangle);
    addChime(p, 1.0, n(88), 0.5, 0.25);
    return finish(std::move(p));
}

Pcm drop() {
    Pcm p(1.0);
    addSweep(p, 0, 0.45, 1400, 300, 0.35, Wave::Sine);
    // The thump waits for the 0.45 s whistle to finish.
    addKick(p, 0.48, 0.9);
    addNoise(p, 0.48, 0.2, 0.3, 0.3, 11);
    return finish(std::move(p));
}

Pcm countTick() {
    Pcm p(0.4);
    addTone(p, 0, 0.22, n(81), 0.6, Wave::Sine, 0.003, 0.1);
    // Twelve semitones up: a faint octave over the main beep.
    addTone(p, 0, 0.22, n(93), 0.15, Wave::Sine, 0.003, 0.1);
    return finish(std::move(p), 0.7);
}

Pcm newCards() {
    Pcm p(0.9);
    for (int i = 0; i < 6; ++i) addNoise(p, i * 0.05, 0.06, 0.35, 0.7, uint32_t(20 + i), 0.002);
    addChime(p, 0.32, n(79), 0.4, 0.2);
    addChime(p, 0.42, n(84), 0.4, 0.3);
    return finish(std::move(p));
}

Pcm select() {
    Pcm p(0.3);
    addSweep(p, 0, 0.12, 600, 1300, 0.5, Wave::Triangle);
    addChime(p, 0.05, n(88), 0.25, 0.1);
    return finish(std::move(p), 0.7);
}

Pcm wrong() {
    Pcm p(0.6);
    addTone(p, 0, 0.18, n(64), 0.4, Wave::Square, 0.01, 0.05);
    addTone(p, 0.22, 0.3, n(60), 0.4, Wave::Square, 0.01, 0.12);
    return finish(std::move(p), 0.6);
}

Pcm right() {
    Pcm p(1.0);
    addChime(p, 0, n(76), 0.5, 0.25);
    addChime(p, 0.12, n(83), 0.5, 0.35);
    addChime(p, 0.12, n(88), 0.3, 0.35);
    return finish(std::move(p));
}

Pcm levelDone() {
    Pcm p(1.6);
    // Each pair is a note and its start time. The last starts at 0.72 s in a 1.6 s buffer, which
    // leaves the chimes room to ring.
    const double mel[][2] = {{72, 0}, {76, 0.12}, {79, 0.24}, {84, 0.36}, {79, 0.6}, {84, 0.72}};
    for (const auto& m : mel) {
        addTone(p, m[1], 0.14, n(m[0]), 0.35, Wave::Triangle, 0.005, 0.05);
        addChime(p, m[1], n(m[0] + 12), 0.15, 0.15);
    }
    addChime(p, 0.72, n(88), 0.3, 0.35);
    return finish(std::move(p));
}

Pcm allDone() {
    Pcm p(2.6);
    // Note, start, length. The chimes and kick below are timed to the last note at 1.1 s, so they
    // must move with it.
    const double mel[][3] = {{67, 0, 0.15},   {72, 0.15, 0.15}, {76, 0.3, 0.15}, {79, 0.45, 0.3},
                             {76, 0.8, 0.15}, {79, 0.95, 0.15}, {84, 1.1, 0.8}};
    for (const auto& m : mel) {
        addTone(p, m[1], m[2], n(m[0]), 0.3, Wave::Triangle, 0.005, 0.06);
        addTone(p, m[1], m[2], n(m[0] - 12), 0.2, Wave::Sine, 0.005, 0.06);
    }
    // i % 3 runs through 84, 88, 92 twice.
    for (int i = 0; i < 6; ++i) addChime(p, 1.1 + i * 0.08, n(84 + (i % 3) * 4), 0.2, 0.3);
    addKick(p, 1.1, 0.6);
    return finish(std::move(p));
}

Pcm scatter() {
    Pcm p(0.45);
    addNoise(p, 0, 0.35, 0.6, 0.5, 31, 0.05);
    addSweep(p, 0, 0.3, 900, 300, 0.15);
    return finish(std::move(p), 0.6);
}

Pcm snap() {
    Pcm p(0.5);
    addPluck(p, 0, 1500, 0.5, 0.015);
    addChime(p, 0.03, n(91), 0.35, 0.15);
    return finish(std::move(p), 0.75);
}

Pcm erase() {
    Pcm p(0.4);
    addSweep(p, 0, 0.25, 1200, 200, 0.5, Wave::Triangle);
    addNoise(p, 0, 0.25, 0.2, 0.6, 41);
    return finish(std::move(p), 0.7);
}

Pcm camera() {
    Pcm p(0.6);
    addNoise(p, 0, 0.05, 0.9, 0.9, 51, 0.001);
    addPluck(p, 0.0, 2000, 0.4, 0.01);
    // The second half of the shutter, 0.12 s after the first.
    addNoise(p, 0.12, 0.08, 0.7, 0.7, 52, 0.001);
    addPluck(p, 0.12, 1500, 0.4, 0.01);
    return finish(std::move(p));
}

Pcm hit() {
    Pcm p(0.4);
    addKick(p, 0, 1.0);
    addNoise(p, 0, 0.12, 0.5, 0.4, 61, 0.001);
    addSweep(p, 0.02, 0.2, 500, 200, 0.2);
    return finish(std::move(p));
}

Pcm starLand() {
    Pcm p(0.9);
    addChime(p, 0, n(91), 0.4, 0.2);
    addChime(p, 0.07, n(96), 0.4, 0.25);
    addChime(p, 0.14, n(100), 0.3, 0.3);
    return finish(std::move(p));
}

Pcm tick() {
    Pcm p(0.08);
    addPluck(p, 0, 2200, 0.6, 0.01);
    return finish(std::move(p), 0.6);
}

Pcm win() {
    Pcm p(2.0);
    const double mel[][2] = {{72, 0}, {72, 0.12}, {72, 0.24}, {76, 0.36}, {79, 0.6}, {84, 0.9}};
    for (const auto& m : mel) addTone(p, m[1], 0.18, n(m[0]), 0.35, Wave::Square, 0.005, 0.06);
    // Rises in whole tones from 84 to 98, starting with the melody's last note at 0.9 s.
    for (int i = 0; i < 8; ++i) addChime(p, 0.9 + i * 0.06, n(84 + i * 2), 0.2, 0.25);
    for (int i = 0; i < 3; ++i) addNoise(p, 0.9 + i * 0.05, 0.4, 0.2, 0.8, uint32_t(70 + i));
    return finish(std::move(p));
}

}  // namespace assetgen::sounds
