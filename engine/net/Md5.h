#pragma once
// MD5 digest of a text as 32 lower-case hexadecimal digits (names for cached files; not for
// anything that needs to resist an attacker).
#include <string>

namespace engine {

std::string md5Hex(const std::string& data);

}  // namespace engine
