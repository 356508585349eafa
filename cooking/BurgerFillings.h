#pragma once
// The burger's six fillings as one table: the bowl on the turnable dish,
// the pieces it gives, and where a piece may be dropped on the lower bun.
// Also the open drop windows the burger scene tests every drag against.

#include <array>
#include <cstddef>
#include <optional>

#include "engine/math/Geometry.h"
#include "kit/ZelWindow.h"

// In bowl order: the bowl items carry tags 1000 + the filling's number.
enum class Filling : std::size_t { Cabbage, Cheese, Kiwi, Onion, Tikki, Tomato };
constexpr std::size_t kFillingCount = 6;

struct FillingRow {
    const char* bowlImage;
    engine::Vec2 bowlPosition;  // in the bowl menu
    const char* pieceImage;
    int pieces;                 // 5: taken piece by piece; 1: taken as a whole
    ZelWindow dropWindow;
    // Where a whole filling lands; a piece stays where the finger left it.
    std::optional<engine::Vec2> placedAt;

    bool whole() const { return pieces == 1; }
};

inline constexpr ZelWindow kOnBunWindow{450, 630, 420, 580};
inline constexpr ZelWindow kWholeOnBunWindow{400, 660, 400, 600};

inline const std::array<FillingRow, kFillingCount> kFillings = {{
    {"dish_cabbge.png", {506, 659}, "Burger_dish_cabbge.png", 5, {500, 580, 480, 530}, std::nullopt},
    {"dish_cheez.png", {289, 528}, "Burger_dish_cheez.png", 1, kWholeOnBunWindow, engine::Vec2{535, 495}},
    {"dish_kiwi.png", {275, 270}, "Burger_dish_kivi.png", 5, kOnBunWindow, std::nullopt},
    {"dish_onion.png", {502, 131}, "Burger_dish_onion.png", 5, kOnBunWindow, std::nullopt},
    {"dish_tiki.png", {755, 270}, "Burger_dish_tiki.png", 1, kWholeOnBunWindow, engine::Vec2{540, 501}},
    {"dish_tometo.png", {739, 520}, "Burger_dish_tometo.png", 5, kOnBunWindow, std::nullopt},
}};

inline const FillingRow& rowOf(Filling f) { return kFillings[static_cast<std::size_t>(f)]; }

// The finger carries the first taken filling in this order ...
inline constexpr std::array<Filling, kFillingCount> kDragOrder = {
    Filling::Cabbage, Filling::Tomato, Filling::Tikki, Filling::Onion, Filling::Kiwi, Filling::Cheese};
// ... and a touch end resolves the first taken one in this order, which is
// also the order the pieces are built in.
inline constexpr std::array<Filling, kFillingCount> kDropOrder = {
    Filling::Cabbage, Filling::Tomato, Filling::Tikki, Filling::Cheese, Filling::Onion, Filling::Kiwi};
