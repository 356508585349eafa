/*
 * Makes a string object already filled with the given text.
 */
#include "kit/ZelString.h"

#include <new>

engine::RefPtr<ZelString> ZelString::string(const std::string& text) {
    engine::RefPtr<ZelString> owned = engine::makeOwned<ZelString>();
    if (owned) owned->init(text);
    return owned;
}
