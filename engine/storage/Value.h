#pragma once
// Plain values as property lists hold them: nothing, bool, 64-bit integer,
// double, string, raw data, date, and nested vectors and maps of values.
//
// The as...() readers convert where that is meaningful (numbers to one
// another and to and from their decimal text, bool from "true"/"false" and
// numbers); anything else gives the zero or empty value. Copies are deep.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered, so that dumps and comparisons do not depend on hashing.
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { None, Boolean, Integer, Double, String, Data, Date, Vector, Map };

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(std::int64_t v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    static Value data(std::vector<std::uint8_t> bytes);
    // Seconds since 1970-01-01 00:00:00 UTC.
    static Value date(std::int64_t secondsSinceEpoch);

    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::None; }

    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    // Numbers in their shortest exact decimal form; a date as "YYYY-MM-DDTHH:MM:SSZ".
    std::string asString() const;
    // Empty unless the value is data.
    const std::vector<std::uint8_t>& asData() const;
    // Seconds since the epoch for a date, else 0.
    std::int64_t asDate() const;

    // Empty unless the value is a vector or a map. The mutable forms turn a
    // value of another type into an empty vector or map first.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // Same type and same contents (doubles compared exactly).
    bool operator==(const Value& o) const;

    // One-line readable form for logs and test failures.
    std::string describe() const;

private:
    Type type_ = Type::None;
    bool bool_ = false;
    std::int64_t int_ = 0;  // also the date
    double double_ = 0;
    std::string string_;
    std::vector<std::uint8_t> data_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
