#pragma once
// The two characters of the kitchen hub and the eating scene, put together
// from separate part images so the parts move on their own: they breathe,
// blink, hop their lips and nose, chew, and glance at the child's finger.
// Every 3 s an idle expression may play; a finger down stops those ticks
// and they start again 3 s after it lifts.
//
// Both scenes derive from CharacterRig (which is the scene skeleton plus
// the rig) and differ only in a RigTable: where the characters stand, their
// z orders, the eye factors, and whether a lip animation comes with a blink.
// The scene's build calls Create_First_Character and then
// Create_Second_Character; its touch handlers call EyeGlance, EyeFollow and
// EyeReturn after storing the touch point.

#include <array>
#include <string>

#include "app/SceneSkeleton.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

struct RigPlacement {
    engine::Vec2 position;  // the container's lower-left corner in the scene layer
    float scale = 1;        // about the container's centre
    int z = 0;              // the container in the scene layer
    int faceLayerZ = 0;     // the face layer in the container
    int facePartZ = 0;      // every part in the face layer
};

struct RigTable {
    std::array<RigPlacement, 2> characters;
    // Touch began: 0.5 s moves of the face layers and the eyeballs.
    float glanceFace = 0.001f;
    float glanceEye = 0.003f;
    // Touch moved: set at once.
    float followFace = 0.001f;
    float followEye = 0.01f;
    // EatingExpression_n runs character n's blink before its lip animation.
    bool blinkWithLips = true;
};

extern const RigTable kKitchenRig;
extern const RigTable kEatingRig;

class CharacterRig : public SceneSkeleton {
public:
    struct Character {
        engine::Layer* container = nullptr;
        engine::Layer* bodyLayer = nullptr;
        engine::Layer* faceLayer = nullptr;
        engine::Sprite* body = nullptr;
        engine::Sprite* face = nullptr;
        engine::Sprite* rightEyeball = nullptr;
        engine::Sprite* leftEyeball = nullptr;
        engine::Sprite* hair = nullptr;
        engine::Sprite* leftEyeAnimation = nullptr;
        engine::Sprite* rightEyeAnimation = nullptr;
        engine::Sprite* leftEyeWhite = nullptr;
        engine::Sprite* rightEyeWhite = nullptr;
        engine::Sprite* leftEar = nullptr;
        engine::Sprite* rightEar = nullptr;
        engine::Sprite* lips = nullptr;
        engine::Sprite* nose = nullptr;
    };

    // Character 1 (selectedcharacter[0] = 1) and character 2
    // (selectedcharacter[1] = 2); the second also stores the base positions
    // and starts the idle ticks, the first 3 s later.
    void Create_First_Character();
    void Create_Second_Character();

    // The idle tick: r = random % 6 picks blink 1, blink 2, lips 1, lips 2,
    // or nothing (4, 5); the pick runs on the next frame.
    void Random_Expression();
    // Both eyes close and open (1.1 s), the lips and nose hop (0.5 s).
    void ExpressionEyeBlinking_1();
    void ExpressionEyeBlinking_2();
    // The lip animation (0.7 s; the lips keep its last frame), after the
    // blink where the table says so.
    void EatingExpression_1();
    void EatingExpression_2();
    // One eye only, closing twice as fast; the lips and nose hop. Nothing calls them.
    void ExpressionLeftEye_1();
    void ExpressionLeftEye_2();
    void ExpressionRightEye_1();
    void ExpressionRightEye_2();

    // Touch began: the idle ticks stop and the faces and eyeballs glance
    // at the touch point in 0.5 s.
    void EyeGlance();
    // Touch moved, while a glance is on: they follow the touch point at once.
    void EyeFollow();
    // Touch ended, while a glance is on: the eyeballs jump back (the faces
    // keep their small offset) and the idle ticks start again.
    void EyeReturn();

    const Character& fetchCharacter(int number) const { return characters_[number == 2 ? 1 : 0]; }
    const RigTable& rigTable() const { return rig_; }
    int fetchEyeTracking() const { return eyeTracking_; }
    engine::Vec2 fetchFaceBase() const { return faceBase_; }
    engine::Vec2 fetchLeftEyeballBase() const { return leftEyeballBase_; }
    engine::Vec2 fetchRightEyeballBase() const { return rightEyeballBase_; }

protected:
    CharacterRig(SkeletonTable table, const RigTable& rig);

    int eyeTracking_ = 0;

private:
    enum class Eye { Left, Right };
    void buildCharacter(int index);
    void blink(int index);
    void wink(int index, Eye eye);
    void hop(int index);
    void lipAnimation(int index);
    Character& character(int index) { return characters_[static_cast<std::size_t>(index)]; }

    RigTable rig_;
    std::array<Character, 2> characters_{};
    engine::Vec2 faceBase_;
    engine::Vec2 leftEyeballBase_;
    engine::Vec2 rightEyeballBase_;
};
