#pragma once
// A property-list value tree and its XML text. Dictionaries keep the order keys were added so
// that the output is stable.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace assetgen {

class Plist {
public:
    using Dict = std::vector<std::pair<std::string, Plist>>;
    using Array = std::vector<Plist>;

    Plist() : v_(Dict{}) {}
    static Plist dict() { return Plist(); }
    static Plist array() { return Plist(Array{}); }
    Plist(bool b) : v_(b) {}
    Plist(int i) : v_(int64_t(i)) {}
    Plist(double d) : v_(d) {}
    Plist(const char* s) : v_(std::string(s)) {}
    Plist(std::string s) : v_(std::move(s)) {}

    // Dictionary: appends a key (keys are expected to be unique). Returns *this for chaining.
    Plist& set(std::string key, Plist value);
    // Array: appends a value.
    Plist& push(Plist value);

    std::string xml() const;

private:
    explicit Plist(Array a) : v_(std::move(a)) {}
    void write(std::string& out, int depth) const;

    std::variant<bool, int64_t, double, std::string, Dict, Array> v_;
};

// "{a,b}" and "{{x,y},{w,h}}", the point and rectangle strings of sprite-frame atlases.
std::string plistPoint(double a, double b);
std::string plistRect(int x, int y, int w, int h);
// Shortest text that reads back as the same double.
std::string formatNumber(double v);

}  // namespace assetgen
