/*
 * Implements a tagged value: type_ says which member holds the content, and the readers switch on
 * it, falling back to zero or empty. Text is converted by the two parse helpers, while asInt and
 * asFloat narrow what asInt64 and asDouble return. Vectors and maps sit behind owning pointers, so
 * copying has to clone them, and copying, comparing and describing recurse through nested values.
 */
#include "engine/storage/Value.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

// Shared empties for the const readers, which return references and so need an object that
// outlives the call.
const std::vector<std::uint8_t> kNoData;
const ValueVector kNoVector;
const ValueMap kNoMap;

// Without a precision argument, to_chars writes the fewest digits that read back to the same
// value, so 0.1 gives "0.1" and 1.0 gives "1". It adds no terminator, hence the length taken from
// r.ptr.
template <class T>
std::string shortest(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Gives an empty string when the year does not fit std::tm; 0 gives "1970-01-01T00:00:00Z".
std::string isoDate(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (gmtime_r(&t, &tm) == nullptr) return {};
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Reads a leading number and ignores what follows, so "12 px" gives 12. Fails without digits or on
// overflow, leaving out as it was.
bool parseInt(const std::string& s, std::int64_t& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && (*b == ' ' || *b == '\t')) ++b;
    // from_chars accepts a minus sign but neither a plus sign nor leading blanks.
    if (b < e && *b == '+') ++b;
    return std::from_chars(b, e, out).ec == std::errc();
}

bool parseDouble(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && (*b == ' ' || *b == '\t')) ++b;
    if (b < e && *b == '+') ++b;
    return std::from_chars(b, e, out).ec == std::errc();
}

}  // namespace

Value::Value(bool v) : type_(Type::Boolean), bool_(v) {}
Value::Value(int v) : type_(Type::Integer), int_(v) {}
Value::Value(std::int64_t v) : type_(Type::Integer), int_(v) {}
// Widening keeps the float's exact value, so 0.1f later prints as 0.10000000149011612.
Value::Value(float v) : type_(Type::Double), double_(v) {}
Value::Value(double v) : type_(Type::Double), double_(v) {}
// A null pointer becomes an empty string, not a null value: the type is still String.
Value::Value(const char* v) : type_(Type::String), string_(v != nullptr ? v : "") {}
Value::Value(std::string v) : type_(Type::String), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value Value::data(std::vector<std::uint8_t> bytes) {
    Value v;
    v.type_ = Type::Data;
    v.data_ = std::move(bytes);
    return v;
}

// A named factory, because the 64-bit constructor already means Integer. Both kinds use int_, and
// only type_ tells them apart.
Value Value::date(std::int64_t secondsSinceEpoch) {
    Value v;
    v.type_ = Type::Date;
    v.int_ = secondsSinceEpoch;
    return v;
}

Value::Value(const Value& o)
    : type_(o.type_),
      bool_(o.bool_),
      int_(o.int_),
      double_(o.double_),
      string_(o.string_),
      data_(o.data_),
      vector_(o.vector_ ? std::make_unique<ValueVector>(*o.vector_) : nullptr),
      map_(o.map_ ? std::make_unique<ValueMap>(*o.map_) : nullptr) {}

Value::Value(Value&& o) noexcept = default;

// Copying first leaves this value untouched if an allocation throws. It also allows assigning a
// value from inside its own tree, which is cloned before the old tree is freed.
Value& Value::operator=(const Value& o) {
    if (this != &o) {
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const {
    switch (type_) {
        case Type::Boolean: return bool_;
        case Type::Integer: return int_ != 0;
        case Type::Double: return double_ != 0;
        // Only the exact text "true" or a non-zero number counts: "1" is true, "yes" and "0" are
        // false.
        case Type::String: return string_ == "true" || asDouble() != 0;
        default: return false;
    }
}

std::int64_t Value::asInt64() const {
    switch (type_) {
        case Type::Boolean: return bool_ ? 1 : 0;
        case Type::Integer: return int_;
        case Type::Double:
            // Casting a NaN, an infinity or an out-of-range double to an integer is undefined. The
            // limit lies just below 2^63, about 9.22e18; within it the cast truncates, so -2.7
            // gives -2.
            if (!std::isfinite(double_) || std::fabs(double_) >= 9.2e18) return 0;
            return static_cast<std::int64_t>(double_);
        case Type::String: {
            std::int64_t v = 0;
            // Trying integers first keeps all 64 bits: 9007199254740993 would lose its last digit
            // as a double.
            if (parseInt(string_, v)) return v;
            double d = 0;
            if (parseDouble(string_, d)) return Value(d).asInt64();
            return 0;
        }
        default: return 0;
    }
}

// Values beyond int wrap instead of clamping: with a 32-bit int, 4294967297 gives 1.
int Value::asInt() const { return static_cast<int>(asInt64()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::Boolean: return bool_ ? 1 : 0;
        case Type::Integer: return static_cast<double>(int_);
        case Type::Double: return double_;
        case Type::String: {
            double d = 0;
            return parseDouble(string_, d) ? d : 0;
        }
        default: return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    switch (type_) {
        case Type::Boolean: return bool_ ? "true" : "false";
        case Type::Integer: return shortest(int_);
        case Type::Double: return shortest(double_);
        case Type::String: return string_;
        case Type::Date: return isoDate(int_);
        default: return {};
    }
}

const std::vector<std::uint8_t>& Value::asData() const { return type_ == Type::Data ? data_ : kNoData; }

std::int64_t Value::asDate() const { return type_ == Type::Date ? int_ : 0; }

// Tests the pointer rather than type_, so a moved-from vector value, whose type_ is unchanged,
// reads as empty.
const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : kNoVector; }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : kNoMap; }

// Overloads are chosen by constness, so calling this on a non-const string value, even just to
// read, discards the string. The reference is good until the value is reassigned or destroyed.
ValueVector& Value::asValueVector() {
    if (type_ != Type::Vector) *this = Value(ValueVector{});
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) *this = Value(ValueMap{});
    return *map_;
}

bool Value::operator==(const Value& o) const {
    // No conversion takes place: Integer 1 and Double 1.0 are unequal.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::None: return true;
        case Type::Boolean: return bool_ == o.bool_;
        case Type::Integer:
        case Type::Date: return int_ == o.int_;
        // NaN is unequal to itself in plain comparison; the extra test lets a copy holding NaN
        // equal its original.
        case Type::Double: return double_ == o.double_ || (std::isnan(double_) && std::isnan(o.double_));
        case Type::String: return string_ == o.string_;
        case Type::Data: return data_ == o.data_;
        case Type::Vector: return asValueVector() == o.asValueVector();
        case Type::Map: return asValueMap() == o.asValueMap();
    }
    return false;
}

std::string Value::describe() const {
    switch (type_) {
        case Type::None: return "null";
        case Type::String: return "\"" + string_ + "\"";
        case Type::Data: return "<" + std::to_string(data_.size()) + " bytes>";
        case Type::Date: return "date " + isoDate(int_);
        case Type::Vector: {
            std::string s = "[";
            // A length above 1 means something follows the opening bracket, so the separator is
            // due: 1 and "a" give [1, "a"].
            for (const auto& v : asValueVector()) s += (s.size() > 1 ? ", " : "") + v.describe();
            return s + "]";
        }
        case Type::Map: {
            std::string s = "{";
            for (const auto& [k, v] : asValueMap()) s += (s.size() > 1 ? ", " : "") + ("\"" + k + "\": ") + v.describe();
            return s + "}";
        }
        default: return asString();
    }
}

}  // namespace engine
