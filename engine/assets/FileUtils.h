#pragma once
// Files: search paths, full-path lookup, tests, create/rename/remove and the writable folder.
// A relative search path that starts with "res/" stands for the resource root.
#include <string>
#include <system_error>
#include <vector>

namespace engine {

class FileUtils {
public:
    // `appName` names the default writable folder and the temporary files of atomic replaces.
    explicit FileUtils(std::string appName = "app") : appName_(std::move(appName)) {}

    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The first existing file among: the name itself when absolute, then each search path
    // joined with the name. "" when none exists.
    std::string fullPathForFilename(const std::string& name) const;

    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // The name itself is a symbolic link (a trailing slash does not follow it).
    bool isLink(const std::string& path) const;
    bool createDirectory(const std::string& path) const;  // with parents
    // Recursive, never through a link: a link, also one named with a trailing slash, is removed
    // itself and what it points to stays.
    bool removeDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    // The whole content; fails on a folder and on any read error, leaving `out` as it was.
    bool readFile(const std::string& path, std::string& out) const;
    bool readFile(const std::string& path, std::string& out, std::error_code& error) const;
    // Replaces the file atomically: a temporary file of a fresh name beside it
    // ("<name>.<appName>-<pid>-XXXXXX.tmp"), created
    // exclusively and never through a link (mode 0600 while written), fsync, the final mode,
    // rename over the file, fsync of the folder. Whatever lies at the old "<name>.tmp" is
    // left alone.
    bool writeFileAtomically(const std::string& path, const std::string& data) const;
    // Removes the temporary files of writeFileAtomically that a process no longer running left
    // in `dir` and its subfolders (not through links). Done for the writable folder when it is
    // first used.
    void removeStaleTempFiles(const std::string& dir) const;

    // Ends with "/"; created on first use.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

private:
    std::string appName_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    // Set, or resolved from the environment on first use; cleaned of stale temporaries once.
    mutable std::string writable_;
    mutable bool writableChecked_ = false;
};

// The default writable folder of the app, by the XDG rules: "$XDG_DATA_HOME/<appName>/" when that
// is an absolute path, else "$HOME/.local/share/<appName>/" when HOME is absolute. Without a
// usable HOME: the account's home folder from the password database in its place, else
// "<workingDir>/<appName>-data/"; `fallback` is then set, and the program says where it writes.
std::string defaultWritableFolder(const std::string& appName, const char* xdgDataHome,
                                  const char* home, const std::string& accountHome,
                                  const std::string& workingDir, bool& fallback);

}  // namespace engine
