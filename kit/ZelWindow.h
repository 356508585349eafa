#pragma once
// A drop window as the scenes test a finger (or a dragged piece's point)
// against it: open intervals on both axes, so a point on an edge is
// outside. Design units, in the space of the layer that tests it.
//
//   constexpr ZelWindow kOnBunWindow{450, 630, 420, 580};   // x 450..630, y 420..580
//   if (kOnBunWindow.checkInside(touchPoint_)) ...

#include "engine/math/Geometry.h"

struct ZelWindow {
    float minX, maxX, minY, maxY;

    constexpr bool checkInside(engine::Vec2 p) const { return minX < p.x && p.x < maxX && minY < p.y && p.y < maxY; }
};
