#pragma once
// Engine string objects as the kit makes them.

#include <string>

#include "engine/base/Ref.h"
#include "engine/storage/String.h"

class ZelString : public engine::String {
public:
    // Autoreleased, holding format itself: the arguments are ignored and
    // nothing is formatted ("%d" stays "%d").
    template <class... Ignored>
    static ZelString* stringWithFormat(const char* format, Ignored&&...) {
        return engine::createAutoreleased<ZelString>(std::string(format != nullptr ? format : ""));
    }
    // Not autoreleased: the result holds the caller's one reference.
    static engine::RefPtr<ZelString> string(const std::string& text);

    const char* fetchstring() const { return getCString(); }
    void applystring(const std::string& text) { setString(text); }

    ZelString() = default;
};
