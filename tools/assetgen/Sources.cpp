// The registries the screens' files fill at start-up: their tasks and the room games' cabin icons.
#include <map>
#include <vector>

#include "Tasks.h"

namespace assetgen {

namespace {
std::vector<void (*)(Tasks&)>& sources() {
    static std::vector<void (*)(Tasks&)> all;
    return all;
}
std::map<rooms::GameId, CabinIconPainter>& cabinIcons() {
    static std::map<rooms::GameId, CabinIconPainter> all;
    return all;
}
}  // namespace

TaskSource::TaskSource(void (*add)(Tasks&)) { sources().push_back(add); }

Tasks allTasks() {
    Tasks tasks;
    for (auto add : sources()) add(tasks);
    return tasks;
}

CabinIcon::CabinIcon(rooms::GameId game, CabinIconPainter paint) { cabinIcons()[game] = paint; }

CabinIconPainter cabinIconOf(rooms::GameId game) {
    auto it = cabinIcons().find(game);
    return it == cabinIcons().end() ? nullptr : it->second;
}

}  // namespace assetgen
