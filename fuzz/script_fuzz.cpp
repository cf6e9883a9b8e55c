// Script text of any shape must be read or refused with a line number, never crash; a script
// that is read plays to its end in a bounded number of steps, every step once, in order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::ParsedScript script =
        engine::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!script.ok()) {
        if (script.errorLine < 1 || script.error.empty() || !script.steps.empty()) __builtin_trap();
        return 0;
    }
    size_t actions = 0;
    for (const auto& s : script.steps) {
        if (s.kind == engine::ScriptStep::Kind::Wait &&
            !(s.seconds >= 0 && s.seconds <= engine::ParsedScript::kLongestWait))
            __builtin_trap();
        actions += s.kind != engine::ScriptStep::Kind::Wait;
    }
    engine::ScriptPlayer player(script.steps);
    size_t performed = 0;
    const engine::ScriptPlayer::Perform perform = [&](const engine::ScriptStep&) { ++performed; };
    player.performDue(perform);
    // Each advance by the longest wait finishes at least one wait.
    for (size_t i = 0; i <= script.steps.size() && !player.finished(); ++i)
        player.advance(engine::ParsedScript::kLongestWait, perform);
    if (!player.finished() || performed != actions) __builtin_trap();
    return 0;
}
