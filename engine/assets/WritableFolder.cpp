// FileUtils: where the writable folder is.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/FolderPath.h"
#include "engine/core/Console.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// Null and the empty string both count as not absolute.
bool absolute(const char* p) { return p && p[0] == '/'; }

// The home folder the password database gives the account; "" when it has none.
std::string accountHome() {
    // An entry too large for this buffer makes the lookup fail, which yields "".
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !absolute(found->pw_dir))
        return "";
    // pw_dir points into the buffer, so it is copied into the returned string before the buffer
    // goes.
    return found->pw_dir;
}

std::string workingDir() {
    std::error_code ec;
    std::string dir = fs::current_path(ec).string();
    return ec ? "." : dir;
}
}  // namespace

// Tries the XDG folder, the home, the account's home and last the working folder. fallback becomes
// true once both environment values are unusable, even if the account's home then serves.
std::string defaultWritableFolder(const std::string& appName, const char* xdgDataHome,
                                  const char* home, const std::string& accountHomeDir,
                                  const std::string& workingDirPath, bool& fallback) {
    fallback = false;
    const std::string underShare = ".local/share/" + appName + "/";
    // Relative values are invalid by the XDG rules and ignored.
    if (absolute(xdgDataHome)) return withSlash(xdgDataHome) + appName + "/";
    if (absolute(home)) return withSlash(home) + underShare;
    fallback = true;
    if (absolute(accountHomeDir.c_str())) return withSlash(accountHomeDir) + underShare;
    return withSlash(workingDirPath) + appName + "-data/";
}

std::string FileUtils::getWritablePath() const {
    if (writable_.empty()) {
        bool fallback = false;
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // Must match the checks in defaultWritableFolder: the account and working folders are
        // looked up only when it will reach them, and are passed as "" otherwise.
        const bool needFallback = !absolute(xdg) && !absolute(home);
        writable_ = defaultWritableFolder(appName_, xdg, home, needFallback ? accountHome() : "",
                                          needFallback ? workingDir() : "", fallback);
        // Logged once, since writable_ is filled from then on.
        if (fallback) log("[files] no usable HOME; the writable folder is " + writable_);
    }
    std::error_code ec;
    // Checked on every call, so a folder deleted during the run is made again.
    if (!fs::is_directory(writable_, ec)) fs::create_directories(writable_, ec);
    if (!writableChecked_) {
        writableChecked_ = true;
        removeStaleTempFiles(writable_);
    }
    return writable_;
}

}  // namespace engine
