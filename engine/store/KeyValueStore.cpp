#include "engine/store/KeyValueStore.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"

namespace engine {

namespace fs = std::filesystem;

KeyValueStore::KeyValueStore(std::string filePath) : path_(std::move(filePath)) { load(); }

void KeyValueStore::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;  // a first run: nothing stored yet

    std::string text;
    if (!FileUtils().readFile(path_, text)) {
        keepAside("cannot be read");
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        keepAside("is not a JSON object");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
    }
}

// The broken file stays for inspection under a free name; the store starts empty.
void KeyValueStore::keepAside(const std::string& reason) {
    std::error_code ec;
    std::string aside = path_ + ".corrupt";
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path_ + ".corrupt" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec)
        log("[store] " + path_ + " " + reason + " and could not be moved aside (" + ec.message() +
            "); starting empty");
    else
        log("[store] " + path_ + " " + reason + "; kept as " + aside + ", starting empty");
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    const auto& s = std::get<std::string>(it->second);
    if (s == "true") return true;
    if (s == "false") return false;
    return fallback;
}

void KeyValueStore::setBool(const std::string& key, bool value) { values_[key] = value; }

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? "true" : "false";
    return std::get<std::string>(it->second);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool KeyValueStore::flush() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        std::visit([&doc, &key = key](const auto& v) { doc[key] = v; }, value);
    // Text that is not UTF-8 is written with replacement characters rather than lost.
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (FileUtils().writeFileAtomically(path_, text)) return true;
    log("[store] could not write " + path_);
    return false;
}

}  // namespace engine
