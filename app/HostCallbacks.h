#pragma once
// What the host's native callbacks do, in plain C++ terms. The JNI entry
// points (AndroidJNI.cpp) copy the host's values out of Java and call these;
// each hands its work to the game thread (engine::GameThreadQueue), so the
// effect shows at the start of the next frame. Tests call them directly.
//
// The JNI side passes a missing list (null) as an empty one and a missing
// element (null entry) as an empty string, so paths and links stay paired
// by position.

#include <optional>
#include <string>
#include <vector>

class HostCallbacks {
public:
    HostCallbacks() = delete;

    static void PauseView();
    static void ResumeView();
    static void FullAdClosedCallback(bool closed);
    // Replace MoreAppImgPath / MoreAppImgUrl.
    static void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> links);
    // Replace MoreAppBTNImgPath / MoreAppBTNImgUrl.
    static void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> links);
    // Replace MoreAppExtras; the first three values set the three rates.
    static void getMoreAppExtras(std::vector<int> values);
    // The banner's height in pixels as text; no text reads as no digits.
    static void ScaleMyView(std::optional<std::string> value);

    // The number at the start of text, read as the C library's atoi reads
    // it (leading blanks, an optional sign, then digits; 0 without digits),
    // clamped to the int range instead of overflowing. Null reads as 0.
    static int readLeadingInt(const char* text);
};
