#include "engine/store/KeyValueStore.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/FileUtils.h"
#include "engine/core/Console.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Keys named on the console line about values not kept; the rest are counted.
constexpr size_t kNamedKeys = 5;

std::string keyList(const std::vector<std::string>& keys) {
    std::string out;
    for (size_t i = 0; i < keys.size() && i < kNamedKeys; ++i)
        out += (i ? ", " : "") + nlohmann::json(keys[i]).dump();
    if (keys.size() > kNamedKeys)
        out += " and " + std::to_string(keys.size() - kNamedKeys) + " more";
    return out;
}
}  // namespace

KeyValueStore::FileContent KeyValueStore::readText(const std::string& text) {
    FileContent content;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return content;
    content.ok = true;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_boolean())
            content.values[key] = value.get<bool>();
        else if (value.is_string())
            content.values[key] = value.get<std::string>();
        else
            content.notKept.push_back(key);
    }
    return content;
}

std::string KeyValueStore::toText(const Values& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values)
        std::visit([&doc, &key = key](const auto& v) { doc[key] = v; }, value);
    // Text that is not UTF-8 is written with replacement characters rather than lost.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

KeyValueStore::KeyValueStore(std::string filePath, const FileUtils& files)
    : path_(std::move(filePath)), files_(files) {
    load();
}

void KeyValueStore::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;  // a first run: nothing stored yet

    std::string text;
    std::error_code readError;
    if (!files_.readFile(path_, text, readError)) {
        if (readError == std::errc::permission_denied ||
            readError == std::errc::operation_not_permitted) {
            // Nothing is wrong with the file itself; it stays for the user to set right.
            keepFile_ = true;
            log("[store] " + path_ + " cannot be read (" + readError.message() +
                "); left in place, this run keeps its values in memory only");
            return;
        }
        keepAside("cannot be read");
        return;
    }
    FileContent content = readText(text);
    if (!content.ok) {
        keepAside("is not a JSON object");
        return;
    }
    values_ = std::move(content.values);
    if (!content.notKept.empty())
        log("[store] " + path_ + ": values neither boolean nor string are not kept (dropped at " +
            "the next flush): " + keyList(content.notKept));
}

// The broken file stays for inspection under a free name; the store starts empty.
void KeyValueStore::keepAside(const std::string& reason) {
    std::error_code ec;
    std::string aside = path_ + ".corrupt";
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = path_ + ".corrupt" + std::to_string(n);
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
    if (keepFile_) {
        log("[store] not writing " + path_ + ": it could not be read when the run began");
        return false;
    }
    const std::string text = toText(values_);
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (files_.writeFileAtomically(path_, text)) return true;
    log("[store] could not write " + path_);
    return false;
}

}  // namespace engine
