#include "engine/core/Console.h"

#include <cstdio>

#include "engine/core/BoundedLog.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Console::print(const std::string& line) {
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    appendBounded(lines_, line, keepLimit_);
}

void log(const std::string& line) {
    if (Runtime* rt = Runtime::current()) {
        rt->console().print(line);
    } else {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

}  // namespace engine
