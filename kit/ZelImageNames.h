#pragma once
// Image names with a number in them, built from the game's own constant
// stems and formats (never from outside input):
//
//   numbered("BULB_", 5)                        "BULB_5.png"
//   numberedImage("char%d_lips_14.png", 2)      "char2_lips_14.png"

#include <cstdio>
#include <string>

// The stem, the number, ".png".
inline std::string numbered(const std::string& stem, int n) { return stem + std::to_string(n) + ".png"; }

// The format with its one %d replaced by the number.
inline std::string numberedImage(const char* format, int number) {
    char name[96];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
