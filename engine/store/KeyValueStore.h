#pragma once
// Persistent booleans and strings in one file of the writable folder. Changes are kept in
// memory until flush, which replaces the file atomically.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class FileUtils;

class KeyValueStore {
public:
    using Values = std::map<std::string, std::variant<bool, std::string>>;

    // What a store file's text holds. Values of another kind (numbers, lists, ...) are named
    // in `notKept` and left out: the next flush drops them.
    struct FileContent {
        bool ok = false;  // a JSON object
        Values values;
        std::vector<std::string> notKept;
    };
    static FileContent readText(const std::string& text);
    static std::string toText(const Values& values);

    // Reads `filePath`; a corrupt file is kept aside and the store starts empty. A file that
    // cannot be read for lack of permission is left in place and never replaced: the store
    // then lives in memory only.
    // `files` reads and replaces it, its app name marking the temporary files of the replace
    // (which its stale sweep removes); it must outlive the store.
    KeyValueStore(std::string filePath, const FileUtils& files);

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
    const FileUtils& files_;
    Values values_;
    // The file is there but could not be read: writing over it would lose what it holds.
    bool keepFile_ = false;
};

}  // namespace engine
