/*
 * Runs the towel stage of the oven repair and sorts touches between the towel and the panel.
 * Building resets state_ and nodes_, then adds the sprites and queues the opening prompts. A touch
 * first tries to grab the towel; moves then thin the dust layers, and lifting the finger either
 * offers the towel again or marks the oven clean. cleanState gates these steps, while panel
 * touches are passed on to be judged by repairStep. Prompts and effects go through voiceStep and
 * sfxStep, which are read when the sound is due.
 */
#include "repairing/OvenRepairingView.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "repairing/MainRepairingView.h"
#include "repairing/OvenRepairingTables.h"

using namespace oven;

namespace {

const SkeletonTable kOvenTable = SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 20000);

}  // namespace

OvenRepairingView::OvenRepairingView() : SceneFactory(kOvenTable) {}

// --- Build -------------------------------------------------------------------------

bool OvenRepairingView::buildScene() {
    // Reset before anything is built, so a rebuilt scene starts dirty and holds no pointers to
    // sprites of an earlier build.
    state_ = State{};
    nodes_ = Nodes{};

    // "my oven is not working" now; "clean the oven first" in 2 s, or whatever
    // the voice step is by then.
    say(6);
    // Set directly, because say() would play this prompt at once on top of prompt 6.
    state_.voiceStep = 8;
    scheduleOnce(&OvenRepairingView::PlayVocal, 2.0f);

    buildOven();
    buildPanel();
    Create_SettingButton();
    EnabledSettingButton();
    return true;
}

void OvenRepairingView::buildOven() {
    Nodes& n = nodes_;
    n.background = Create_Sprite(this, "Oven_I-pad-_-02.png", {512, 384});
    n.ovenBody = Create_Sprite(this, "oven_body_01.png", {500, 363});
    Create_Sprite(this, "oven_body_03.png", {538, 380});
    n.spinner = Create_Sprite(this, "oven_body_04.png", {538, 380});
    n.ovenDoor = Create_Sprite(this, "oven_body_02.png", {223, 328});
    // The array order matters later: where layers overlap, wipe() thins the lower index first.
    for (std::size_t i = 0; i < n.dust.size(); ++i) n.dust[i] = Create_Sprite(this, kDust[i].image, kDust[i].at);

    n.towelHintHand = Create_Sprite(this, "Hand 1.png", kTowelHandOff);
    slideIn(n.towelHintHand, kTowelHandHome);
    n.towel = Create_Sprite(this, kTowelFrames[0], kTowelOff);
    slideIn(n.towel, kTowelHome);

    n.completionParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {512, 384}, 10000);
    n.idleParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {192, 300}, 10000);

    // Swings unseen until the oven is clean.
    n.sceneHintHand = Create_Sprite(this, "Stove_Hand.png", {672, 380});
    n.sceneHintHand->setVisible(false);
    swing(n.sceneHintHand, -10);
}

// --- Prompts -------------------------------------------------------------------------

void OvenRepairingView::PlayVocal() {
    if (const Prompt* p = promptOf(kVoices, state_.voiceStep)) ZelSound::playEffect(p->file);
}

void OvenRepairingView::PlaySFX() {
    const Prompt* p = promptOf(kEffects, state_.sfxStep);
    if (p == nullptr) return;
    if (p->loop)
        state_.rubSoundId = ZelSound::playEffect(p->file, true);
    else
        ZelSound::playEffect(p->file);
}

// Also changes what a still pending scheduled PlayVocal will play, since both read voiceStep.
void OvenRepairingView::say(int voiceStep) {
    state_.voiceStep = voiceStep;
    PlayVocal();
}

void OvenRepairingView::playEffect(int sfxStep) {
    state_.sfxStep = sfxStep;
    PlaySFX();
}

void OvenRepairingView::playRewardParticle() { ZelParticle::particleComplete(nodes_.completionParticle); }

void OvenRepairingView::ActionNextButton() { ActionNextButtonTest(); }

void OvenRepairingView::ActionNextButtonTest() {
    engine::Director::getInstance()->replaceScene(MainRepairingView::scene());
}

// --- Touches ---------------------------------------------------------------------------

bool OvenRepairingView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Taking the towel keeps the same touch from opening the panel, but the touch still goes on to
    // the screw test and panelBegan().
    if (!grabTowel()) openPanel();
    // Once the oven is clean the screw comes out wherever the panel is; before
    // that a touch on it does nothing at all.
    if (state_.repairStep == kScrew && checkTouched(nodes_.screw)) {
        if (state_.cleanState == 2) removeScrew();
        return true;
    }
    panelBegan();
    return true;
}

void OvenRepairingView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    if (state_.cleanState == 1) wipe();
    panelMoved();
}

void OvenRepairingView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Undoes the parking that wipe() does while the towel is dragged.
    restoreMenuButton();
    if (state_.cleanState == 1) releaseTowel();
    panelEnded();
}

// --- The towel ---------------------------------------------------------------------------

bool OvenRepairingView::grabTowel() {
    Nodes& n = nodes_;
    if (state_.cleanState != 0 || !checkTouched(n.towel)) return false;
    // A slide-in or return move still under way would pull the towel away from the finger.
    n.towel->stopAllActions();
    n.towelHintHand->stopAllActions();
    state_.cleanState = 1;

    const std::vector<std::string> frames(std::begin(kTowelFrames), std::end(kTowelFrames));
    n.towel->runAction(
        engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, kTowelFrameDelay))));
    n.towelHintHand->runAction(engine::MoveTo::create(0.2, kTowelHandOff));

    // The rub waits, paused, until the towel first touches the oven.
    playEffect(1);
    ZelSound::pauseEffect(state_.rubSoundId);
    return true;
}

// Tests for exactly 0, which wipe() sets once a layer is thin enough.
bool OvenRepairingView::allDustCleared() const {
    return std::all_of(nodes_.dust.begin(), nodes_.dust.end(),
                       [](const engine::Sprite* layer) { return layer->getOpacity() == 0; });
}

void OvenRepairingView::wipe() {
    Nodes& n = nodes_;
    parkMenuButton();
    n.towel->setPosition(touchPoint_);

    const engine::Rect towelBox = n.towel->getBoundingBox();
    // Resumes the sound at the first contact of this grab. It then runs until the finger lifts,
    // even if the towel leaves the oven.
    if (state_.rubPlaying == 0 && towelBox.intersectsRect(n.ovenBody->getBoundingBox())) {
        state_.rubPlaying = 1;
        ZelSound::resumeEffect(state_.rubSoundId);
    }

    // One rub per move: the first thick layer under the probe thins and ends
    // the pass; thin layers met before it clear.
    const engine::Rect probe = wipeProbe(towelBox);
    for (engine::Sprite* layer : n.dust) {
        if (!probe.intersectsRect(layer->getBoundingBox())) continue;
        const int opacity = layer->getOpacity();
        // A layer starting at 255 is down to 15 after twelve rubs; the thirteenth finds it at 20
        // or less and clears it.
        if (opacity > kRubStep) {
            layer->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity - kRubStep, 0, 255)));
            break;
        }
        layer->setOpacity(0);
        // Cleared layers come through here again on later moves, so the flag keeps the reward from
        // replaying.
        if (allDustCleared() && state_.dustClearedShown == 0) {
            state_.dustClearedShown = 1;
            playRewardParticle();
        }
    }
}

void OvenRepairingView::releaseTowel() {
    Nodes& n = nodes_;
    n.towelHintHand->stopAllActions();
    n.towel->stopAllActions();
    // The animation may have stopped on any frame, so the resting picture is put back.
    n.towel->setSpriteFrame(engine::SpriteFrame::create(kTowelFrames[0]));
    // Stopped whether or not the oven is clean; another grab starts a new loop and stores its id.
    ZelSound::stopEffect(state_.rubSoundId);
    state_.rubPlaying = 0;

    if (!allDustCleared()) {
        // Too early: the towel goes back on offer; the dust keeps what it lost.
        state_.cleanState = 0;
        n.towelHintHand->runAction(engine::MoveTo::create(0.3, kTowelHandHome));
        n.towel->runAction(engine::MoveTo::create(0.3, kTowelHome));
        return;
    }

    // From here grabTowel() refuses the towel and the screw can be taken out.
    state_.cleanState = 2;
    // Goes home first, rests, then leaves: 0.3 + 0.2 + 0.4, so 0.9 s in total.
    auto bowOut = [](engine::Sprite* node, engine::Vec2 home, engine::Vec2 off) {
        node->runAction(engine::Sequence::create(engine::MoveTo::create(0.3, home), engine::DelayTime::create(0.2),
                                                 engine::MoveTo::create(0.4, off)));
    };
    bowOut(n.towelHintHand, kTowelHandHome, kTowelHandOff);
    bowOut(n.towel, kTowelHome, kTowelOff);
    n.sceneHintHand->setVisible(true);
    say(12);
}
