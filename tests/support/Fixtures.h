#pragma once
// Small files written by tests: pictures and atlases in a temporary folder.
#include <string>

namespace testkit {

// Writes a w×h PNG of one colour; returns its path.
std::string writePng(const std::string& path, int w, int h, unsigned rgba = 0xff0000ffu);
// The same as a baseline JPEG.
std::string writeJpeg(const std::string& path, int w, int h, unsigned rgba = 0xff0000ffu);
void writeText(const std::string& path, const std::string& text);
std::string readBytes(const std::string& path);

}  // namespace testkit
