/*
 * Builds the hub scene from a table of rows and turns a tap on a thought cloud into a change of
 * scene. buildScene starts the prompts, then walks kBuild, where special rows call out to the
 * settings button, the characters, the clouds and the particles. The dish id drawn for a cloud is
 * the shared key: it picks the cloud's picture, is copied to chosenDish_ by the tap, and selects
 * the scene in MoveToNextView. That last step runs from a timer, so the choice travels through the
 * member and not as an argument. Touches also drive the eyes, whether or not they hit a cloud.
 */
#include "kitchen/MainKitchen.h"

#include <string>

#include "app/GameGlobals.h"
#include "cooking/BurgerView.h"
#include "cooking/FrankieView.h"
#include "cooking/MilkShakeView.h"
#include "cooking/PizzaView.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "pasta_salad/PastaView.h"

namespace {

// The lambda is called on the spot, so the table can start from the cooking preset, have its
// startCalls replaced, and still be const.
const SkeletonTable kKitchenTable = [] {
    SkeletonTable t = SkeletonTable::cooking(100, 580, 480, 500000, "setting button.mp3", "selection .mp3");
    t.startCalls = {StartCall::ForbidPopup, StartCall::HideMoreButton, StartCall::StopEffects};
    return t;
}();

// What the build adds, in order (siblings of equal z draw in this order).
enum class Row { Image, Table, Bowl, SettingsGroup, FirstCharacter, SecondCharacter, Clouds, Particles };

// Rows are filled by position, so a mirrored row has to spell out z and hidden first, as in {...,
// 0, false, true}. Rows for the settings, characters, clouds and particles give just their kind;
// their image stays null and is not read.
struct BuildRow {
    Row kind;
    const char* image = nullptr;
    engine::Vec2 position{};
    int z = 0;
    bool hidden = false;
    bool mirrored = false;
};

// The cupboards, drawers and oven door have no interaction: the hidden
// ones never show.
const BuildRow kBuild[] = {
    {Row::Image, "Test_Main_Kitchen_I-pad-BG.png", {512, 384}},
    {Row::SettingsGroup},
    {Row::Image, "main_01_Close.png", {977, 444}},
    {Row::Image, "capboard_001.png", {161, 723}},
    {Row::Image, "capboard_01.png", {156, 714}},
    {Row::Image, "capboard_Bordar-whaite.png", {155, 713}},
    {Row::Image, "capboard_Glash-1.png", {155, 717}},
    {Row::Image, "capboard_Glash-1.png", {145, 710}, 0, false, true},
    {Row::Image, "capboard_Off.png", {863, 726}},
    {Row::Image, "capboard_Open_1.png", {866, 728}, 0, true},
    {Row::Image, "capboard_Open_2.png", {866, 728}, 0, true},
    {Row::Image, "Drower_01.png", {112, 301}, 0, true},
    {Row::Image, "Drower_01.png", {110, 365}, 0, true},
    {Row::Image, "capboard_open-viwe-2-.png", {445, 328}},
    {Row::Image, "capboard_open-viwe.png", {445, 388}},
    {Row::Image, "capboard_Glash.png", {443, 328}},
    {Row::Image, "capboard_Glash.png", {445, 328}, 0, false, true},
    {Row::Image, "capboard_Glash.png", {443, 388}},
    {Row::Image, "capboard_Glash.png", {445, 388}, 0, false, true},
    {Row::Image, "capboard_Border.png", {445, 328}},
    {Row::Image, "capboard_Border.png", {445, 388}},
    {Row::Image, "capboard_gandy_01.png", {598, 346}, 0, true},
    {Row::Image, "capboard_gandy_02.png", {716, 347}, 0, true},
    {Row::Image, "main_kitchen_chair_1.png", {552, 163}},
    {Row::Image, "main_kitchen_chair_1.png", {999, 163}, 0, false, true},
    {Row::FirstCharacter},
    {Row::SecondCharacter},
    {Row::Table, "main_kitchen_table.png", {783, 126}, 1000},
    {Row::Image, "oven_main_1.png", {465, 661}},
    {Row::Image, "oven_main_Close-door.png", {455, 655}},
    {Row::Image, "oven_main_open-door.png", {455, 658}, 0, true},
    {Row::Clouds},
    {Row::Particles},
    {Row::Bowl, "Complete_Bowl.png", {764, 216}, 1111},
    // The menu button follows (the skeleton adds it).
};

// The first cloud is tested first on a tap, so if their boxes ever overlap the shared part belongs
// to this one.
constexpr engine::Vec2 kFirstCloudAt{603, 429};
constexpr engine::Vec2 kSecondCloudAt{872, 448};
// Above the table (1000) and the bowl (1111), so neither covers a cloud.
constexpr int kCloudZ = 10000;
// Counted from the latest cloud tap; the tap sound and the burst have this long before the scene
// is replaced.
constexpr float kOpenDelay = 1.5f;

// Play_Vocal stays silent when this gives null, so an unknown step is harmless to the prompts.
const char* vocalFile(int step) {
    switch (step) {
        case 1: return "aaa what shell we it.ogg";
        case 2: return "ahhaa lets try somthing.mp3";
        case 3: return "feeling hungry.mp3";
        case 4: return "lets check what we have in our refrigerator.mp3";
        case 5: return "we can make lots of things from this.mp3";
        default: return nullptr;
    }
}

// Step 0, which buildScene sets, has no file, so Play_SFX plays nothing until sfxStep_ is between
// 1 and 6.
const char* sfxFile(int step) {
    switch (step) {
        case 1: return "cupboards close.mp3";
        case 2: return "cupboards open.mp3";
        case 3: return "drawer close.mp3";
        case 4: return "drawer open.mp3";
        case 5: return "refrigerator close.mp3";
        case 6: return "refrigerator open.mp3";
        default: return nullptr;
    }
}

// The remainder is 0 to 4 and the 1 shifts it to the ids 1 to 5: a draw of 7 leaves 2 and gives
// dish 3. The range has to match both the cloud pictures and the cases of MoveToNextView.
int drawDish() { return static_cast<int>(engine::Random::get().next() % 5u) + 1; }

// 1 + 4 r / 2^32 in single precision: 1 to 5 s, both ends included.
float drawPulsePause() {
    // A float cannot hold the largest draws exactly and rounds them up to 2^32, which is how the
    // pause can be exactly 5 s. A draw of 2147483648 is half the range and gives 3 s.
    const float r = static_cast<float>(engine::Random::get().next());
    return 1.0f + 4.0f * r / 4294967296.0f;
}

// A cloud still at scale 0 has an empty box, which holds no point, not
// even its centre.
bool hits(const engine::Sprite* cloud, engine::Vec2 point) {
    // The test uses the whole rectangle, so a tap on a corner outside the drawn cloud counts too.
    const engine::Rect box = cloud->getBoundingBox();
    return !box.isEmpty() && box.containsPoint(point);
}

}  // namespace

MainKitchen::MainKitchen() : SceneFactory(kKitchenTable, kKitchenRig) {}

// Member state is reset before the rows are built, because the cloud row then writes the dish ids;
// resetting later would leave clouds whose taps choose dish 0, which opens nothing.
bool MainKitchen::buildScene() {
    firstDish_ = secondDish_ = chosenDish_ = 0;
    settingsOpen_ = 0;
    selectedcharacter = {1, 2};
    sfxStep_ = 0;
    vocalStep_ = 1;
    eyeTracking_ = 0;

    // Play_Vocal reads vocalStep_ when it runs, not when it is scheduled. Step 1 must therefore
    // play before the member becomes 2, and the call 1.5 s later finds the 2.
    Play_Vocal();
    vocalStep_ = 2;
    scheduleOnce(&MainKitchen::Play_Vocal, 1.5f);
    scheduleOnce(&MainKitchen::EnabledTouch, 4.5f);

    for (const BuildRow& row : kBuild) {
        switch (row.kind) {
            case Row::Image:
            case Row::Table:
            case Row::Bowl: {
                engine::Sprite* s = Create_Sprite(this, row.image, row.position, row.z);
                if (row.hidden) s->setVisible(false);
                if (row.mirrored) s->setFlippedX(true);
                // Table and Bowl are drawn like any Image row; their separate kinds exist so that
                // the sprite's pointer is kept.
                if (row.kind == Row::Table) table_ = s;
                if (row.kind == Row::Bowl) bowl_ = s;
                break;
            }
            case Row::SettingsGroup:
                Create_SettingButton();
                EnabledSettingButton();
                break;
            case Row::FirstCharacter:
                // Index 0 holds the picture number of character 1 and index 1 that of character 2,
                // the order restingLips relies on.
                selectedcharacter = {1, 2};
                Create_First_Character();
                break;
            case Row::SecondCharacter:
                Create_Second_Character();
                break;
            case Row::Clouds:
                generateRandomCloud();
                break;
            case Row::Particles:
                // tapCloud uses tapParticle_ without a null check, so this row has to stay in the
                // table.
                addParticles();
                break;
        }
    }
    return true;
}

// Both systems are added stopped. The tap particle's position here is provisional, as tapCloud
// moves it before each burst; the completion particle waits far outside the 1024 by 768 picture
// until CompleteStageParticle restarts it at the centre.
void MainKitchen::addParticles() {
    tapParticle_ = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {246, 292}, 500000);
    completionParticle_ = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {10000, 10000}, 50000);
}

void MainKitchen::generateRandomCloud() {
    firstDish_ = drawDish();
    // Drawing again, and not stepping to the next id, keeps the four remaining dishes equally
    // likely. The loop usually ends at once, as a draw repeats the first dish one time in five.
    do {
        secondDish_ = drawDish();
    } while (secondDish_ == firstDish_);

    firstCloud_ = Create_Sprite(this, numberedImage("cloud_popup_%d.png", firstDish_), kFirstCloudAt, kCloudZ);
    secondCloud_ = Create_Sprite(this, numberedImage("cloud_popup_%d.png", secondDish_), kSecondCloudAt, kCloudZ);
    // Scale 0 hides the clouds during the 0.5 s delay and gives ScaleTo something to grow from; at
    // scale 1 they would show at once and not pop.
    for (engine::Sprite* cloud : {firstCloud_, secondCloud_}) cloud->setScale(0);
    for (engine::Sprite* cloud : {firstCloud_, secondCloud_})
        cloud->runAction(engine::Sequence::create(engine::DelayTime::create(0.5), engine::ScaleTo::create(0.5, 1.0f)));
    // Beside the pop-in; the pause (at least 1 s) starts it after the pop-in ends.
    for (engine::Sprite* cloud : {firstCloud_, secondCloud_}) {
        // Drawn once per cloud, so its rhythm stays the same in every cycle: a pause of 3 s gives
        // a 4 s cycle with the two half-second scalings.
        const float pause = drawPulsePause();
        // Both actions set the scale, so they must not overlap. The pop-in ends at 0.5 + 0.5 = 1
        // s, and the shortest pause is also 1 s; a longer pop-in would need a longer minimum
        // pause.
        cloud->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(pause), engine::ScaleTo::create(0.5, 1.2f), engine::ScaleTo::create(0.5, 1.0f))));
    }
}

// --- Sounds --------------------------------------------------------------------------------

void MainKitchen::Play_Vocal() {
    if (const char* file = vocalFile(vocalStep_)) ZelSound::playEffect(file);
}

void MainKitchen::Play_SFX() {
    if (const char* file = sfxFile(sfxStep_)) ZelSound::playEffect(file);
}

void MainKitchen::StopAllEffect() { ZelSound::stopAllEffects(); }

// --- Touches ---------------------------------------------------------------------------------

bool MainKitchen::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    // The glance comes before the check for a pending scene, so the eyes react even to a tap that
    // can no longer choose a dish.
    const engine::Vec2 p = storeTouchPoint(touch);
    EyeGlance();
    // A tap in the frame the dish is asked for would sound and re-arm for
    // a dish that never opens.
    if (engine::Director::getInstance()->hasPendingSceneChange()) return true;
    if (hits(firstCloud_, p))
        tapCloud(firstCloud_, firstDish_);
    else if (hits(secondCloud_, p))
        tapCloud(secondCloud_, secondDish_);
    // True on a miss as well: the moved and ended handlers move the eyes for touches that hit no
    // cloud.
    return true;
}

void MainKitchen::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    EyeFollow();
}

void MainKitchen::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    EyeReturn();
}

// The layer's touch switch gates nothing here: a later cloud tap re-arms
// the wait and makes its dish the chosen one.
void MainKitchen::tapCloud(engine::Sprite* cloud, int dish) {
    ZelSound::playEffect("Level Changing.mp3");
    chosenDish_ = dish;
    setTouchEnabled(false);
    // A burger tap at 0 s followed by a pizza tap at 1 s opens pizza at 2.5 s.
    scheduleOnce(&MainKitchen::MoveToNextView, kOpenDelay);
    // The burst is centred on the cloud, not on the finger, and the position has to be set before
    // the restart.
    tapParticle_->setPosition(cloud->getPosition());
    CompleteTaskParticle();
}

void MainKitchen::MoveToNextView() {
    engine::Scene* next = nullptr;
    // The scene is created here, when it is needed, and not at the tap, so a choice that is
    // changed in time builds nothing. Id 0, meaning no choice yet, returns before replaceScene
    // could be given null.
    switch (chosenDish_) {
        case 1: next = BurgerView::scene(); break;
        case 2: next = FrankieView::scene(); break;
        case 3: next = MilkShakeView::scene(); break;
        case 4: next = PastaView::scene(); break;
        case 5: next = PizzaView::scene(); break;
        default: return;
    }
    engine::Director::getInstance()->replaceScene(next);
}

void MainKitchen::EnabledTouch() {}

// --- Particles and lips ------------------------------------------------------------------

void MainKitchen::CompleteTaskParticle() { tapParticle_->resetSystem(); }

void MainKitchen::CompleteStageParticle() { ZelParticle::particleRestart(completionParticle_, {512, 384}); }

void MainKitchen::HappyLips1() { restingLips(1); }

void MainKitchen::HappyLips2() { restingLips(2); }

// Any value other than 2 reads the first character's number. For character 2 the number is 2 and
// the picture "char2_lips_14.png". Lips that are null or not a ZelImage fail the cast and are left
// as they are.
void MainKitchen::restingLips(int character) {
    const int number = selectedcharacter[character == 2 ? 1 : 0];
    if (auto* lips = dynamic_cast<ZelImage*>(fetchCharacter(character).lips))
        lips->imageChange(numberedImage("char%d_lips_14.png", number));
}
