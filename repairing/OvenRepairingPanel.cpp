// The oven's panel: its layout and its step machine (repairStep), from the
// loose screw to the door.
#include <iterator>

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelSound.h"
#include "repairing/OvenRepairingTables.h"
#include "repairing/OvenRepairingView.h"

using namespace oven;

namespace {

// The oven's entry of isCompleteStage (code 6 - 1).
constexpr std::size_t kOvenFlag = 5;

// The sign gives the direction and degrees / seconds the speed: 300 in 0.2 s is 1500 degrees a
// second. The turning lasts until stopAllActions is called on the node.
engine::Action* turnForever(double seconds, float degrees) {
    return engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees));
}

}  // namespace

// Builds the whole panel in advance on a hidden layer, so opening it only needs setVisible. The
// step methods use these nodes without null checks, so this must run before any of them.
void OvenRepairingView::buildPanel() {
    Nodes& n = nodes_;
    n.panelLayer = engine::Layer::create();
    n.panelLayer->setContentSize({1024, 768});
    n.panelLayer->setPosition(0, 0);
    n.panelLayer->setVisible(false);
    addChild(n.panelLayer, 10000);
    engine::Layer* panel = n.panelLayer;

    n.panelBackground = Create_Sprite(panel, "Oven_I-pad-_-01.png", {512, 384});
    Create_Sprite(panel, "oven_panel_Sedow.png", {584, 463});
    for (std::size_t w = 0; w < std::size(kWires); ++w) n.cutWire[w] = Create_Sprite(panel, kWires[w].cutImage, kWires[w].at);
    for (std::size_t w = 0; w < std::size(kWires); ++w) {
        n.joinedWire[w] = Create_Sprite(panel, kWires[w].joinedImage, kWires[w].at);
        // Visibility doubles as the record of progress: a joined wire that is visible counts as
        // done in joinWire and afterWireTap.
        n.joinedWire[w]->setVisible(false);
    }
    Create_Sprite(panel, "oven_panel_01.png", {62, 252});
    Create_Sprite(panel, "oven_panel_02.png", {377, 487});
    Create_Sprite(panel, "oven_panel_03.png", {807, 431});
    n.goodGear = Create_Sprite(panel, "oven_panel_will.png", {520, 491});
    n.screw = Create_Sprite(panel, "oven_panel_screw.png", {583, 456});
    n.brokenGear = Create_Sprite(panel, "oven_panel_Breck-Will.png", kBrokenGearHome);
    n.panelHintHand = Create_Sprite(panel, "Stove_Hand.png", {689, 457}, 100);
    swing(n.panelHintHand, -10);
    // Fully transparent sprites that serve only as touch targets for the wire ends.
    for (std::size_t e = 0; e < n.wireEnd.size(); ++e) {
        n.wireEnd[e] = Create_Sprite(panel, "dummyimages.png", kWireEnds[e]);
        n.wireEnd[e]->setOpacity(0);
    }
    // Waits beyond the left edge, with the new gear, until EnabledToolBox slides both in.
    n.toolBox = Create_Sprite(panel, "oven_panel_tool-box.png", {-568, 288});
    n.newGear = Create_Sprite(panel, "oven_panel_will.png", {-568, 275});
    n.spareGear = Create_Sprite(panel, "oven_panel_will.png", {-568, 311});
}

// --- Opening and the screw ---------------------------------------------------------------

void OvenRepairingView::openPanel() {
    Nodes& n = nodes_;
    // The last test makes further taps on the spinner do nothing while the panel is open, so the
    // sound does not repeat.
    if (state_.cleanState != 2 || !checkTouched(n.spinner) || n.panelLayer->isVisible()) return;
    ZelSound::playEffect(kButtonSound);
    n.panelLayer->setVisible(true);
    parkHintHand(n.sceneHintHand);
}

void OvenRepairingView::removeScrew() {
    Nodes& n = nodes_;
    playEffect(5);
    // Any action still running would compete with the moves below for the screw's position.
    n.screw->stopAllActions();
    // A pop out, then it spins away down off the screen, unseen from the start
    // of the fall.
    const engine::Vec2 at = n.screw->getPosition();
    // From its place at (583, 456) the screw pops to (543, 486) and then heads for (583, -100).
    n.screw->runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::MoveTo::create(0.2, {at.x - 40, at.y + 30})),
        engine::Spawn::create(engine::RotateTo::create(1.0, 360), engine::MoveTo::create(1.0, {at.x, -100}),
                              engine::Hide::create())));
    moveHintHand(n.panelHintHand, kHandAtWires);
    say(9);
    // Set at once, so wires can be joined while the screw is still moving.
    state_.repairStep = kJoinWires;
}

// --- The step machine ----------------------------------------------------------------------

void OvenRepairingView::panelBegan() {
    const Nodes& n = nodes_;
    // Each step answers only to its own target, which is what enforces the order of the repair.
    // Steps without a case, such as the drags and kPanelClosing, ignore new touches.
    switch (state_.repairStep) {
        case kJoinWires:
            joinWire();
            // Called even if the tap joined nothing; it checks the wires itself and returns while
            // one is still open.
            afterWireTap();
            break;
        case kStopGears:
            if (checkTouched(n.brokenGear)) stopGears();
            break;
        case kPickBrokenGear:
            if (checkTouched(n.brokenGear)) pickBrokenGear();
            break;
        case kPickNewGear:
            if (checkTouched(n.newGear)) pickNewGear();
            break;
        case kCloseDoor:
            if (checkTouched(n.ovenDoor)) closeDoor();
            break;
        default:
            break;
    }
}

void OvenRepairingView::panelMoved() {
    // The drag steps are entered only by picking a gear in panelBegan. Once a gear snaps into
    // place the step changes, so the rest of that touch moves nothing.
    switch (state_.repairStep) {
        case kDragBrokenGear:
            dragBrokenGear();
            break;
        case kDragNewGear:
            dragNewGear();
            break;
        default:
            break;
    }
}

void OvenRepairingView::panelEnded() {
    // A gear that reached its target has already left its drag step, so only one dropped short is
    // sent back.
    switch (state_.repairStep) {
        case kDragBrokenGear:
            returnBrokenGear();
            break;
        case kDragNewGear:
            returnNewGear();
            break;
        default:
            break;
    }
}

// Step 1: either end of a wire joins it; the first wire (red, green, blue)
// whose end is under the finger.
void OvenRepairingView::joinWire() {
    Nodes& n = nodes_;
    for (std::size_t w = 0; w < std::size(kWires); ++w) {
        const Wire& wire = kWires[w];
        engine::Sprite* joined = n.joinedWire[w];
        if (joined->isVisible()) continue;
        if (!checkTouched(n.wireEnd[wire.ends[0]]) && !checkTouched(n.wireEnd[wire.ends[1]])) continue;

        // Both ends go away together, whichever was tapped, so neither can cover an end of another
        // wire.
        for (std::size_t end : wire.ends) n.wireEnd[end]->setPosition(kParked);
        n.cutWire[w]->setPosition(kParked);
        n.cutWire[w]->setVisible(false);
        joined->stopAllActions();
        // With the anchor at the top right corner the wire grows out of that corner. The anchor
        // change would shift the picture, so the position is set anew to joinedAt.
        joined->setAnchorPoint({1, 1});
        joined->setPosition(wire.joinedAt);
        joined->setScale(0);
        joined->runAction(engine::ScaleTo::create(0.5, 1));
        // Must be set now and not when the growth ends, because afterWireTap checks visibility
        // within this same touch.
        joined->setVisible(true);
        playEffect(6);
        return;
    }
}

void OvenRepairingView::afterWireTap() {
    Nodes& n = nodes_;
    for (const engine::Sprite* joined : n.joinedWire)
        if (!joined->isVisible()) return;
    Animation_Gears();
    playRewardParticle();
    moveHintHand(n.panelHintHand, kHandAtBrokenGear);
    say(5);
    state_.repairStep = kStopGears;
}

void OvenRepairingView::Animation_Gears() {
    // Equal speeds with opposite signs make the two gears turn against each other.
    nodes_.goodGear->runAction(turnForever(0.2, -300));
    nodes_.brokenGear->runAction(turnForever(0.2, 300));
}

// Step 2: the gears stop where they are and the tool box comes.
void OvenRepairingView::stopGears() {
    ZelSound::playEffect(kButtonSound);
    nodes_.brokenGear->stopAllActions();
    nodes_.goodGear->stopAllActions();
    EnabledToolBox();
    state_.repairStep = kPickBrokenGear;
}

void OvenRepairingView::EnabledToolBox() {
    // The gear is a separate child of the panel, not of the box, so it needs its own slide and can
    // later be dragged alone.
    slideIn(nodes_.toolBox, kToolBoxIn);
    slideIn(nodes_.newGear, kNewGearInBox);
}

// Steps 3 and 4: the broken gear is picked up and must reach the tool box
// in the same touch, or it goes back.
void OvenRepairingView::pickBrokenGear() {
    Nodes& n = nodes_;
    ZelSound::playEffect(kButtonSound);
    n.brokenGear->setLocalZOrder(5);
    n.brokenGear->setRotation(0);
    // The gear may still be on its 0.3 s way home from a failed drag; that move would pull it from
    // under the finger.
    n.brokenGear->stopAllActions();
    moveHintHand(n.panelHintHand, kHandAtToolBox);
    state_.repairStep = kDragBrokenGear;
}

void OvenRepairingView::dragBrokenGear() {
    Nodes& n = nodes_;
    parkMenuButton();
    n.brokenGear->setPosition(touchPoint_);
    // The finger's position is tested, not the gear's outline. On a hit the gear jumps to the snap
    // point and the step moves on, so lifting the finger no longer calls returnBrokenGear.
    if (!kToolBoxWindow.checkInside(touchPoint_)) return;
    n.brokenGear->setPosition(kToolBoxWindow.snap);
    moveHintHand(n.panelHintHand, kHandAtNewGear);
    state_.repairStep = kPickNewGear;
}

void OvenRepairingView::returnBrokenGear() {
    Nodes& n = nodes_;
    n.brokenGear->stopAllActions();
    n.brokenGear->runAction(engine::MoveTo::create(0.3, kBrokenGearHome));
    moveHintHand(n.panelHintHand, kHandAtBrokenGear);
    n.goodGear->setRotation(0);
    // Takes effect before the move home ends, so the gear can be caught again on the way.
    state_.repairStep = kPickBrokenGear;
}

// Steps 5 and 6: the new gear, likewise, into the broken one's place.
void OvenRepairingView::pickNewGear() {
    Nodes& n = nodes_;
    ZelSound::playEffect(kButtonSound);
    // Ends a slide-in or a return that is still running, so that the gear follows the finger
    // alone.
    n.newGear->stopAllActions();
    n.newGear->setLocalZOrder(5);
    moveHintHand(n.panelHintHand, kHandAtGearPlace);
    state_.repairStep = kDragNewGear;
}

void OvenRepairingView::dragNewGear() {
    parkMenuButton();
    nodes_.newGear->setPosition(touchPoint_);
    // fitNewGear replaces the finger position just set with the window's snap point.
    if (kGearWindow.checkInside(touchPoint_)) fitNewGear();
}

void OvenRepairingView::returnNewGear() {
    Nodes& n = nodes_;
    n.newGear->runAction(engine::MoveTo::create(0.3, kNewGearInBox));
    moveHintHand(n.panelHintHand, kHandAtNewGear);
    state_.repairStep = kPickNewGear;
}

void OvenRepairingView::fitNewGear() {
    Nodes& n = nodes_;
    n.newGear->setPosition(kGearWindow.snap);
    n.spareGear->setScale(0);
    // The broken gear lies in the box, so both leave together for the same x while keeping their
    // own heights. Scaling to 0 afterwards makes them vanish.
    for (engine::Sprite* gone : {n.toolBox, n.brokenGear}) {
        gone->runAction(engine::Sequence::create(engine::MoveTo::create(0.3, {kGoneX, gone->getPositionY()}),
                                                 engine::ScaleTo::create(0, 0)));
    }
    // Both gears start from angle 0 and turn 50 degrees per 0.3 s in opposite directions, so their
    // teeth keep the same relation throughout.
    n.goodGear->setRotation(0);
    n.newGear->setRotation(0);
    n.goodGear->runAction(turnForever(0.3, -50));
    n.newGear->runAction(turnForever(0.3, 50));
    // Leaves two seconds to watch the gears turn. PlayVocal follows at three seconds, just as the
    // one-second shrink in DisabledLayer ends.
    scheduleOnce(&OvenRepairingView::DisabledLayer, 2.0f);
    playRewardParticle();
    parkHintHand(n.panelHintHand);
    playEffect(2);
    state_.voiceStep = 10;
    scheduleOnce(&OvenRepairingView::PlayVocal, 3.0f);
    // No touch handler has a case for this step, so touches do nothing to the panel until
    // DisabledLayer sets kCloseDoor.
    state_.repairStep = kPanelClosing;
}

// Step 7: the oven works again and the panel shrinks away.
void OvenRepairingView::DisabledLayer() {
    Nodes& n = nodes_;
    n.spinner->runAction(turnForever(0.1, 20));
    // The layer is shrunk but not hidden. It still counts as visible, so openPanel keeps refusing
    // taps on the spinner.
    n.panelLayer->runAction(engine::ScaleTo::create(1.0, 0));
    // The old swing has to stop before the hand is placed and turned, or it would go on alongside
    // the new one.
    n.sceneHintHand->stopAllActions();
    n.sceneHintHand->setPosition(kHandAtDoor);
    n.sceneHintHand->setRotation(180);
    swing(n.sceneHintHand, 10);
    state_.repairStep = kCloseDoor;
}

// Step 8: the door shuts and the activity is done.
void OvenRepairingView::closeDoor() {
    Nodes& n = nodes_;
    n.ovenDoor->runAction(engine::MoveTo::create(0.2, {420, 335}));
    parkHintHand(n.sceneHintHand);
    ButtonAnimation();
    // The hub reads this entry when it is built: it then shows the closed door, hides the oven
    // dust and no longer answers taps there.
    isCompleteStage[kOvenFlag] = 1;
    playRewardParticle();
    playEffect(3);
    n.spinner->stopAllActions();
    // panelBegan has no case for this step, so a second tap on the door cannot run the ending
    // again.
    state_.repairStep = kFinished;
}
