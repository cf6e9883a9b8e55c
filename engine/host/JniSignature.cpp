/*
 * Reads and writes the small set of JNI signatures that host calls use, and checks arguments
 * against them. A call that names no signature gets one from jniSignatureOf, in a form
 * parseJniSignature accepts.
 */
#include "engine/host/JniSignature.h"

namespace engine {

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Advances `i` past the type only on a match. substr stops at the end of the text, so a cut-off
// class name simply compares unequal.
std::optional<JniType> parameterAt(std::string_view text, size_t& i) {
    if (text.substr(i, 1) == "I") {
        i += 1;
        return JniType::Int;
    }
    if (text.substr(i, kStringType.size()) == kStringType) {
        i += kStringType.size();
        return JniType::String;
    }
    return std::nullopt;
}

}  // namespace

// For "(ILjava/lang/String;)Z", `i` goes from 1 to 2 to 20, where the bracket ends the loop and
// leaves "Z" as the result.
std::optional<JniSignature> parseJniSignature(std::string_view text) {
    if (text.empty() || text[0] != '(') return std::nullopt;
    JniSignature signature;
    size_t i = 1;
    while (i < text.size() && text[i] != ')') {
        std::optional<JniType> type = parameterAt(text, i);
        if (!type) return std::nullopt;
        signature.parameters.push_back(*type);
    }
    // A missing ')' gives an empty result, which is refused below, as is anything after the result
    // letter, such as "()VV".
    std::string_view result = i < text.size() ? text.substr(i + 1) : std::string_view();
    if (result == "V")
        signature.result = JniType::Void;
    else if (result == "Z")
        signature.result = JniType::Boolean;
    else
        return std::nullopt;
    return signature;
}

std::string jniSignatureOf(const std::vector<HostArg>& args) {
    std::string text = "(";
    for (const HostArg& arg : args)
        text += std::holds_alternative<int64_t>(arg) ? std::string("I") : std::string(kStringType);
    return text + ")V";
}

bool argumentsFit(const JniSignature& signature, const std::vector<HostArg>& args) {
    if (signature.parameters.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        bool number = std::holds_alternative<int64_t>(args[i]);
        // The parser stores only Int and String as parameters, so a parameter that is not Int must
        // be matched by a string.
        if (number != (signature.parameters[i] == JniType::Int)) return false;
    }
    return true;
}

}  // namespace engine
