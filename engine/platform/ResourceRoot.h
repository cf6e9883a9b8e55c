#pragma once
// Where the program finds its resources when it is not told: the "res" folder beside the
// program (a build tree), then share/<dataName>/res of the prefix it is installed in.
#include <string>
#include <vector>

namespace engine {

// The places to look, in order, for a program in `programDir` (with or without a final "/").
std::vector<std::string> resourceRootCandidates(const std::string& programDir,
                                                const std::string& dataName);

// The first of `candidates` that is a folder; empty when none is.
std::string firstExistingFolder(const std::vector<std::string>& candidates);

}  // namespace engine
