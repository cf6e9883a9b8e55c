#pragma once
// Folders are written with a slash at their end, so that a name joins on directly.
#include <string>

namespace engine {

// `path` ending with "/"; "" stays "", which stands for no folder set.
inline std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace engine
