/*
 * Sends each diagnostic line through one process-wide console slot, or straight to stdout while
 * that slot is empty.
 */
#include "engine/core/Console.h"

#include <cstdio>

#include "engine/core/BoundedLog.h"

namespace engine {

namespace {
Console* gInstalled = nullptr;
}

void Console::print(const std::string& line) {
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    appendBounded(lines_, line, keepLimit_);
}

// The pointer is stored, not owned: a console must stay alive while installed, and installing the
// returned one again restores it.
Console* installConsole(Console* console) {
    Console* previous = gInstalled;
    gInstalled = console;
    return previous;
}

void log(const std::string& line) {
    if (gInstalled) {
        gInstalled->print(line);
    } else {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

}  // namespace engine
