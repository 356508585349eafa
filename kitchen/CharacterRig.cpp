/*
 * Builds the two characters from part sprites and moves them: idle expressions on a repeating
 * tick, and faces and eyeballs that lean towards the finger. Both characters are built before the
 * tick is scheduled, since its expressions reach into the part pointers of either one. A glance
 * sets eyeTracking_ and takes the tick off; following and returning work only while that flag is
 * set, and the return puts the tick back. The eye methods read touchPoint_, so the scene stores
 * the touch before it calls them.
 */
#include "kitchen/CharacterRig.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/platform/Random.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelImageNames.h"

// Character 1 has the higher container z, so it covers character 2 where they overlap. The scale
// works about the container's centre: the body at x 255 shows at 280 + 512 + (255 - 512) * 0.7,
// about 612.
const RigTable kKitchenRig = [] {
    RigTable t;
    t.characters = {RigPlacement{{280, -150}, 0.7f, 1, 100, 2}, RigPlacement{{598, -150}, 0.7f, 0, 0, 0}};
    t.glanceFace = 0.001f;
    t.glanceEye = 0.003f;
    t.followFace = 0.001f;
    t.followEye = 0.01f;
    t.blinkWithLips = true;
    return t;
}();

// At scale 1 and position 0 character 1's parts stand at their table positions in the scene;
// character 2 is the same layout shifted 569 to the right.
const RigTable kEatingRig = [] {
    RigTable t;
    t.characters = {RigPlacement{{0, 0}, 1.0f, 0, 0, 0}, RigPlacement{{569, 0}, 1.0f, 0, 0, 0}};
    t.glanceFace = 0.001f;
    t.glanceEye = 0.001f;
    t.followFace = 0.001f;
    t.followEye = 0.009f;
    t.blinkWithLips = false;
    return t;
}();

namespace {

constexpr float kIdleInterval = 3.0f;
constexpr float kGlanceSeconds = 0.5f;

// The parts, in the order they are added (each covers the ones before).
enum class Part { LeftEar, RightEar, Face, Hair, LeftWhite, RightWhite, LeftEyeball, RightEyeball, LeftEyeAni, RightEyeAni, Nose, Lips };

struct PartRow {
    Part part;
    const char* image;  // "%d": the character's number
    engine::Vec2 position;
};

// The face's y differs by character; the row holds character 1's.
constexpr PartRow kFaceParts[] = {
    {Part::LeftEar, "char%d_ear_L.png", {186, 449}},
    {Part::RightEar, "char%d_ear_R.png", {328, 450}},
    {Part::Face, "char%d_face.png", {258, 448}},
    {Part::Hair, "char%d_hair.png", {256, 485}},
    {Part::LeftWhite, "char%d_white_part_L.png", {227, 441}},
    {Part::RightWhite, "char%d_white_part_R.png", {287, 443}},
    {Part::LeftEyeball, "char%d_eyeball_L.png", {227, 439}},
    {Part::RightEyeball, "char%d_eyeball_R.png", {287, 439}},
    {Part::LeftEyeAni, "char%d_eye_ani_L_1.png", {227, 441}},
    {Part::RightEyeAni, "char%d_eye_ani_R_1.png", {287, 443}},
    {Part::Nose, "char%d_nose.png", {259, 425}},
    {Part::Lips, "char%d_lips_14.png", {257, 406}},
};
// Three units lower than the face in the row above, for the character at index 1.
constexpr engine::Vec2 kSecondFace{258, 445};

// The eyeball bases repeat the eyeball rows of kFaceParts. Change them together, or the eyes would
// rest somewhere else after the first touch than they did when built.
const engine::Vec2 kFaceBase{0, 0};
const engine::Vec2 kLeftEyeballBase{227, 439};
const engine::Vec2 kRightEyeballBase{287, 439};

// "char1_eye_ani_L_1.png" ... in the order given.
engine::Animate* frames(int character, const char* format, int from, int to, double delay) {
    // Both ends are included and the list may run down as well as up. The end test comes after the
    // frame is added, so from == to still gives one frame.
    std::vector<std::string> files;
    const int step = from <= to ? 1 : -1;
    for (int i = from;; i += step) {
        char name[64];
        std::snprintf(name, sizeof name, format, character, i);
        files.emplace_back(name);
        if (i == to) break;
    }
    return engine::Animate::create(engine::Animation::create(files, delay, 1));
}

// Ten frames either way: 1 s at a delay of 0.1, 0.5 s at 0.05.
engine::Animate* eyeFrames(int character, bool left, bool forward, double delay) {
    const char* format = left ? "char%d_eye_ani_L_%d.png" : "char%d_eye_ani_R_%d.png";
    return forward ? frames(character, format, 1, 10, delay) : frames(character, format, 10, 1, delay);
}

// A call that starts forward frames, 0.1 s, a call that starts the
// backward ones; the calls do not wait, so the two overlap and the
// backward run, ending last, leaves frame 1.
engine::Sequence* closeAndOpen(engine::Sprite* eye, int character, bool left, double forwardDelay) {
    // With a forward delay of 0.1 the forward run covers 0 to 1.0 s and the backward one 0.1 to
    // 1.1 s. With 0.05 the forward run is over at 0.5 s and the backward one still ends at 1.1 s.
    // Callers run the sequence on the same sprite that the calls capture.
    return engine::Sequence::create(
        engine::CallFunc::create([eye, character, left, forwardDelay] {
            eye->runAction(eyeFrames(character, left, true, forwardDelay));
        }),
        engine::DelayTime::create(0.1),
        engine::CallFunc::create([eye, character, left] { eye->runAction(eyeFrames(character, left, false, 0.1)); }));
}

// A two-second cycle that grows the layer by one percent and shrinks it back to exactly 1, so it
// does not drift.
engine::Action* breathing() {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1.0, 1.01f), engine::ScaleTo::create(1.0, 1.0f)));
}

// Factor 0 gives the base and 1 the target; the rig tables use 0.001 to 0.01.
engine::Vec2 towards(engine::Vec2 base, engine::Vec2 target, float factor) { return base + (target - base) * factor; }

}  // namespace

CharacterRig::CharacterRig(SkeletonTable table, const RigTable& rig) : SceneSkeleton(std::move(table)), rig_(rig) {}

// --- Building --------------------------------------------------------------------------

void CharacterRig::Create_First_Character() {
    // The number must stay index + 1: buildCharacter picks the part images by it, while the
    // expressions work out their frame names from the index.
    selectedcharacter[0] = 1;
    buildCharacter(0);
}

void CharacterRig::Create_Second_Character() {
    selectedcharacter[1] = 2;
    buildCharacter(1);
    faceBase_ = kFaceBase;
    leftEyeballBase_ = kLeftEyeballBase;
    rightEyeballBase_ = kRightEyeballBase;
    // Comes last, when both characters and the bases are in place for the tick.
    schedule(&CharacterRig::Random_Expression, kIdleInterval);
}

void CharacterRig::buildCharacter(int index) {
    const RigPlacement& place = rig_.characters[static_cast<std::size_t>(index)];
    const int number = selectedcharacter[static_cast<std::size_t>(index)];
    Character& c = character(index);

    c.container = engine::Layer::create();
    c.container->setContentSize({1024, 768});
    addChild(c.container, place.z);
    // Three levels keep the movements apart: the container holds the placement, the two layers
    // breathe, and the face layer alone shifts with a glance.
    c.bodyLayer = engine::Layer::create();
    c.faceLayer = engine::Layer::create();
    // Equal size and position give both layers the same centre, so breathing does not pull the
    // face off the body.
    for (engine::Layer* layer : {c.bodyLayer, c.faceLayer}) {
        layer->setContentSize({1024, 768});
        layer->setPosition(0, 0);
    }
    c.container->addChild(c.bodyLayer);
    c.container->addChild(c.faceLayer, place.faceLayerZ);

    c.body = Create_Sprite(c.bodyLayer, numberedImage("char%d_body_2.png", number), {255, 260});
    if (number == 1 || number == 2 || number == 4) c.body->setPosition(255, 270);

    // All parts share one z, so the order of the rows alone decides what covers what: an eyeball
    // lies over its white and under its eyelid frames.
    for (const PartRow& row : kFaceParts) {
        const engine::Vec2 at = row.part == Part::Face && index == 1 ? kSecondFace : row.position;
        engine::Sprite* s = Create_Sprite(c.faceLayer, numberedImage(row.image, number), at, place.facePartZ);
        // A new Part needs a case here as well as a row, or its sprite is shown but its field
        // stays null.
        switch (row.part) {
            case Part::LeftEar: c.leftEar = s; break;
            case Part::RightEar: c.rightEar = s; break;
            case Part::Face: c.face = s; break;
            case Part::Hair: c.hair = s; break;
            case Part::LeftWhite: c.leftEyeWhite = s; break;
            case Part::RightWhite: c.rightEyeWhite = s; break;
            case Part::LeftEyeball: c.leftEyeball = s; break;
            case Part::RightEyeball: c.rightEyeball = s; break;
            case Part::LeftEyeAni: c.leftEyeAnimation = s; break;
            case Part::RightEyeAni: c.rightEyeAnimation = s; break;
            case Part::Nose: c.nose = s; break;
            case Part::Lips: c.lips = s; break;
        }
    }

    c.container->setPosition(place.position);
    c.container->setScale(place.scale);
    // The breathing runs on the layers because ScaleTo sets an absolute scale; on the container it
    // would replace place.scale.
    c.bodyLayer->runAction(breathing());
    c.faceLayer->runAction(breathing());
}

// --- Expressions ---------------------------------------------------------------------

void CharacterRig::Random_Expression() {
    switch (engine::Random::get().next() % 6u) {
        case 0: scheduleOnce(&CharacterRig::ExpressionEyeBlinking_1, 0); break;
        case 1: scheduleOnce(&CharacterRig::ExpressionEyeBlinking_2, 0); break;
        case 2: scheduleOnce(&CharacterRig::EatingExpression_1, 0); break;
        case 3: scheduleOnce(&CharacterRig::EatingExpression_2, 0); break;
        default: break;  // one tick in three plays nothing
    }
}

// Each jump ends at the position the part has when the call is made, so lips and nose land where
// they started.
void CharacterRig::hop(int index) {
    Character& c = character(index);
    c.lips->runAction(engine::JumpTo::create(0.5, c.lips->getPosition(), 5, 1));
    c.nose->runAction(engine::JumpTo::create(0.5, c.nose->getPosition(), 3, 1));
}

void CharacterRig::blink(int index) {
    Character& c = character(index);
    const int number = index + 1;
    c.leftEyeAnimation->runAction(closeAndOpen(c.leftEyeAnimation, number, true, 0.1));
    c.rightEyeAnimation->runAction(closeAndOpen(c.rightEyeAnimation, number, false, 0.1));
    hop(index);
}

void CharacterRig::wink(int index, Eye eye) {
    Character& c = character(index);
    engine::Sprite* sprite = eye == Eye::Left ? c.leftEyeAnimation : c.rightEyeAnimation;
    sprite->runAction(closeAndOpen(sprite, index + 1, eye == Eye::Left, 0.05));
    hop(index);
}

// Seven frames, 11 to 17. The hop of the blink moves the lips while these frames change their
// picture, so the two can run together.
void CharacterRig::lipAnimation(int index) {
    if (rig_.blinkWithLips) blink(index);
    Character& c = character(index);
    c.lips->runAction(frames(index + 1, "char%d_lips_%d.png", 11, 17, 0.1));
}

// The scheduler is given methods without arguments, so each pairing of expression and character
// has its own.
void CharacterRig::ExpressionEyeBlinking_1() { blink(0); }
void CharacterRig::ExpressionEyeBlinking_2() { blink(1); }
void CharacterRig::EatingExpression_1() { lipAnimation(0); }
void CharacterRig::EatingExpression_2() { lipAnimation(1); }
void CharacterRig::ExpressionLeftEye_1() { wink(0, Eye::Left); }
void CharacterRig::ExpressionLeftEye_2() { wink(1, Eye::Left); }
void CharacterRig::ExpressionRightEye_1() { wink(0, Eye::Right); }
void CharacterRig::ExpressionRightEye_2() { wink(1, Eye::Right); }

// --- Eyes --------------------------------------------------------------------------------

// The touch point is in the scene layer's space and the bases in the face
// layers'; the formula mixes them, which with these small factors is a
// glance of a few units.
void CharacterRig::EyeGlance() {
    eyeTracking_ = 1;
    unschedule(&CharacterRig::Random_Expression);
    const engine::Vec2 t = touchPoint_;
    // The face layers' actions are not stopped here, as that would end their breathing too.
    for (Character& c : characters_)
        c.faceLayer->runAction(engine::MoveTo::create(kGlanceSeconds, towards(faceBase_, t, rig_.glanceFace)));
    for (Character& c : characters_) {
        // An earlier move still running would pull the eyeball against the new one.
        c.leftEyeball->stopAllActions();
        c.rightEyeball->stopAllActions();
        c.leftEyeball->runAction(engine::MoveTo::create(kGlanceSeconds, towards(leftEyeballBase_, t, rig_.glanceEye)));
        c.rightEyeball->runAction(engine::MoveTo::create(kGlanceSeconds, towards(rightEyeballBase_, t, rig_.glanceEye)));
    }
}

void CharacterRig::EyeFollow() {
    if (eyeTracking_ != 1) return;
    const engine::Vec2 t = touchPoint_;
    // A glance move not yet finished would overwrite the positions set below.
    for (Character& c : characters_) {
        c.leftEyeball->stopAllActions();
        c.rightEyeball->stopAllActions();
    }
    for (Character& c : characters_) c.faceLayer->setPosition(towards(faceBase_, t, rig_.followFace));
    // With the kitchen's factor 0.01 and a touch at (800, 400) the left eyeball goes from (227,
    // 439) to about (232.7, 438.6).
    for (Character& c : characters_) c.leftEyeball->setPosition(towards(leftEyeballBase_, t, rig_.followEye));
    for (Character& c : characters_) c.rightEyeball->setPosition(towards(rightEyeballBase_, t, rig_.followEye));
}

void CharacterRig::EyeReturn() {
    // Without a glance the tick was not taken off, so there is nothing to put back.
    if (eyeTracking_ != 1) return;
    eyeTracking_ = 0;
    // A tap shorter than the 0.5 s glance leaves its moves running; they would carry the eyeballs
    // off the base again.
    for (Character& c : characters_) {
        c.leftEyeball->stopAllActions();
        c.rightEyeball->stopAllActions();
    }
    for (Character& c : characters_) {
        c.rightEyeball->setPosition(rightEyeballBase_);
        c.leftEyeball->setPosition(leftEyeballBase_);
    }
    schedule(&CharacterRig::Random_Expression, kIdleInterval);
}
