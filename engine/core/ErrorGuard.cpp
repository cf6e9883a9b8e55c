/*
 * Turns the message of an error caught by `guarded` into a report. The message goes to the handler
 * held in one shared slot or, while that is empty, to a default report that logs the text and a
 * readable call stack through `log`. Setting an empty handler brings the default back.
 */
#include "engine/core/ErrorGuard.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Console.h"

namespace engine {

namespace {

ErrorHandler& handlerSlot() {
    static ErrorHandler handler;
    return handler;
}

// "binary(mangled+0x12) [0x...]" -> "binary(demangled+0x12) [0x...]"
std::string demangleFrame(const char* raw) {
    std::string line(raw);
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // With no name between '(' and '+', as in "binary(+0x12)", the frame is returned as it came.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return line;
    return line.substr(0, open + 1) + name.get() + line.substr(plus);
}

void printStack(int skip) {
    void* frames[48];
    int n = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, n);
    if (!symbols) return;
    for (int i = skip; i < n; ++i) log("\t" + demangleFrame(symbols[i]));
    std::free(symbols);
}

}  // namespace

void setErrorHandler(ErrorHandler handler) { handlerSlot() = std::move(handler); }

void reportError(const std::string& label, const std::string& message) {
    const std::string dashes(40, '-');
    log(dashes);
    log(label + " ERROR: " + message);
    log("");
    // Leaves out the two innermost frames, normally printStack and this function.
    printStack(2);
    log(dashes);
}

void handleEscapedError(const std::string& message) {
    if (handlerSlot())
        handlerSlot()(message);
    else
        reportError(kErrorLabel, message);
}

}  // namespace engine
