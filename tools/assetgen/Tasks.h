#pragma once
// Generation is split into independent tasks (one picture, atlas or sound each, roughly) that
// the driver runs on several threads. Each screen folder contributes its own.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Output.h"
#include "Paint.h"
#include "Synth.h"

namespace assetgen {

struct Task {
    std::string name;
    std::function<void(Output&)> run;
};
using Tasks = std::vector<Task>;

// Design space, and the width a full-screen backdrop is drawn at so that screens wider than the
// design (up to 2.25 : 1) still see no edge.
constexpr int kDesignWidth = 2280;
constexpr int kDesignHeight = 1280;
constexpr int kBackdropWidth = 2880;

void addPublicTasks(Tasks& tasks);
void addLoadingTasks(Tasks& tasks);
void addHouseTasks(Tasks& tasks);
void addRoomTasks(Tasks& tasks);
void addLookAgainTasks(Tasks& tasks);
void addPintuTasks(Tasks& tasks);
void addCanvasTasks(Tasks& tasks);
void addQuestionTasks(Tasks& tasks);
void addMoreTasks(Tasks& tasks);
void addIconTasks(Tasks& tasks);

// Literal paths the game names in code rather than through R; the driver checks them too.
const std::vector<std::string>& literalPaths();

// Helpers shared by the screen files.
void writePng(Output& out, const std::string& path, const Image& img);
void writeSound(Output& out, const std::string& path, const Pcm& pcm, int kbps = 32);
void writeSpeech(Output& out, const std::string& path, const Pcm& pcm);
// A geometry rule the game depends on; a broken one stops the build with `what`.
inline void require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("geometry check failed: " + what);
}

}  // namespace assetgen
