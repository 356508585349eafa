#pragma once
// The pasta scene's fixed data: the pasta kinds, the vegetables, where the
// pieces wait, sit in the bowl and land on the plate, and the four bottles.
// Positions are design units in the space of the node's stage layer.

#include <array>

#include "engine/math/Geometry.h"
#include "kit/ZelWindow.h"
#include "pasta_salad/PastaView.h"

namespace pasta {

// --- Stage layers: waiting below the screen, on it, gone above it -------------------------
inline constexpr engine::Vec2 kStageWaiting{0, -1000};
inline constexpr engine::Vec2 kOnScreen{0, 0};
inline constexpr engine::Vec2 kGone{0, 1000};

// --- Pasta kinds, by pastaType - 1 -------------------------------------------------
struct PastaKind {
    const char* box;
    float rowY;          // the kind's row of boxes in the shop
    const char* bowl;    // drainPasta, strainerPasta and platePasta
    const char* falling; // the five pieces that fall into the strainer
    int boiling;         // which boilPasta cooks
    float strainerScaleX;
};

inline constexpr std::array<PastaKind, 3> kPastaKinds{{
    {"shop_1.png", 189, "pasta_red_bowl.png", "pasta_dish_1.png", 0, 0.7f},
    {"shop_3.png", 604, "pasta_yellow_bowl.png", "pasta_cricle_1.png", 2, 0.6f},
    {"shop_2.png", 390, "pasta_blue_bowl.png", "pasta_staraight_1.png", 1, 0.7f},
}};

inline constexpr std::array<float, 3> kShopColumnX{203, 415, 640};

// --- Vegetables, in the vegetable order -----------------------------------------------
enum Vegetable { Carrot, Capsicum, Tomato, Brinjal, Meat, Onion, kVegetableCount };

struct VegetableRow {
    std::array<engine::Sprite*, 2> PastaView::*sprites;
    const char* image;
    std::array<engine::Vec2, 2> at;  // sprites [0] and [1] in the fridge
    int cuttingItem;                 // the id the cutting scene reads
    // The pieces, as the first chosen in the vegetable order or as the second.
    const char* firstPieces;
    float firstPieceScale;
    const char* secondPieces;
};

inline const std::array<VegetableRow, kVegetableCount> kVegetables{{
    {&PastaView::carrotSprites, "carrot_use1.png", {{{477, 457}, {477, 430}}}, 3, "Single_Pieces_Bowl_3.png", 1,
     "Single_Pieces_Bowl_3.png"},
    {&PastaView::capsicumSprites, "capsicum_use1.png", {{{616, 491}, {597, 475}}}, 2, "Single_Pieces_Bowl_2.png", 1,
     "Single_Pieces_Bowl_2.png"},
    {&PastaView::tomatoSprites, "tomato_use1.png", {{{692, 484}, {689, 472}}}, 6, "cutting_tomato_12.png", 0.6f,
     "cutting_tomato_12.png"},
    {&PastaView::brinjalSprites, "brinjal_use1.png", {{{656, 318}, {663, 298}}}, 1, "began_14.png", 1,
     "Single_Pieces_Bowl_1.png"},
    {&PastaView::meatSprites, "Meat_use1.png", {{{521, 143}, {555, 141}}}, 4, "Single_Pieces_Bowl_4.png", 1,
     "Single_Pieces_Bowl_4.png"},
    {&PastaView::onionSprites, "onion_use.png", {{{417, 319}, {438, 301}}}, 5, "cutting_onion_12.png", 1,
     "Single_Pieces_Bowl_5.png"},
}};

// The fridge's sprites are made in this order (first all [0], then all [1]).
inline constexpr std::array<int, kVegetableCount> kFridgeMakingOrder{Brinjal, Capsicum, Carrot, Meat, Onion, Tomato};

// Where the chosen sprite [1] flies, first and second choice.
inline constexpr std::array<engine::Vec2, 2> kTrayLanding{{{827, 182}, {857, 60}}};

// --- Pieces -------------------------------------------------------------------------
struct Jump {
    engine::Vec2 to;
    float height;
};

inline constexpr std::array<engine::Vec2, 5> kPiecesWaiting{{{1300, 388}, {1300, 388}, {1300, 388}, {1300, 356},
                                                             {1300, 365}}};
inline constexpr std::array<engine::Vec2, 5> kFirstPiecesInBowl{{{740, 388}, {840, 388}, {940, 388}, {730, 356},
                                                                 {788, 365}}};
inline constexpr std::array<engine::Vec2, 5> kSecondPiecesInBowl{{{760, 420}, {800, 430}, {840, 420}, {880, 430},
                                                                  {920, 420}}};
inline constexpr std::array<Jump, 5> kFirstPiecesOnPlate{{
    {{185, 322}, 100}, {{316, 403}, 150}, {{540, 293}, 150}, {{333, 198}, 150}, {{352, 303}, 150}}};
inline constexpr std::array<Jump, 5> kSecondPiecesOnPlate{{
    {{228, 240}, 100}, {{241, 381}, 100}, {{450, 379}, 150}, {{440, 221}, 150}, {{424, 298}, 150}}};

inline constexpr std::array<engine::Vec2, 3> kChilliesWaiting{{{1300, 409}, {1300, 390}, {1300, 400}}};
inline constexpr std::array<engine::Vec2, 3> kGarlicsWaiting{{{1300, 253}, {1300, 300}, {1300, 235}}};
inline constexpr std::array<engine::Vec2, 3> kChilliesOnTray{{{900, 409}, {920, 390}, {900, 400}}};
inline constexpr std::array<engine::Vec2, 3> kGarlicsOnTray{{{941, 253}, {901, 300}, {890, 235}}};
inline constexpr std::array<engine::Vec2, 3> kChilliesOnPlate{{{260, 315}, {370, 388}, {431, 212}}};
inline constexpr std::array<engine::Vec2, 3> kGarlicsOnPlate{{{304, 262}, {381, 336}, {496, 235}}};

// --- Bottles, in the order a held one is looked for ---------------------------------------
enum Bottle { ChilliSauce, TomatoSauce, Salt, Pepper, kBottleCount };

struct BottleRow {
    engine::Sprite* PastaView::*bottle;
    int PastaView::*state;
    engine::Sprite* PastaView::*spread;  // the sauce's spread or the shaker's sprinkle
    engine::Vec2 home;                   // on the tray
    engine::Vec2 pouredAt;
    engine::Vec2 handAtPick;
};

inline const std::array<BottleRow, kBottleCount> kBottles{{
    {&PastaView::chilliSauceBottle, &PastaView::chilliSauceState, &PastaView::chilliSauce, {810, 490}, {460, 480},
     {409, 378}},
    {&PastaView::tomatoSauceBottle, &PastaView::tomatoSauceState, &PastaView::tomatoSauce, {961, 320}, {463, 309},
     {409, 229}},
    {&PastaView::saltBottle, &PastaView::saltState, &PastaView::saltSprinkle, {900, 450}, {441, 376}, {438, 343}},
    {&PastaView::pepperBottle, &PastaView::pepperState, &PastaView::pepperSprinkle, {900, 270}, {441, 376},
     {438, 343}},
}};

// The windows that pour.
inline constexpr ZelWindow kPanPourWindow{500, 700, 400, 700};
inline constexpr ZelWindow kBottlePourWindow{400, 700, 400, 700};

}  // namespace pasta
