/*
 * Converts text between standard UTF-8 and the JVM's modified form, one character at a time. Both
 * directions decode to a code point and write it back through appendUtf8, but toModifiedUtf8 gives
 * up at the first malformed sequence while fromModifiedUtf8 replaces it and goes on.
 */
#include "engine/host/ModifiedUtf8.h"

#include <cstdint>

namespace engine {

namespace {

// Surrogate halves are not refused, because toModifiedUtf8 needs them written as three bytes.
// U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Past the end this gives 0, which is no continuation byte, so a truncated sequence fails the
// ordinary tests.
uint8_t byteAt(std::string_view text, size_t i) { return i < text.size() ? uint8_t(text[i]) : 0; }

bool continuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// One strictly decoded character of standard UTF-8 at `i`: no overlong forms, no encoded
// surrogates, nothing beyond U+10FFFF. Advances `i`; nothing on a malformed sequence.
std::optional<uint32_t> decodeUtf8(std::string_view text, size_t& i) {
    uint8_t lead = byteAt(text, i);
    // 80 to BF are continuation bytes, C0 and C1 could only start overlong forms, and F5 upwards
    // would exceed U+10FFFF; these get length 0.
    size_t length = lead < 0x80   ? 1
                    : lead < 0xC2 ? 0
                    : lead < 0xE0 ? 2
                    : lead < 0xF0 ? 3
                    : lead < 0xF5 ? 4
                                  : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // The shift leaves the payload bits of the lead byte: 1F for two bytes, 0F for three, 07 for
    // four.
    uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        uint8_t b = byteAt(text, i + k);
        if (!continuation(b)) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by length, the table catches overlong forms: E0 80 AF decodes to 2F, below the 800
    // that three bytes must reach.
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += length;
    return c;
}

// A three-byte unit of modified UTF-8 at `i` holding a surrogate half, or nothing.
std::optional<uint32_t> surrogateAt(std::string_view text, size_t i) {
    uint8_t a = byteAt(text, i), b = byteAt(text, i + 1), c = byteAt(text, i + 2);
    // After ED, a second byte from A0 to BF means D800 to DFFF: ED A0 80 gives D800.
    if (a != 0xED || (b & 0xE0) != 0xA0 || !continuation(c)) return std::nullopt;
    return 0xD000 | ((b & 0x3F) << 6) | (c & 0x3F);
}

}  // namespace

std::optional<std::string> toModifiedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        std::optional<uint32_t> c = decodeUtf8(utf8, i);
        if (!c) return std::nullopt;
        if (*c == 0) {
            // A raw zero byte would end the string early in NewStringUTF.
            out += "\xC0\x80";
        } else if (*c >= 0x10000) {
            // U+1F600 has offset F600, which splits into D83D and DE00 and is written as ED A0 BD
            // ED B8 80.
            uint32_t offset = *c - 0x10000;
            appendUtf8(out, 0xD800 + (offset >> 10));
            appendUtf8(out, 0xDC00 + (offset & 0x3FF));
        } else {
            appendUtf8(out, *c);
        }
    }
    return out;
}

std::string fromModifiedUtf8(std::string_view modified) {
    std::string out;
    out.reserve(modified.size());
    for (size_t i = 0; i < modified.size();) {
        // This pair and the surrogates are tested first because decodeUtf8 refuses both.
        if (byteAt(modified, i) == 0xC0 && byteAt(modified, i + 1) == 0x80) {
            out += '\0';
            i += 2;
        } else if (std::optional<uint32_t> high = surrogateAt(modified, i)) {
            std::optional<uint32_t> low = surrogateAt(modified, i + 3);
            if (*high < 0xDC00 && low && *low >= 0xDC00) {
                appendUtf8(out, 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00));
                i += 6;
            } else {
                appendUtf8(out, 0xFFFD);
                // Skips only the unpaired half, so a valid pair right after it is still joined.
                i += 3;
            }
        } else if (std::optional<uint32_t> c = decodeUtf8(modified, i)) {
            appendUtf8(out, *c);
        } else {
            appendUtf8(out, 0xFFFD);
            // Moving on by a single byte lets decoding pick up again at the next readable
            // character.
            ++i;
        }
    }
    return out;
}

}  // namespace engine
