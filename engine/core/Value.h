#pragma once
// A dynamically typed value tree: what a property list or a JSON document reads into.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Map };

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(int64_t(v)) {}
    Value(int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(ValueArray v) : data_(std::make_shared<ValueArray>(std::move(v))) {}
    Value(ValueMap v) : data_(std::make_shared<ValueMap>(std::move(v))) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isMap() const { return type() == Type::Map; }

    // Lenient readers: a value of another type yields the fallback.
    bool asBool(bool fallback = false) const;
    double asDouble(double fallback = 0) const;
    int64_t asInt(int64_t fallback = 0) const;
    std::string asString(const std::string& fallback = "") const;
    const ValueArray& asArray() const;
    const ValueMap& asMap() const;

    // Map lookup; a missing key or a non-map yields a null value.
    const Value& operator[](const std::string& key) const;
    bool has(const std::string& key) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<ValueArray>,
                 std::shared_ptr<ValueMap>>
        data_;
};

}  // namespace engine
