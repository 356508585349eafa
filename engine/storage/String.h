#pragma once
// The engine's string object: text held by a reference-counted engine object,
// so it can sit in an engine array. Text is stored as given; nothing formats it.

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class String : public Ref {
public:
    // Autoreleased.
    static String* create(const std::string& text);

    const char* getCString() const { return text_.c_str(); }
    const std::string& getString() const { return text_; }
    void setString(const std::string& text) { text_ = text; }
    std::size_t length() const { return text_.size(); }
    bool isEqual(const String* other) const { return other != nullptr && other->text_ == text_; }

    bool init(const std::string& text) {
        text_ = text;
        return true;
    }

private:
    std::string text_;
};

}  // namespace engine
