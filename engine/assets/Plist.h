#pragma once
// Reads an XML property list into a value tree.
#include <string>

#include "engine/core/Value.h"

namespace engine {

// Parses property-list XML text; a malformed document yields a null value and sets error.
Value parsePlist(const std::string& xml, std::string* error = nullptr);

// Reads a property-list file found through the search paths. A missing or malformed file
// prints one console line and yields a null value.
Value readPlistFile(const std::string& name);

// Parses "{1,2}" and "{{x,y},{w,h}}" strings of atlas files.
bool parsePlistPoint(const std::string& s, double& x, double& y);
bool parsePlistRect(const std::string& s, double& x, double& y, double& w, double& h);

}  // namespace engine
