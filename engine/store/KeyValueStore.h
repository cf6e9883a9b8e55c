#pragma once
// Persistent booleans and strings in one file of the writable folder. Changes are kept in
// memory until flush, which replaces the file atomically.
#include <map>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    // Reads `filePath`; a corrupt or unreadable file is kept aside and the store starts empty.
    explicit KeyValueStore(std::string filePath);

    // A string "true" or "false" reads as a boolean too; anything else yields the fallback.
    bool getBool(const std::string& key, bool fallback) const;
    void setBool(const std::string& key, bool value);
    // A boolean reads as "true" or "false".
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setString(const std::string& key, const std::string& value);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    // Returns false (and prints one line) when the file could not be written.
    bool flush();
    const std::string& filePath() const { return path_; }

private:
    void load();
    void keepAside(const std::string& reason);
    std::string path_;
    std::map<std::string, std::variant<bool, std::string>> values_;
};

}  // namespace engine
