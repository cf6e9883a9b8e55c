#pragma once
// Files: search paths, full-path lookup, tests, create/rename/remove and the writable folder.
// A relative search path that starts with "res/" stands for the resource root.
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The first existing file among: the name itself when absolute, then each search path
    // joined with the name. "" when none exists.
    std::string fullPathForFilename(const std::string& name) const;

    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    bool createDirectory(const std::string& path) const;  // with parents
    bool removeDirectory(const std::string& path) const;  // recursive
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    bool readFile(const std::string& path, std::string& out) const;
    // Replaces the file atomically: temporary file, fsync, rename.
    bool writeFileAtomically(const std::string& path, const std::string& data) const;

    // Ends with "/"; created on first use.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

private:
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writable_;
};

}  // namespace engine
