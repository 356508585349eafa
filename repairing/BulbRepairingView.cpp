/*
 * Runs a scene in which a bulb is dragged into a holder, pushed up into a socket and then joined
 * by a lamp chosen from a list. The touch handlers store the point, switch on fittingStep and call
 * one small method, which moves the sprites and sets the next step. Create_Sprite has to come
 * first, because those methods use its sprites without testing them; buildScene returns false if
 * one they need is missing. Once the bulb is fitted, control passes to the list, whose items call
 * ActionSelectedLamp. Voices go through voiceStep, which is set before PlaySound runs.
 */
#include "repairing/BulbRepairingView.h"

#include <cstddef>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/render/TextureCache.h"
#include "kit/ZelActions.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelScroll.h"
#include "kit/ZelSound.h"
#include "kit/ZelWindow.h"

namespace {

const SkeletonTable kBulbTable = [] {
    SkeletonTable t = SkeletonTable::repair(250, 151, {240, 330, 420, 510}, 200);
    t.menuButton = {974, 650};
    return t;
}();

// This activity's entry of isCompleteStage (code 4 - 1).
constexpr std::size_t kBulbFlag = 3;

constexpr engine::Vec2 kParked{10000, 10000};
constexpr engine::Vec2 kBulbOffered{875, 239};
constexpr engine::Vec2 kHandOffered{893, 229};
constexpr engine::Vec2 kHandAway{1300, 229};
constexpr engine::Vec2 kBulbInHolder{472, 340};
constexpr engine::Vec2 kBulbFittedAt{470, 375};
constexpr engine::Vec2 kArrowAt{469, 338};

// The holder the dragged bulb drops into, and the socket at the top of the
// push (which the push's y < 375 leaves as 365 < y < 375).
constexpr ZelWindow kHolderWindow{460, 490, 310, 370};
constexpr ZelWindow kSocketWindow{460, 490, 365, 385};
// The pushed bulb follows the finger only below this.
constexpr float kPushTop = 375;

// The decorative lamps, by lamp number - 1 (item tag 999 + lamp).
struct LampRow {
    engine::Vec2 at;  // where it shows in the holder
    int z;            // 4: behind the holder's front (z 5), 6: in front of it
    const char* particleTexture;
};
// ActionSelectedLamp reads row lamp - 1, so the rows must follow the numbers in the thumb and lamp
// pictures.
constexpr LampRow kLamps[BulbRepairingView::kLampCount] = {
    {{468, 331}, 6, "BULB_1 particle.png"}, {{469, 345}, 4, "BULB_2 particle_1.png"},
    {{468, 320}, 6, "BULB_3 particle.png"}, {{468, 282}, 6, "BULB_4 particle.png"},
    {{471, 403}, 6, "BULB_5 particle.png"},
};
// Tags run from 1000 to 1004, and taking off kFirstLampTag - 1 gives the lamp back: tag 1002 is
// lamp 3.
constexpr int kFirstLampTag = 1000;
// The lamp whose shade covers the new bulb.
constexpr int kCoveringLamp = 5;

}  // namespace

BulbRepairingView::BulbRepairingView() : SceneFactory(kBulbTable) {}

bool BulbRepairingView::buildScene() {
    fittingStep = 0;
    switchOn = 0;
    voiceStep = 0;
    appreciationStarted = false;
    shownLamp = 0;

    Create_Sprite();
    // A missing lamp fails the scene, since HideBulb moves the lamps untested. A missing list item
    // does not, because EnabledScrollView leaves out empty places.
    for (ZelImage* lamp : lamps)
        if (lamp == nullptr) return false;
    if (newBulb == nullptr || bulbHintHand == nullptr || holderFront == nullptr || pushArrow == nullptr ||
        lightSwitch == nullptr || litBackground == nullptr || listPanel == nullptr || lampParticle == nullptr)
        return false;

    Create_SettingButton();
    EnabledSettingButton();

    // PlaySound reads voiceStep when it runs: 7 is already playing when the step becomes 8 for the
    // call 1.5 s later.
    voiceStep = 7;
    PlaySound();
    voiceStep = 8;
    scheduleOnce(&BulbRepairingView::PlaySound, 1.5f);
    return true;
}

// --- The layout --------------------------------------------------------------------------

void BulbRepairingView::Create_Sprite() {
    auto add = [this](const std::string& image, engine::Vec2 at) {
        return ZelImage::imageAdd(this, image, at.x, at.y);
    };
    auto slideIn = [](ZelImage* sprite, engine::Vec2 to) {
        sprite->applyAction(ZelSequence::applySequence(ZelDelayTime::applyDelayTime(1.0),
                                                       ZelMoveTo::applyMove(0.3, to.x, to.y), nullptr));
    };

    bulbBackground = add("BULB_I pad Backgroung.png", {512, 384});
    board = add("BULB_Board.png", {499, 507});
    holderBack = add("BULB_Holder-2.png", {469, 489});
    bulbHintHand = add("BULB_Hand.png", kHandAway);
    if (bulbHintHand != nullptr) slideIn(bulbHintHand, kHandOffered);
    newBulb = add("Main_Bulb.png", {1300, 239});
    if (newBulb != nullptr) {
        // At 2 the bulb lies below the holder's front, which bulbIntoHolder lowers to 3, so the
        // front is drawn over it.
        newBulb->setLocalZOrder(2);
        slideIn(newBulb, kBulbOffered);
    }
    holderFront = add("BULB_Holder-1.png", {466, 487});
    pushArrow = add("Arow-Buttan.png", kArrowAt);
    if (pushArrow != nullptr) pushArrow->applyAlpha(0);
    lightSwitch = add("BULB_OFF--Buttan.png", {572, 512});
    litBackground = add("1BULB_Background.png", {512, 384});
    if (litBackground != nullptr) litBackground->applyAlpha(0);
    listPanel = add("BULB_Panel.png", {106, 385});
    if (listPanel != nullptr) {
        listPanel->applyScaleX(1);
        listPanel->applyScaleY(1.3f);
        listPanel->applyAlpha(0);
    }

    for (int i = 1; i <= kLampCount; ++i) {
        const std::string thumb = numbered("Thumb_BULB_", i);
        // The items are not in the scene tree yet, so the references in lampItems keep them alive
        // until the list is built.
        ZelButtonImage* item = ZelButtonImage::imageAdd(thumb, thumb, this, &BulbRepairingView::ActionSelectedLamp);
        if (item == nullptr) continue;
        item->applyScaleX(1);
        item->applyScaleY(1);
        item->setTag(999 + i);
        lampItems[static_cast<std::size_t>(i - 1)] = item;
    }

    lampParticle = ZelParticle::particleAddStopped(this, "Lamp5particle.plist", {512, 340}, 4);

    for (int i = 1; i <= kLampCount; ++i) {
        ZelImage* lamp = add(numbered("BULB_", i), kParked);
        if (lamp == nullptr) continue;
        lamp->applyScale(0.8f);
        lamp->setLocalZOrder(5);
        lamps[static_cast<std::size_t>(i - 1)] = lamp;
    }
}

ZelImage* BulbRepairingView::fetchLamp(int lamp) const {
    if (lamp < 1 || lamp > kLampCount) return nullptr;
    return lamps[static_cast<std::size_t>(lamp - 1)];
}

ZelButtonImage* BulbRepairingView::fetchLampItem(int lamp) const {
    if (lamp < 1 || lamp > kLampCount) return nullptr;
    return lampItems[static_cast<std::size_t>(lamp - 1)].get();
}

// --- Voices ----------------------------------------------------------------------------

void BulbRepairingView::PlaySound() {
    const char* file = nullptr;
    // RandomAppreciation draws from steps 1 to 4, so the praises must stay together at the start.
    // A step outside 1 to 8 is silent.
    switch (voiceStep) {
        case 1:
            file = "aahaa.ogg";
            break;
        case 2:
            file = "its gives a pretty effect.ogg";
            break;
        case 3:
            file = "hey its so beautiful.ogg";
            break;
        case 4:
            file = "i love this one.ogg";
            break;
        case 5:
            file = "choose your favourite bulb.mp3";
            break;
        case 6:
            file = "switch on the light.mp3";
            break;
        case 7:
            file = "there is no bulb here.ogg";
            break;
        case 8:
            file = "you need to fix the bulb.mp3";
            break;
        default:
            return;
    }
    ZelSound::playEffect(file);
}

void BulbRepairingView::RandomAppreciation() {
    const int before = voiceStep;
    // Draws 1 to 4 until the number differs from the last voice. With 2 before, another 2 is
    // thrown back and a 3 is kept; after prompt 5 the first draw is accepted.
    do {
        voiceStep = static_cast<int>(engine::Random::get().next() % 4u) + 1;
    } while (voiceStep == before);
    PlaySound();
}

// --- Touches -------------------------------------------------------------------------------

void BulbRepairingView::flipLightSwitch() {
    if (switchOn == 1) {
        lightSwitch->imageChange("BULB_OFF--Buttan.png");
        switchOn = 0;
    } else {
        lightSwitch->imageChange("BULB_ON-Buttan.png");
        switchOn = 1;
    }
}

bool BulbRepairingView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = storeTouchPoint(touch);
    // Tested before the step is looked at, so the switch works in every step, and a touch on it
    // can also start a push when the bulb waits in the holder.
    if (lightSwitch->getBoundingBox().containsPoint(p)) flipLightSwitch();
    switch (fittingStep) {
        case 0:
            if (newBulb->getBoundingBox().containsPoint(p)) takeBulb();
            break;
        case 2:
            startPush();
            break;
        default:
            break;
    }
    return true;
}

void BulbRepairingView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = storeTouchPoint(touch);
    switch (fittingStep) {
        case 1:
            parkMenuButton();
            dragBulb(p);
            break;
        case 3:
            pushBulb(p);
            break;
        default:
            break;
    }
}

void BulbRepairingView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Not tied to a step, because a drag that reached its goal has left step 1 or 3 before the
    // finger lifts.
    restoreMenuButton();
    switch (fittingStep) {
        case 1:
            returnBulb();
            break;
        case 3:
            dropPush();
            break;
        default:
            break;
    }
}

// --- Step rows ---------------------------------------------------------------------------

void BulbRepairingView::takeBulb() {
    ZelSound::playEffect("Button.ogg");
    // The bulb may still be sliding in or gliding back; left running, that move would fight the
    // finger for its position.
    newBulb->stopAllActions();
    bulbHintHand->stopAllActions();
    bulbHintHand->applyAction(ZelMoveTo::applyMove(0.3, kHandAway.x, kHandAway.y));
    fittingStep = 1;
}

// Follows the finger until the point enters the holder window. A finger at (470, 340) lies within
// 460 to 490 by 310 to 370, so the bulb jumps to (472, 340).
void BulbRepairingView::dragBulb(engine::Vec2 p) {
    newBulb->applyPosition(p.x, p.y);
    if (kHolderWindow.checkInside(p)) bulbIntoHolder();
}

// Ends the drag while the finger is still down: in step 2 further moves and the release leave the
// bulb alone, and a new touch is needed to push. No path leads from here back to step 1, so the
// arrow's swing is started once.
void BulbRepairingView::bulbIntoHolder() {
    newBulb->applyPosition(kBulbInHolder.x, kBulbInHolder.y);
    pushArrow->applyAlpha(255);
    pushArrow->setLocalZOrder(100);
    pushArrow->applyAction(ZelMoves::swing({kArrowAt.x, kArrowAt.y + 10}, 0.3, kArrowAt, 0.3));
    holderFront->setLocalZOrder(3);
    fittingStep = 2;
}

// Step 0 is set at once, not when the glide ends, so the bulb can be caught on its way back.
void BulbRepairingView::returnBulb() {
    bulbHintHand->stopAllActions();
    bulbHintHand->applyAction(ZelMoveTo::applyMove(0.3, kHandOffered.x, kHandOffered.y));
    newBulb->applyAction(ZelMoveTo::applyMove(0.5, kBulbOffered.x, kBulbOffered.y));
    fittingStep = 0;
}

// Has no position test: with the bulb in the holder, a touch anywhere begins the push. Stopping
// the actions catches a bulb that dropPush is still sending down.
void BulbRepairingView::startPush() {
    ZelSound::playEffect("Button.ogg");
    newBulb->stopAllActions();
    pushArrow->applyAlpha(0);
    fittingStep = 3;
}

void BulbRepairingView::pushBulb(engine::Vec2 p) {
    // Above the socket the bulb stays put, and so does the menu button.
    if (p.y >= kPushTop) return;
    parkMenuButton();
    // Only y comes from the finger; x stays at 472. The window tests the finger itself, so (475,
    // 370) fits the bulb, while (600, 370) just raises it.
    newBulb->applyPosition(kBulbInHolder.x, p.y);
    if (kSocketWindow.checkInside(p)) bulbFitted();
}

// Step 4 has no case in the touch handlers, so the bulb can no longer be dragged.
void BulbRepairingView::bulbFitted() {
    newBulb->applyPosition(kBulbFittedAt.x, kBulbFittedAt.y);
    EnabledScrollView();
    litBackground->applyAlpha(255);
    voiceStep = 5;
    PlaySound();
    fittingStep = 4;
}

void BulbRepairingView::dropPush() {
    newBulb->applyAction(ZelMoveTo::applyMove(0.3, kBulbInHolder.x, kBulbInHolder.y));
    pushArrow->applyAlpha(255);
    fittingStep = 2;
}

// --- The lamps -------------------------------------------------------------------------------

void BulbRepairingView::EnabledScrollView() {
    if (lampList != nullptr) return;
    std::vector<engine::MenuItem*> items;
    for (const auto& item : lampItems)
        if (item) items.push_back(item.get());
    lampList = ZelScroll::create(items, 80, {100, 384}, SlideVertical);
    if (lampList != nullptr) addChild(lampList);
    listPanel->applyAlpha(255);
}

void BulbRepairingView::HideBulb() {
    for (ZelImage* lamp : lamps) lamp->applyPosition(kParked.x, kParked.y);
}

void BulbRepairingView::ActionSelectedLamp(ZelButtonImage* item) {
    // The flag keeps the completion and the praise timer to one start, however many lamps are
    // tried.
    if (!appreciationStarted) {
        appreciationStarted = true;
        ButtonAnimation();
        schedule(&BulbRepairingView::RandomAppreciation, 5.0f);
    }
    if (item == nullptr) return;
    const int lamp = item->getTag() - (kFirstLampTag - 1);
    if (lamp < 1 || lamp > kLampCount) return;
    // Also what makes the list's second call of one tap harmless.
    if (lamp == shownLamp) return;

    const LampRow& row = kLamps[lamp - 1];
    ZelImage* shown = lamps[static_cast<std::size_t>(lamp - 1)];
    // This parks the chosen lamp too, so it has to come before the new position is set.
    HideBulb();
    ZelSound::playEffect("selection .mp3");
    shown->applyPosition(row.at.x, row.at.y);
    lampParticle->setTexture(engine::TextureCache::getInstance()->addImage(row.particleTexture));
    lampParticle->resetSystem();
    isCompleteStage[kBulbFlag] = 1;
    EnabledParticle = lamp;
    shownLamp = lamp;
    // bulbIntoHolder left the front at 3. Back at 5 it comes between lamp 2, at 4, and the others,
    // at 6.
    holderFront->setLocalZOrder(5);
    shown->setLocalZOrder(row.z);
    // Set on each change of lamp, so going from lamp 5 to another brings the bulb back into view.
    newBulb->applyHidden(lamp == kCoveringLamp);
}
