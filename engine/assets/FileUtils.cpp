#include "engine/assets/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Console.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}
}  // namespace

void FileUtils::setResourceRoot(const std::string& dir) { resourceRoot_ = withSlash(dir); }

void FileUtils::addSearchPath(const std::string& path) {
    std::string p = withSlash(path);
    if (p.rfind("res/", 0) == 0 && !resourceRoot_.empty()) p = resourceRoot_ + p.substr(4);
    for (auto& s : searchPaths_)
        if (s == p) return;
    searchPaths_.push_back(p);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    std::error_code ec;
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

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    std::error_code ec;
    fs::remove_all(path, ec);
    return !ec;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool FileUtils::readFile(const std::string& path, std::string& out) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) const {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += size_t(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

void FileUtils::setWritablePath(const std::string& dir) { writable_ = withSlash(dir); }

std::string FileUtils::getWritablePath() const {
    std::string dir = writable_;
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            dir = withSlash(xdg) + "pellamoor/";
        else
            dir = withSlash(home && *home ? home : "/tmp") + ".local/share/pellamoor/";
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) fs::create_directories(dir, ec);
    return dir;
}

}  // namespace engine
