// FileUtils: replacing a file atomically, and the temporary files that takes.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/assets/FileUtils.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// A temporary file is "<name>.<app>-<pid>-XXXXXX.tmp" beside the file it replaces: the app's
// name tells its files from others', the pid a process still writing it from a leftover, and
// the random part makes the name one that nothing can have planted.
std::string tempMarker(const std::string& appName) { return "." + appName + "-"; }
constexpr std::string_view kTempSuffix = ".tmp";

// The pid in a temporary file's name; 0 when the name is not one of ours.
long tempFileOwner(const std::string& name, const std::string& marker) {
    if (name.size() <= kTempSuffix.size() ||
        name.compare(name.size() - kTempSuffix.size(), kTempSuffix.size(), kTempSuffix) != 0)
        return 0;
    const size_t at = name.rfind(marker);
    if (at == std::string::npos || at == 0) return 0;
    const size_t from = at + marker.size(), to = name.size() - kTempSuffix.size();
    if (from > to) return 0;
    const std::string middle = name.substr(from, to - from);  // "<pid>-XXXXXX"
    const size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || middle.size() - dash - 1 != 6) return 0;
    for (size_t i = 0; i < middle.size(); ++i)
        if (i != dash &&
            !(i < dash ? std::isdigit(uint8_t(middle[i])) : std::isalnum(uint8_t(middle[i]))))
            return 0;
    return std::strtol(middle.c_str(), nullptr, 10);
}

bool processRunning(long pid) { return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH; }

// The mode a new file gets from the umask, read without setting it (umask() would, for every
// thread at once).
mode_t newFileMode() {
    static const mode_t mode = [] {
        mode_t mask = 022;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("Umask:", 0) == 0)
                mask = mode_t(std::strtoul(line.c_str() + 6, nullptr, 8));
        return mode_t(0644 & ~mask);
    }();
    return mode;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// The rename lives in the folder: without this it can be lost on a crash.
void syncFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const int fd =
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder; the file itself is already in place.
    ::fsync(fd);
    ::close(fd);
}

// Leftovers of processes that are gone; a link of such a name goes as a link, and folders are
// entered `depth` levels down, never through a link.
void removeStaleTempFilesIn(const fs::path& folder, int depth, const std::string& marker) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        const fs::file_status st = it->symlink_status(statError);
        if (statError) continue;
        if (fs::is_directory(st)) {
            if (depth > 0) removeStaleTempFilesIn(it->path(), depth - 1, marker);
            continue;
        }
        const long owner = tempFileOwner(it->path().filename().string(), marker);
        if (owner > 0 && !processRunning(owner)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

}  // namespace

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) const {
    std::string pattern = path + tempMarker(appName_) + std::to_string(::getpid()) + "-XXXXXX" +
                          std::string(kTempSuffix);
    std::vector<char> tmp(pattern.begin(), pattern.end());
    tmp.push_back('\0');
    // O_EXCL with a fresh name: never an existing file, never through a link; mode 0600.
    const int fd = ::mkostemps(tmp.data(), int(kTempSuffix.size()), O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0 && ::fchmod(fd, newFileMode()) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.data(), path.c_str()) != 0) {
        ::unlink(tmp.data());
        return false;
    }
    syncFolder(path);
    return true;
}

void FileUtils::removeStaleTempFiles(const std::string& dir) const {
    // The folder and its cache folders: every place the program writes into.
    removeStaleTempFilesIn(dir, 1, tempMarker(appName_));
}

}  // namespace engine
