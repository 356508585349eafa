#pragma once
// Identity of a scheduled operation: a member function of some class, or a
// name. Timers are keyed by (target, SelectorKey), so scheduling the same
// operation again finds the pending one.

#include <array>
#include <cstring>
#include <string>
#include <typeindex>

namespace engine {

class SelectorKey {
public:
    template <class F>
    static SelectorKey of(F memberFunction) {
        static_assert(sizeof(F) <= 16, "member function pointer too large");
        SelectorKey k(typeid(F));
        std::memcpy(k.bytes_.data(), &memberFunction, sizeof(F));
        return k;
    }
    static SelectorKey named(std::string name) {
        SelectorKey k(typeid(std::string));
        k.name_ = std::move(name);
        return k;
    }

    bool operator==(const SelectorKey& o) const {
        return type_ == o.type_ && bytes_ == o.bytes_ && name_ == o.name_;
    }

private:
    explicit SelectorKey(std::type_index t) : type_(t) {}
    std::type_index type_;
    std::array<unsigned char, 16> bytes_{};
    std::string name_;
};

}  // namespace engine
