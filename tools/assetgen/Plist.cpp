/*
 * Builds a tree of property-list values and turns it into XML text. Callers grow containers with
 * set and push, then xml adds the document header and lets write walk the tree recursively into
 * one shared string. Real values and point strings share formatNumber, so both spell numbers
 * alike.
 */
#include "Plist.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace assetgen {

Plist& Plist::set(std::string key, Plist value) {
    auto* d = std::get_if<Dict>(&v_);
    if (!d) throw std::logic_error("plist: set on a non-dictionary");
    // Appends without searching for an existing key, so uniqueness rests with the caller. The
    // returned reference is this dictionary, not the new value, which keeps a chain adding to the
    // same level.
    d->emplace_back(std::move(key), std::move(value));
    return *this;
}

Plist& Plist::push(Plist value) {
    auto* a = std::get_if<Array>(&v_);
    if (!a) throw std::logic_error("plist: push on a non-array");
    a->push_back(std::move(value));
    return *this;
}

std::string formatNumber(double v) {
    // Whole values drop the decimal point: 2.0 gives 2, while 0.35 goes on to to_chars. The limit
    // keeps the cast within int64_t; NaN and infinity fail this test.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(int64_t(v));
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(buf, r.ptr);
}

std::string plistPoint(double a, double b) {
    return "{" + formatNumber(a) + "," + formatNumber(b) + "}";
}

std::string plistRect(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

namespace {
// Works on one source character at a time, so the ampersand that starts a replacement is never
// escaped again.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
}  // namespace

void Plist::write(std::string& out, int depth) const {
    const std::string pad(std::size_t(depth) * 2, ' ');
    if (auto* b = std::get_if<bool>(&v_)) {
        out += pad + (*b ? "<true/>\n" : "<false/>\n");
    } else if (auto* i = std::get_if<int64_t>(&v_)) {
        out += pad + "<integer>" + std::to_string(*i) + "</integer>\n";
    } else if (auto* d = std::get_if<double>(&v_)) {
        // The element name records the type, so a double of 2.0 stays a real even though its text
        // is just 2.
        out += pad + "<real>" + formatNumber(*d) + "</real>\n";
    } else if (auto* s = std::get_if<std::string>(&v_)) {
        out += pad + "<string>" + escape(*s) + "</string>\n";
    } else if (auto* dict = std::get_if<Dict>(&v_)) {
        out += pad + "<dict>\n";
        for (const auto& [k, v] : *dict) {
            out += pad + "  <key>" + escape(k) + "</key>\n";
            // One level deeper matches the two extra spaces before the key, lining up each value
            // beneath its key.
            v.write(out, depth + 1);
        }
        out += pad + "</dict>\n";
    } else if (auto* arr = std::get_if<Array>(&v_)) {
        out += pad + "<array>\n";
        for (const auto& v : *arr) v.write(out, depth + 1);
        out += pad + "</array>\n";
    }
}

std::string Plist::xml() const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    write(out, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace assetgen
