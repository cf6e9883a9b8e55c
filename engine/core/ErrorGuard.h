#pragma once
// Every call from the engine into game code goes through `guarded`: an escaping exception
// becomes the global error handler's report and the program runs on.
#include <exception>
#include <functional>
#include <string>

namespace engine {

// The handler receives the message and the call stack lines of the failing call.
using ErrorHandler = std::function<void(const std::string& message)>;

// Installs the handler that reports escaping errors; the default prints the report below.
void setErrorHandler(ErrorHandler handler);

// Writes the report: a line of 40 hyphens, "<LABEL> ERROR: <message>" and an empty line,
// the call stack, and another line of 40 hyphens.
void reportError(const std::string& label, const std::string& message);

// Reports an error that escaped game code, through the installed handler.
void handleEscapedError(const std::string& message);

// Runs fn; returns false when it threw (the error has been reported).
template <class F>
bool guarded(F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        handleEscapedError(e.what());
    } catch (...) {
        handleEscapedError("unknown error");
    }
    return false;
}

// The upper-case word that names the game's code in reports.
inline constexpr const char* kErrorLabel = "APP";

}  // namespace engine
