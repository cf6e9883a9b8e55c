#pragma once
// The tree being generated: every file goes through here so that folders are made on demand and
// the generator can later tell what it wrote.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // Writes `bytes` to `relPath` below the root, replacing an earlier file. Thread-safe.
    void write(const std::string& relPath, const std::vector<uint8_t>& bytes);
    void write(const std::string& relPath, const std::string& text);

    std::size_t fileCount() const;
    std::uintmax_t byteCount() const;

private:
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::set<std::string> written_;
    std::uintmax_t bytes_ = 0;
};

}  // namespace assetgen
