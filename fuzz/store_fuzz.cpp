// A key-value store file of any content must be read or refused, never crash; what it keeps
// must come back unchanged from the text a flush would write. Nothing touches the disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::KeyValueStore;
    const auto read =
        KeyValueStore::readText(std::string(reinterpret_cast<const char*>(data), size));
    if (!read.ok) return 0;
    const auto again = KeyValueStore::readText(KeyValueStore::toText(read.values));
    if (!again.ok || again.values != read.values || !again.notKept.empty()) std::abort();
    return 0;
}
