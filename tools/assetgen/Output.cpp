/*
 * Writes generated files below one root and keeps a tally of them; the mutex covers folder
 * creation and the tally but not the file writing itself, so threads can write different files at
 * once.
 */
#include "Output.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {

void Output::write(const std::string& relPath, const std::vector<uint8_t>& bytes) {
    std::filesystem::path full = root_ / relPath;
    {
        // create_directories racing on a shared parent can fail spuriously; one at a time.
        std::lock_guard lock(mutex_);
        std::filesystem::create_directories(full.parent_path());
    }
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open shows up here too, and throwing before the tally keeps the file uncounted.
    if (!out) throw std::runtime_error("cannot write " + full.string());
    std::lock_guard lock(mutex_);
    written_.insert(relPath);
    bytes_ += bytes.size();
}

void Output::write(const std::string& relPath, const std::string& text) {
    write(relPath, std::vector<uint8_t>(text.begin(), text.end()));
}

std::size_t Output::fileCount() const {
    std::lock_guard lock(mutex_);
    return written_.size();
}

std::uintmax_t Output::byteCount() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

}  // namespace assetgen
