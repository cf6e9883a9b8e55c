// Peak memory of full tours of the screens in one run, drawn off screen twice a second, and
// whether the resident set grows from one tour to the next. Figures in MiB from
// /proc/self/status; the peak is reset first, so earlier benchmarks do not count.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchKit.h"
#include "Tour.h"
#include "engine/assets/Texture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Node.h"

namespace {

using namespace bench;

constexpr int kTours = 4;
constexpr int kDrawEvery = 30;  // frames

double mib(long kib) { return kib / 1024.0; }

// What the audio service's record of calls holds: it keeps every call of the run.
double audioRecordKiB(const engine::Audio& audio) {
    const auto& calls = audio.calls();
    double bytes = double(calls.capacity() * sizeof(engine::AudioCall));
    for (const auto& c : calls)
        for (const std::string* s : {&c.op, &c.path})
            if (s->capacity() > 15) bytes += double(s->capacity() + 1);  // past the inline buffer
    return bytes / 1024;
}

// `forgetAudioCalls` empties the audio service's record after each tour: what a bounded
// record would do, to tell its share of any growth.
void tours(benchmark::State& state, bool forgetAudioCalls) {
    for (auto _ : state) {
        const bool peakReset = resetPeak();
        const Memory before = memory();
        GameRuntime game;
        engine::OffscreenTarget target(kWidth, kHeight);
        int frame = 0;
        game.setFrameHook([&] {
            if (++frame % kDrawEvery == 0 && game.scene()) target.draw(*game.scene(), 1.0);
        });
        std::vector<long> resident;
        std::vector<size_t> records, heap;
        double seconds = 0;
        for (int t = 1; t <= kTours; ++t) {
            seconds += tourOnce(game);
            records.push_back(game.rt().audio().calls().size());
            if (forgetAudioCalls) game.rt().audio().clearCalls();
            const Memory now = memory();
            resident.push_back(now.residentKiB);
            heap.push_back(now.heapBytes);
            state.counters["rss" + std::to_string(t) + "_MiB"] = mib(resident.back());
        }
        const Memory after = memory();
        state.counters["peak_reset"] = peakReset ? 1 : 0;
        state.counters["start_MiB"] = mib(before.residentKiB);
        state.counters["peak_MiB"] = mib(after.peakKiB);
        // Tour 1 fills the caches; later tours should add nothing.
        state.counters["growth_2_to_last_KiB"] = double(resident.back() - resident[1]);
        state.counters["growth_1_to_last_KiB"] = double(resident.back() - resident[0]);
        state.counters["last_per_second_tour"] = double(resident.back()) / double(resident[1]);
        state.counters["heap_growth_per_tour_B"] =
            (double(heap.back()) - double(heap[1])) / (kTours - 2);
        state.counters["live_nodes"] = double(engine::Node::liveCount());
        state.counters["live_textures"] = double(engine::Texture::liveCount());
        state.counters["audio_records_last_tour"] =
            double(records.back() - (forgetAudioCalls ? 0 : records[records.size() - 2]));
        state.counters["audio_records_KiB"] = audioRecordKiB(game.rt().audio());
        state.counters["console_lines"] = double(game.rt().console().lines().size());
        state.counters["simulated_s"] = seconds;
    }
}
BENCHMARK_CAPTURE(tours, FullTours, false)
    ->Name("Memory/FullTours")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tours, AudioRecordEmptiedEachTour, true)
    ->Name("Memory/FullToursAudioRecordEmptiedEachTour")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
