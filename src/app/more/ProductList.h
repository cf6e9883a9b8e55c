#pragma once
// Reads the product service's list reply. Header-only so the fuzz target can feed it arbitrary
// bytes without the rest of the game.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace more {

// The list of new products inside "obj".
inline constexpr const char* kProductListKey = "7:新品上线";

// The icon addresses ("image_path") of the listed products, in list order; nullopt when the
// reply is not JSON or lacks "obj" or the list. A product without a text "image_path" is
// skipped: there is nothing to fetch for it.
inline std::optional<std::vector<std::string>> readProductList(const std::string& reply) {
    const auto root = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto obj = root.find("obj");
    if (obj == root.end() || !obj->is_object()) return std::nullopt;
    const auto list = obj->find(kProductListKey);
    if (list == obj->end() || !list->is_array()) return std::nullopt;
    std::vector<std::string> addresses;
    for (const auto& product : *list) {
        if (!product.is_object()) continue;
        const auto path = product.find("image_path");
        if (path != product.end() && path->is_string())
            addresses.push_back(path->get<std::string>());
    }
    return addresses;
}

}  // namespace more
