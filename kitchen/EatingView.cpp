/*
 * Runs the scene in which a finished dish is fed to the two characters. The build lays out the
 * table and serves the dish named by IsMaking, either as six bites cut from its photo or as a
 * milkshake glass, and the touch handlers then pass each touch to the matching pick, drag and
 * release methods. Those share eatState_: for bites it is even while one is due and odd while one
 * is held, for the glass it steps from 0 to held to drunk. Dragging into a mouth window feeds the
 * character at once, without waiting for the finger to lift. The last bite or the drink schedules
 * the completion, which locks new picks and drags.
 */
#include "kitchen/EatingView.h"

#include <algorithm>
#include <string>

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/action/Actions.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/progress/ActionProgress.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "kitchen/EatingDishes.h"

namespace {

const SkeletonTable kEatingTable = [] {
    SkeletonTable t = SkeletonTable::cooking(60, 560, 465, 22000, "setting button.mp3", "selection .mp3");
    // Sounds still playing from the dish scene go on.
    t.startCalls = {StartCall::HideMoreButton, StartCall::ForbidPopup};
    t.guardsSettings = false;
    t.animationOpenY = {465, 355, 245};
    return t;
}();

// Length of the action that serves as the touch lock, see touchLocked.
constexpr float kLockSeconds = 1000;
// Two steps for each of the six bites.
constexpr int kAllEaten = 12;
constexpr int kGlassHeld = 1;
constexpr int kDrunk = 2;
const engine::Vec2 kPlateAt{523, 350};
const engine::Vec2 kDishLayerAt{0, -30};

// The part of rect that lies inside a w x h picture (empty if none does).
engine::Rect within(const engine::Rect& rect, float w, float h) {
    // In a picture 1024 wide, a rect from x 900 to 1100 keeps 900 to 1024, a width of 124. A rect
    // wholly outside has both edges clamped to the same border and so gets width 0.
    const float x0 = std::clamp(rect.getMinX(), 0.0f, w), x1 = std::clamp(rect.getMaxX(), 0.0f, w);
    const float y0 = std::clamp(rect.getMinY(), 0.0f, h), y1 = std::clamp(rect.getMaxY(), 0.0f, h);
    return engine::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

}  // namespace

EatingView::EatingView() : SceneFactory(kEatingTable, kEatingRig) {}

// There is no glass 3; it gives null like other unknown numbers.
engine::Sprite* EatingView::fetchGlass(int n) const {
    switch (n) {
        case 1: return glass1_;
        case 2: return glass2_;
        case 4: return glass4_;
        default: return nullptr;
    }
}

// --- Building ---------------------------------------------------------------------------

bool EatingView::buildScene() {
    eyeTracking_ = 0;
    settingsOpen_ = 0;
    eatState_ = 0;
    I5_Height = 0;

    background_ = ZelImage::imageAdd(this, "eating_ipad background.png", 512, 384);
    Create_SettingButton();
    EnabledSettingButton();
    chair1_ = ZelImage::imageAdd(this, "eating_chair.png", 235, 255);
    chair2_ = ZelImage::imageAdd(this, "eating_chair.png", 853, 261);
    chair2_->setFlippedX(true);
    // Both containers have z 0 in kEatingRig, so among siblings of that z the order of these calls
    // decides what covers what.
    Create_First_Character();
    Create_Second_Character();
    table_ = ZelImage::imageAdd(this, "eating_table.png", 547, 199);
    plate_ = ZelImage::imageAdd(this, "eating_plate.png", kPlateAt.x, kPlateAt.y);
    dishLayer_ = engine::Layer::create();
    dishLayer_->setContentSize({1024, 768});
    // A point in the dish layer shows at that point plus the layer's position: (523, 380) comes
    // out at (523, 350), the plate's centre. Serving a photo dish replaces this position.
    dishLayer_->setPosition(kDishLayerAt);
    addChild(dishLayer_, 1);

    // Needs the plate and the dish layer, which serving may move, hide or fill.
    serveDish();
    addParticles();
    scheduleOnce(&EatingView::call_keyback_method, 3.0f);
    return true;
}

void EatingView::serveDish() {
    if (IsMaking == kMilkshakeCode) {
        serveMilkshake();
        return;
    }
    // A code without a dish leaves the plate empty.
    if (const PhotoDish* dish = photoDishFor(IsMaking)) servePhotoDish(*dish);
}

// Cuts six sprites from one shared texture and lays them out on the plate. The whole photo stays
// in the layer as a hidden sprite, because its box can be the pick area.
void EatingView::servePhotoDish(const PhotoDish& dish) {
    // A photo written anew must be read anew, whatever an earlier visit left
    // in the cache.
    const std::string path = writablePathOf(dish.file);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->removeTextureForKey(path);
    engine::Texture2D* picture = cache->addImage(path);
    // Leaves before the plate or the dish layer is touched, and with dish_ not set.
    if (picture == nullptr || picture->isPlaceholder()) return;  // nothing to cut bites from

    if (dish.inBowls) {
        plate_->setVisible(false);
        dishLayer_->setPosition(dish.dishLayer);
        noodleBowl1_ = Create_Sprite(dishLayer_, "noodle_serving_bowl_1.png", {427, 280}, 0);
    }
    photo_ = engine::Sprite::createWithTexture(picture);
    photo_->setPosition(512, 300);
    dishLayer_->addChild(photo_, 5);

    const float w = static_cast<float>(picture->getPixelsWide()), h = static_cast<float>(picture->getPixelsHigh());
    // The rects are clipped to the real size of the photo, so a smaller picture gives smaller or
    // empty bites instead of reading beyond its edge.
    for (std::size_t k = 0; k < bites_.size(); ++k) {
        bites_[k] = engine::Sprite::createWithTexture(picture, within(dish.bites[k], w, h));
        dishLayer_->addChild(bites_[k], dish.biteZ);
    }
    // The bites are cut at the photo's full size: one 300 wide covers 90 units on the plate.
    for (engine::Sprite* bite : bites_) bite->setScale(0.3f);
    if (dish.inBowls) {
        noodleBowl2_ = Create_Sprite(dishLayer_, "noodle_serving_bowl_2.png", {430, 267}, 50000);
        noodleBowl1_->setScale(0.3f);
        noodleBowl2_->setScale(0.3f);
    }
    // Hidden only from drawing; pickBite still reads its bounding box.
    photo_->setVisible(false);
    if (dish.inBowls) photo_->setLocalZOrder(100000);

    for (std::size_t k = 0; k < bites_.size(); ++k) bites_[k]->setPosition(dish.slots[k]);
    dishLayer_->setPosition(dish.dishLayer);
    plate_->setPosition(dish.plate);
    // Set last, once all six bites exist. Only the address is kept, so the table entry has to
    // outlive the scene.
    dish_ = &dish;
}

void EatingView::serveMilkshake() {
    const Milkshake& m = kMilkshake;
    // The number fills the "%d" of the image name; parts with no choice of their own pass 0.
    auto part = [&](const GlassPart& p, int number) {
        engine::Sprite* s = Create_Sprite(dishLayer_, numberedImage(p.image, number), p.position, p.z);
        s->setScale(p.scale);
        return s;
    };
    glassShadow_ = part(m.shadow, 0);
    glass1_ = part(m.glass1, 0);
    glass2_ = part(m.glass2, 0);
    glass4_ = part(m.glass4, 0);

    milkBar_ = engine::ProgressTimer::create(engine::Sprite::create(m.milk.image));
    milkBar_->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint at the bottom and change along y only: as the percentage falls, the milk sinks from
    // the top at full width.
    milkBar_->setMidpoint({0, 0});
    milkBar_->setBarChangeRate({0, 1});
    milkBar_->setPercentage(100);
    // Each entry gives its lowest byte.
    milkBar_->setColor(engine::Color3B(static_cast<std::uint8_t>(MilkFlag[0] & 0xFF),
                                       static_cast<std::uint8_t>(MilkFlag[1] & 0xFF),
                                       static_cast<std::uint8_t>(MilkFlag[2] & 0xFF)));
    milkBar_->setPosition(m.milk.position);
    milkBar_->setScale(m.milk.scale);
    dishLayer_->addChild(milkBar_, m.milk.z);

    scoop1_ = part(m.scoop1, 0);
    scoop2_ = part(m.scoop2, 0);
    // One choice, MilkFlag[3], sets both toppings.
    topping1_ = part(m.topping1, MilkFlag[3]);
    topping2_ = part(m.topping2, MilkFlag[3]);
    straw_ = part(m.straw, MilkFlag[4]);
    if (MilkFlag[4] == 5) straw_->setPosition(m.strawFiveAt);
    straw_->setRotation(m.strawRotation);
    // From here on the touch handlers treat the dish as a glass.
    milkshake_ = true;
}

void EatingView::addParticles() {
    tapParticle_ = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {246, 292}, 500000);
    // Waits stopped, far outside the 1024 x 768 scene, until CompleteStageParticle.
    completionParticle_ = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {10000, 10000}, 50000);
}

// --- Completion and minor operations ---------------------------------------------------

void EatingView::CompleteStageParticle() {
    // The delay has no effect of its own; that it is running on the background is what locks the
    // touches.
    background_->runAction(engine::DelayTime::create(kLockSeconds));
    ZelParticle::particleComplete(completionParticle_);
    fetchMenuButton()->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.5, 0.7f, 0.9f), engine::ScaleTo::create(0.5, 0.8f, 1.0f))));
}

// Any action on background_ counts as the lock, so an animation run on it would block picking and
// dragging for as long as it lasts.
bool EatingView::touchLocked() const { return background_->getNumberOfRunningActions() > 0; }

void EatingView::call_keyback_method() { setKeypadEnabled(true); }

void EatingView::SoundEating() { ZelSound::playEffect("Eat.mp3"); }

void EatingView::SoundDrink() { ZelSound::playEffect("SIP.mp3"); }

// Draws the texture through the mask into a new sprite of the mask's size. Both arguments are left
// with the position and blend function set here.
void EatingView::maskedSpriteWithSprite(engine::Sprite* texture, engine::Sprite* mask) {
    if (texture == nullptr || mask == nullptr) return;
    const engine::Size size = mask->getContentSize();
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (picture == nullptr) return;
    const engine::Size own = texture->getContentSize();
    mask->setPosition(size.width / 2, size.height / 2);
    // Puts the texture's lower-left corner at (-500, -500), so its point (500, 500) falls on the
    // mask's corner.
    texture->setPosition(own.width / 2 - 500, own.height / 2 - 500);
    // The mask is written as it is, then the texture is multiplied by the alpha already in the
    // target. This is why the mask has to be drawn first: where its alpha is 0 nothing of the
    // texture remains.
    mask->setBlendFunc({engine::BlendFunc::One, engine::BlendFunc::Zero});
    texture->setBlendFunc({engine::BlendFunc::DstAlpha, engine::BlendFunc::Zero});
    picture->begin();
    picture->visit(mask);
    picture->visit(texture);
    picture->end();
    engine::Sprite* masked = engine::Sprite::createWithTexture(picture->getTexture());
    masked->setPosition(100, 100);
    addChild(masked, 1000);
}

// --- Touches ----------------------------------------------------------------------------------

template <class Zones>
int EatingView::mouthAt(const Zones& zones) const {
    // Character 1 is tested first and wins if the windows overlap; -1 means no mouth.
    for (int c = 0; c < 2; ++c)
        if (zones[static_cast<std::size_t>(c)].checkInside(touchPoint_)) return c;
    return -1;
}

void EatingView::chew(int character) {
    if (character == 0) {
        EatingExpression_1();
    } else {
        EatingExpression_2();
    }
}

bool EatingView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    // Stored before anything else, as the glance and the picks read touchPoint_.
    storeTouchPoint(touch);
    // A locked touch starts no glance, so the EyeReturn at its end finds eyeTracking_ at 0 and
    // does not schedule the idle tick a second time.
    if (touchLocked()) return true;
    EyeGlance();
    if (photoServed())
        pickBite();
    else if (milkshake_)
        pickGlass();
    return true;
}

void EatingView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    if (touchLocked()) return;
    EyeFollow();
    if (photoServed())
        dragBite();
    else if (milkshake_)
        dragGlass();
}

// Not gated by the lock: the menu button and the eyes always come back.
void EatingView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    restoreMenuButton();
    EyeReturn();
    if (photoServed())
        releaseBite();
    else if (milkshake_)
        releaseGlass();
}

// Only the next bite in order can be picked, wherever in the pick area the
// finger lands.
void EatingView::pickBite() {
    // State 4 means two bites are eaten and the third, k = 2, is due; state 5 means it is held. 12
    // is even too and needs its own test, or k would be 6, past the end of bites_.
    if (eatState_ % 2 != 0 || eatState_ >= kAllEaten) return;
    const bool inArea = dish_->pick == PickArea::Plate ? plate_->getBoundingBox().containsPoint(touchPoint_)
                                                       : photo_->getBoundingBox().containsPoint(touchPoint_);
    if (!inArea) return;
    const int k = eatState_ / 2;
    engine::Sprite* bite = bites_[static_cast<std::size_t>(k)];
    ZelSound::playEffect("Button.ogg");
    bite->stopAllActions();
    eatState_ = 2 * k + 1;
    // Anchor (1, 0) is the lower-right corner, so the bite lies up and to the left of the finger.
    if (dish_->hangByCorner) bite->setAnchorPoint({1, 0});
    bite->setLocalZOrder(dish_->pickZ[static_cast<std::size_t>(k)]);
}

// The touch point is in the scene layer and the bite in the dish layer;
// the point is taken as it stands.
void EatingView::dragBite() {
    // Undone by restoreMenuButton when the touch ends.
    parkMenuButton();
    if (eatState_ % 2 != 1) return;
    const int k = eatState_ / 2;
    engine::Sprite* bite = bites_[static_cast<std::size_t>(k)];
    bite->setPosition(touchPoint_);
    std::array<ZelWindow, 2> zones{dish_->mouths[0].zone, dish_->mouths[1].zone};
    const int c = mouthAt(zones);
    if (c < 0) return;
    const Mouth& mouth = dish_->mouths[static_cast<std::size_t>(c)];
    // k counts from 0, the mouths count bites from 1.
    const engine::Vec2 point = mouth.pointFor(k + 1);
    ZelSound::playEffect("Eat.mp3");
    bite->setPosition(point);
    // The bite shrinks to nothing in 1 s while it slides by the swallow offset. It keeps the
    // anchor from pickBite, so a bite hung by its corner shrinks towards that corner.
    bite->runAction(engine::Spawn::create(engine::ScaleTo::create(1.0, 0.0f),
                                          engine::MoveTo::create(1.0, point + mouth.swallowFor(k + 1))));
    // The second chew. The first starts just below and its lip frames take 0.7 s, so this one
    // follows after a gap of 0.1 s.
    if (c == 0)
        scheduleOnce(&CharacterRig::EatingExpression_1, 0.8f);
    else
        scheduleOnce(&CharacterRig::EatingExpression_2, 0.8f);
    chew(c);
    if (k == 5) {
        scheduleOnce(&EatingView::CompleteStageParticle, dish_->particleDelay);
        scheduleOnce(&SceneSkeleton::ButtonAnimation, dish_->buttonDelay);
    }
    // Even again, so the finger still down drags nothing more and its release does not bring the
    // bite back; the next bite needs a new touch.
    eatState_ = 2 * k + 2;
}

void EatingView::releaseBite() {
    // Only a bite still held goes back; one that reached a mouth has already made the state even.
    if (eatState_ % 2 != 1) return;
    const int k = eatState_ / 2;
    engine::Sprite* bite = bites_[static_cast<std::size_t>(k)];
    // The slots are centres, so the anchor has to be the middle again before the bite is placed.
    bite->setAnchorPoint({0.5f, 0.5f});
    bite->setPosition(dish_->slots[static_cast<std::size_t>(k)]);
    eatState_ = 2 * k;
    // k of 3 to 5 is the lower row, bites 4 to 6.
    if (dish_->releasedLowerRowZ >= 0 && k >= 3) bite->setLocalZOrder(dish_->releasedLowerRowZ);
}

void EatingView::pickGlass() {
    // State 0 only: a glass already drunk cannot be picked up again.
    if (eatState_ != 0 || !plate_->getBoundingBox().containsPoint(touchPoint_)) return;
    ZelSound::playEffect("Button.ogg");
    dishLayer_->stopAllActions();
    eatState_ = kGlassHeld;
}

void EatingView::dragGlass() {
    if (eatState_ != kGlassHeld) return;
    parkMenuButton();
    // The layer's centre follows the finger.
    dishLayer_->setPosition(touchPoint_.x - 512, touchPoint_.y - 384);
    const int c = mouthAt(kMilkshake.zones);
    if (c < 0) return;
    const auto ci = static_cast<std::size_t>(c);
    ZelSound::playEffect("SIP.mp3");
    // Straw 3 with character 2 takes drinking[2][1].
    const int straw = MilkFlag[4];
    // Another straw number is drunk where the finger put the glass.
    if (straw >= 1 && straw <= 6) dishLayer_->setPosition(kMilkshake.drinking[static_cast<std::size_t>(straw - 1)][ci]);
    // Set at the first hit, so further moves do not start a second drink and releaseGlass leaves
    // the layer to the sequence below.
    eatState_ = kDrunk;
    chew(c);
    // These chews come on top of the one just started: a repeat of 2 gives three more, four in
    // all.
    const Milkshake::Sips& sips = kMilkshake.sips[ci];
    if (c == 0)
        schedule(&CharacterRig::EatingExpression_1, sips.interval, sips.repeat, sips.delay);
    else
        schedule(&CharacterRig::EatingExpression_2, sips.interval, sips.repeat, sips.delay);

    milkBar_->runAction(engine::ProgressFromTo::create(2.0f, 100, 0));
    // In each of the four sequences the move starts when the piece has scale 0, so only the
    // shrinking is seen.
    scoop1_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, 0.0f), engine::MoveBy::create(1.0, {0, -10})));
    scoop2_->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.5, 0.0f), engine::MoveBy::create(0, {0, 100000})));
    topping1_->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.5, 0.0f), engine::MoveBy::create(1.0, {5, -10})));
    topping2_->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.5, 0.0f), engine::MoveBy::create(1.0, {-5, -10})));
    // The wait outlasts the 2 s in which the milk drains. The completion starts with the glass's
    // way back at 2.5 s, and ButtonAnimation is due as it arrives at 3 s.
    dishLayer_->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.5), engine::MoveTo::create(0.5, kMilkshake.dishLayer)));
    scheduleOnce(&EatingView::CompleteStageParticle, 2.5f);
    scheduleOnce(&SceneSkeleton::ButtonAnimation, 3.0f);
}

void EatingView::releaseGlass() {
    // Let go outside both mouths, the glass jumps back to its place and can be picked again.
    if (eatState_ != kGlassHeld) return;
    eatState_ = 0;
    dishLayer_->setPosition(kMilkshake.dishLayer);
}
