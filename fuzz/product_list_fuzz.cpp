// A product-list reply of any shape must be read or refused, never crash, and every icon
// name formed from it must be a plain file name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/net/Md5.h"
#include "src/app/more/ProductList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto addresses = more::readProductList(std::string(reinterpret_cast<const char*>(data), size));
    if (!addresses) return 0;
    for (const auto& address : *addresses) {
        std::string name = engine::md5Hex(address) + ".png";
        if (name.size() != 36 || name.find('/') != std::string::npos) std::abort();
    }
    return 0;
}
