#pragma once
// Small files written by tests: pictures and atlases in a temporary folder, a file size limit,
// a sentinel folder that shows whether anything reached outside the folder under test, and
// shell commands run to their end.
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace testkit {

// Writes a w×h PNG of one colour; returns its path.
std::string writePng(const std::string& path, int w, int h, unsigned rgba = 0xff0000ffu);
// The same as a baseline JPEG.
std::string writeJpeg(const std::string& path, int w, int h, unsigned rgba = 0xff0000ffu);
void writeText(const std::string& path, const std::string& text);
std::string readBytes(const std::string& path);
// A picture file's pixels, row 0 at the top, each as 0xRRGGBBAA; empty when the file does not
// decode.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool empty() const { return pixels.empty(); }
    engine::Color4B at(int x, int y) const {
        const uint32_t v = pixels[size_t(y) * size_t(width) + size_t(x)];
        return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    }
    std::set<uint32_t> colours() const { return {pixels.begin(), pixels.end()}; }
};
Picture readPicture(const std::string& path);
// The size of the picture in a file; false when it does not decode.
bool pictureSize(const std::string& path, int& w, int& h);
// An RGBA PNG whose header states w x h, with pixel data for its first `rows` rows only: a few
// hundred bytes that claim any size.
std::string pngClaiming(uint32_t w, uint32_t h, uint32_t rows = 1);
// The width and height a PNG's header states; (0, 0) when the bytes are not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::string& bytes);

// Runs a command through /bin/sh and returns its exit code; -1 when it ended by a signal.
int shell(const std::string& command);

// While it lives, no file of this process grows past `bytes`: a write beyond fails (EFBIG)
// for every user, root too, unlike a permission.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tight = saved_;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*oldHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);  // first: no signal, an error
    rlimit saved_{};
};

// Every entry below `root`, links not followed: its kind and its content or link target.
std::map<std::string, std::string> treeSnapshot(const std::filesystem::path& root);

// A fresh folder outside the one under test, holding "keep.txt" and "folder/inside.txt"; a
// test plants links to them and checks at the end that nothing there changed.
struct Sentinel {
    std::filesystem::path dir;
    std::map<std::string, std::string> before;
    Sentinel();
    ~Sentinel();
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    // Takes the picture `untouched` compares with (after a test adds its own files).
    void settle() { before = treeSnapshot(dir); }
    bool untouched() const { return treeSnapshot(dir) == before; }
};

}  // namespace testkit
