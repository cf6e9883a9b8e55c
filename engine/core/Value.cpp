/*
 * Reads dynamically typed values without throwing on a type mismatch. The scalar readers switch on
 * the stored type, convert where a conversion exists and otherwise return the caller's fallback.
 * The container readers return references, falling back to shared empty objects, so nested lookups
 * can be chained without checking each level.
 */
#include "engine/core/Value.h"

#include <cstdlib>

namespace engine {

namespace {
// Returned by reference in place of absent data, so they must outlive each call and stay
// unchanged.
const ValueArray kEmptyArray;
const ValueMap kEmptyMap;
const Value kNull;
}  // namespace

bool Value::asBool(bool fallback) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(data_);
        case Type::Integer:
            return std::get<int64_t>(data_) != 0;
        case Type::Real:
            return std::get<double>(data_) != 0;
        case Type::String: {
            const auto& s = std::get<std::string>(data_);
            // The match is exact: any other text, "TRUE" and "yes" included, gives false and not
            // the fallback.
            return s == "true" || s == "1" || s == "YES";
        }
        default:
            return fallback;
    }
}

double Value::asDouble(double fallback) const {
    switch (type()) {
        case Type::Integer:
            return double(std::get<int64_t>(data_));
        case Type::Real:
            return std::get<double>(data_);
        case Type::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::String: {
            const auto& s = std::get<std::string>(data_);
            char* end = nullptr;
            double v = std::strtod(s.c_str(), &end);
            // `end` stays at the start when no number could be read. A leading number is enough:
            // "12px" gives 12, while "px" and an empty string give the fallback.
            return (end && end != s.c_str()) ? v : fallback;
        }
        default:
            return fallback;
    }
}

int64_t Value::asInt(int64_t fallback) const {
    switch (type()) {
        case Type::Integer:
            return std::get<int64_t>(data_);
        case Type::Real:
            // The fraction is cut off towards zero: 2.7 gives 2 and -2.7 gives -2.
            return int64_t(std::get<double>(data_));
        case Type::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::String:
            // Text is read as a real number first, so "3.9" gives 3.
            return int64_t(asDouble(double(fallback)));
        default:
            return fallback;
    }
}

std::string Value::asString(const std::string& fallback) const {
    switch (type()) {
        case Type::String:
            return std::get<std::string>(data_);
        case Type::Integer:
            return std::to_string(std::get<int64_t>(data_));
        case Type::Real:
            // Fixed notation with six decimals: 0.5 becomes "0.500000".
            return std::to_string(std::get<double>(data_));
        case Type::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        default:
            return fallback;
    }
}

const ValueArray& Value::asArray() const {
    // The reference points into the shared array, so it is good only while some value still holds
    // that array.
    if (type() == Type::Array) return *std::get<std::shared_ptr<ValueArray>>(data_);
    return kEmptyArray;
}

const ValueMap& Value::asMap() const {
    if (type() == Type::Map) return *std::get<std::shared_ptr<ValueMap>>(data_);
    return kEmptyMap;
}

const Value& Value::operator[](const std::string& key) const {
    const auto& m = asMap();
    auto it = m.find(key);
    // A miss yields a null value, whose own lookups miss in turn: v["a"]["b"] is null when "a" is
    // absent.
    return it == m.end() ? kNull : it->second;
}

// Tells a key stored with a null value from a missing one, which operator[] does not.
bool Value::has(const std::string& key) const { return asMap().count(key) != 0; }

}  // namespace engine
