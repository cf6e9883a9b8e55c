// assetgen: writes the game's whole resource tree.
//   assetgen OUTPUT_DIR [--jobs N]
// The tree is built beside OUTPUT_DIR and swapped in only once every path the game names is
// present, so a failed run never leaves a half-written tree behind.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Mp3.h"
#include "R.h"
#include "Tasks.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace assetgen {

void writePng(Output& out, const std::string& path, const Image& img) {
    out.write(path, img.png());
}

void writeSound(Output& out, const std::string& path, const Pcm& pcm, int kbps) {
    out.write(path, encodeMp3(pcm, kbps));
}

void writeSpeech(Output& out, const std::string& path, const Pcm& pcm) {
    out.write(path, encodeMp3(pcm, 24, 16000));
}

}  // namespace assetgen

namespace {

// Workers draw task indices from one atomic counter, so each task runs once, in no fixed order,
// and all share `out`. A task that throws a std::exception is recorded and the rest carry on, so
// one run reports every such failure. `jobs` must be at least 1, or nothing would run and the
// result would still be true.
bool runAll(Tasks& tasks, Output& out, unsigned jobs) {
    std::atomic<std::size_t> next{0};
    std::mutex errMutex;
    std::vector<std::string> errors;
    auto worker = [&] {
        for (std::size_t i; (i = next++) < tasks.size();) {
            try {
                tasks[i].run(out);
            } catch (const std::exception& e) {
                std::lock_guard lock(errMutex);
                errors.push_back(tasks[i].name + ": " + e.what());
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    for (const auto& e : errors) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
    return errors.empty();
}

// Every path of every R table, and every literal path, must exist.
bool verify(const fs::path& root) {
    // Collected rather than returned at the first gap, so a single run lists everything that is
    // absent.
    std::vector<std::string> missing;
    auto check = [&](const std::string& rel) {
        if (!fs::is_regular_file(root / rel)) missing.push_back(rel);
    };
    for (const R::Table* t : {&R::images(), &R::audios(), &R::plists(), &R::exportjsons()})
        for (const auto& [key, path] : *t) check(path);
    for (const auto& p : literalPaths()) check(p);
    for (const auto& m : missing) std::fprintf(stderr, "assetgen: missing %s\n", m.c_str());
    return missing.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [--jobs N]\n");
        return 2;
    }
    const fs::path target = fs::absolute(argv[1]);
    // hardware_concurrency may report 0, hence the lower bound of 1. The cap of 16 applies to this
    // default, not to --jobs.
    unsigned jobs = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    // A trailing --jobs without a value is ignored; a value that is not a number reads as 0 and
    // becomes 1.
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--jobs") jobs = unsigned(std::max(1, std::atoi(argv[i + 1])));

    const auto started = std::chrono::steady_clock::now();
    // A sibling of the target, since a rename cannot move a directory between file systems.
    const fs::path staging = target.parent_path() / (target.filename().string() + ".partial");
    // Clears what a failed run left, so old files cannot satisfy the check for missing paths.
    fs::remove_all(staging);
    fs::create_directories(staging);
    Output out(staging);

    Tasks tasks = allTasks();

    // The paths are checked only if all tasks succeeded. On failure the staging directory stays on
    // disk until the next run.
    if (!runAll(tasks, out, jobs) || !verify(staging)) {
        std::fprintf(stderr, "assetgen: generation failed; %s left as it was\n",
                     target.string().c_str());
        return 1;
    }
    // Written before the swap so that the stamp arrives with the tree; the count is read before
    // the stamp is written.
    out.write(".assetgen-stamp", std::to_string(out.fileCount()) + " files\n");
    // The old tree must go first, because a rename onto a directory that still has files fails.
    fs::remove_all(target);
    fs::rename(staging, target);

    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu files, %.2f MiB in %s (%.1f s, %u threads)\n", out.fileCount(),
                double(out.byteCount()) / (1024.0 * 1024.0), target.string().c_str(), secs, jobs);
    return 0;
}
