/*
 * Finds files through the search paths and wraps file-system calls so that their failures come
 * back as return values or error codes, not exceptions. Lookup tries the folders in the order they
 * were added, so the earliest match wins; isFileExist shares it for relative names, while the
 * other calls take their path as written.
 */
#include "engine/assets/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/assets/FolderPath.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// "a/b/" names what "a/b" points to; without the slashes it is the name itself.
std::string withoutTrailingSlashes(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Call it straight after the failing call, before another one such as close can change errno.
std::error_code lastError() { return {errno, std::generic_category()}; }
}  // namespace

// Set this before adding search paths: addSearchPath replaces "res/" at once and stored paths are
// not revisited.
void FileUtils::setResourceRoot(const std::string& dir) { resourceRoot_ = withSlash(dir); }

void FileUtils::addSearchPath(const std::string& path) {
    std::string p = withSlash(path);
    // With the root "/data/", the path "res/fx/" is stored as "/data/fx/".
    if (p.rfind("res/", 0) == 0 && !resourceRoot_.empty()) p = resourceRoot_ + p.substr(4);
    for (auto& s : searchPaths_)
        if (s == p) return;
    searchPaths_.push_back(p);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    std::error_code ec;
    // An absolute name skips the search paths.
    if (name.front() == '/') return fs::is_regular_file(name, ec) ? name : "";
    for (auto& s : searchPaths_) {
        std::string p = s + name;
        if (fs::is_regular_file(p, ec)) return p;
    }
    // Paths already relative to the working folder (tests, tools).
    if (fs::is_regular_file(name, ec)) return name;
    return "";
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ec;
    if (!path.empty() && path.front() == '/') return fs::is_regular_file(path, ec);
    return !fullPathForFilename(path).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileUtils::isLink(const std::string& path) const {
    std::error_code ec;
    // Looks at the link itself, so one whose target is gone still counts.
    return fs::is_symlink(fs::symlink_status(withoutTrailingSlashes(path), ec));
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Judged by the outcome, since create_directories returns false for a folder that already
    // exists.
    return fs::is_directory(path, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    // remove_all looks at the name itself and does not descend through links.
    std::error_code ec;
    fs::remove_all(withoutTrailingSlashes(path), ec);
    // A folder that was not there is no error and counts as removed.
    return !ec;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    // False also when there was nothing to remove.
    return fs::remove(path, ec);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool FileUtils::readFile(const std::string& path, std::string& out) const {
    std::error_code ignored;
    return readFile(path, out, ignored);
}

// `out` is assigned only after the whole file was read; on failure it keeps its old content.
bool FileUtils::readFile(const std::string& path, std::string& out, std::error_code& error) const {
    error.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = lastError();
        return false;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so it has to be refused here. If fstat fails, the
    // zeroed st is no folder and errno gives the reason.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory) : lastError();
        ::close(fd);
        return false;
    }
    std::string text;
    // The size is only a hint, as some files report 0; the loop reads until the end whatever it
    // says.
    if (S_ISREG(st.st_mode)) text.reserve(size_t(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, size_t(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved before close, which may overwrite errno. An interrupted read does not get here
            // and is simply tried again.
            error = lastError();
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    out = std::move(text);
    return true;
}

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = withSlash(dir);
    writableChecked_ = false;
}

}  // namespace engine
