#pragma once
// Java's native string encoding ("modified UTF-8", what JNI's NewStringUTF and
// GetStringUTFChars speak) differs from standard UTF-8 in two places: a NUL character is the two
// bytes C0 80, and a character beyond U+FFFF is its UTF-16 surrogate pair, three bytes per half.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the text is not valid UTF-8: the JVM must never be handed bytes it cannot read.
std::optional<std::string> toModifiedUtf8(std::string_view utf8);

// Lenient, for text coming back from the JVM: an unpaired surrogate becomes U+FFFD.
std::string fromModifiedUtf8(std::string_view modified);

}  // namespace engine
