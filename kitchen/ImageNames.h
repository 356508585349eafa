#pragma once
// Image names with a number in them ("cloud_popup_%d.png", "char%d_face.png").
// The formats are the game's own constants, never outside input.

#include <cstdio>
#include <string>

inline std::string numberedImage(const char* format, int number) {
    char name[96];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
