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
#include "app/room/Rooms.h"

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

// Each screen's file brings its tasks with one object at file scope,
//   const TaskSource kTasks(addMyScreenTasks);
// so a new screen is a new file and nothing else.
class TaskSource {
public:
    explicit TaskSource(void (*add)(Tasks&));
};
// The tasks of every screen's file.
Tasks allTasks();

// A room game's picture on its cabins, drawn by the game's own file with one object at file
// scope, `const CabinIcon kCabin(rooms::GameId::..., drawIcon);`: the icon centred on (x, y).
using CabinIconPainter = void (*)(cairo_t* cr, double x, double y);
class CabinIcon {
public:
    CabinIcon(rooms::GameId game, CabinIconPainter paint);
};
// The painter of the game's cabin icon; null when no file draws one.
CabinIconPainter cabinIconOf(rooms::GameId game);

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
