/*
 * Holds the milkshake's choices as constant tables and turns sound step numbers into file names.
 * The scene uses the index of the tapped node as the row and stores it as index + 1. The arrival
 * delays in the juicer steps follow the same row order, so rows cannot be moved alone.
 */
#include "cooking/MilkShakeTables.h"

namespace milkshake {

// The stream frames run 2, 3, 1 because the stream already shows picture 1 when its animation
// starts.
const std::array<Flavour, 3> kFlavours = {{
    {"orange_syrup_1.png",
     {628, 385},
     "orange_syrup_S_1.png",
     {"orange_syrup_S_2.png", "orange_syrup_S_3.png", "orange_syrup_S_1.png"},
     "orange_juicer_1.png",
     "orange_anim_1.png",
     {244, 105, 44}},
    {"choco_syrup_1.png",
     {898, 381},
     "choco_syrup_S_1.png",
     {"choco_syrup_S_2.png", "choco_syrup_S_3.png", "choco_syrup_S_1.png"},
     "Juicer_animation_1.png",
     "choco_anim_1.png",
     {79, 56, 39}},
    {"stro_anim_juicer_1.png",
     {769, 243},
     "stro_anim_juicer_S_1.png",
     {"stro_anim_juicer_S_2.png", "stro_anim_juicer_S_3.png", "stro_anim_juicer_S_1.png"},
     "stroberry_juicer_anim_1.png",
     "stro_anim_1.png",
     {241, 113, 178}},
}};

// The y of the arrival is also the height at which the demo waits off screen; the pieces stand
// hidden at their home.
const std::array<Fruit, 3> kFruits = {{
    {"Milkshake_stroberryDemo_.png", {787, 288}, "Milkshake_stroberry_1.png", {787, 288}},
    {"Milkshake_orange_Demo_.png", {700, 176}, "Milkshake_orange_1.png", {682, 176}},
    {"Milkshake_kiviDemo_.png", {922, 182}, "Milkshake_kivi1.png", {922, 182}},
}};

const std::array<engine::Vec2, 6> kThumbGrid = {{
    {294, 500}, {536, 500}, {771, 500}, {294, 250}, {536, 250}, {771, 250},
}};

const char* promptOf(int vocalStep) {
    switch (vocalStep) {
        case 1: return "add some peanut butter.mp3";
        case 2: return "choose your favourite syrup.ogg";
        case 3: return "i will have a yamee shake.ogg";
        case 4: return "lets garnish it.ogg";
        case 5: return "oh i wana have a milk shake.mp3";
        case 6: return "take a straw.ogg";
        case 7: return "take some milk in the juicer.mp3";
        case 8: return "turn for the strawberry.mp3";
        case 9: return "wow.ogg";
        default: return nullptr;
    }
}

// Looped entries play until the effects are stopped: stopBlender ends the blender, a scheduled
// StopAllEffect the two pours.
Effect effectOf(int effectStep) {
    switch (effectStep) {
        case 1: return {"blender on off.mp3", true};
        case 2: return {"drop in milk.mp3", false};
        case 3: return {"lid close.mp3", false};
        case 4: return {"lid open.mp3", false};
        case 5: return {"milk pour.mp3", true};
        case 6: return {"pop up scoop.mp3", false};
        case 7: return {"pour.mp3", true};
        default: return {nullptr, false};
    }
}

}  // namespace milkshake
