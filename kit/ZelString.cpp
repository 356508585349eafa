#include "kit/ZelString.h"

#include <new>

engine::RefPtr<ZelString> ZelString::string(const std::string& text) {
    auto* s = new (std::nothrow) ZelString();
    if (s == nullptr) return nullptr;
    engine::RefPtr<ZelString> owned(s);
    s->release();  // the RefPtr holds the only reference
    s->init(text);
    return owned;
}
