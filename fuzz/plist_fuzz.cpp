// Property-list text of any shape must parse or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::Value v =
        engine::parsePlist(std::string(reinterpret_cast<const char*>(data), size), &error);
    // Walk what came out, as readers of atlases and layouts do.
    for (const auto& [k, item] : v.asMap()) (void)item["frame"].asString(), (void)k;
    for (const auto& item : v.asArray()) (void)item["xx"].asDouble();
    double x, y, w, h;
    engine::parsePlistRect(v["frame"].asString(), x, y, w, h);
    return 0;
}
