#pragma once
// The JNI method signatures a host call can carry: parameters of type int and String, a result of
// void or boolean. That covers every host method; anything else is refused before Java is asked.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Host.h"

namespace engine {

enum class JniType { Void, Boolean, Int, String };

struct JniSignature {
    std::vector<JniType> parameters;
    JniType result = JniType::Void;
};

// Nothing for a malformed signature or one with a type a host call cannot carry.
std::optional<JniSignature> parseJniSignature(std::string_view text);

// The signature of a call that names none: its arguments' types, returning nothing ("()V" for
// the calls without arguments).
std::string jniSignatureOf(const std::vector<HostArg>& args);

// Whether the arguments are what the signature takes, one for one.
bool argumentsFit(const JniSignature& signature, const std::vector<HostArg>& args);

}  // namespace engine
