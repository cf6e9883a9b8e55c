// Armature exports of any shape must load or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/animation/ArmatureExportReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::parseArmatureExport(std::string(reinterpret_cast<const char*>(data), size), "/tmp/",
                                &error);
    return 0;
}
