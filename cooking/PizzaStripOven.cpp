// The pizza scene's middle stages: the grating and its sixteen cheese
// strips, the strip of topping bowls and the pieces they grow, and the oven.
#include <cmath>
#include <cstdio>

#include "cooking/PizzaView.h"
#include "engine/action/Actions.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "kit/ZelBeganMenu.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelImage.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"

using namespace pizza;

// --- Build -----------------------------------------------------------------------

void PizzaView::buildStrip() {
    Nodes& n = nodes_;
    n.strip = engine::Layer::create();
    n.strip->setContentSize({2048, 100});
    // The strip waits to the right of the stage until EnabledLayer slides it to x 0. Children of
    // the strip travel with it, while the panels and the third sheen belong to the scene and stay
    // put when it is dragged.
    n.strip->setPosition(2000, 0);
    addChild(n.strip, 10);

    n.panels[0] = addImage(this, "scroll_panel_1.png", {511, 495});
    n.panels[1] = addImage(this, "scroll_panel_2.png", {511, 562});
    n.panels[2] = addImage(this, "scroll_panel_3.png", {511, 602});
    n.sheens[0] = addImage(n.strip, "scroll_panel_animation.png", {512, 559});
    n.sheens[1] = addImage(n.strip, "scroll_panel_animation.png", {1812, 559});
    n.sheens[2] = addImage(this, "scroll_panel_animation.png", {512, 559});

    for (std::size_t i = 0; i < kToppings; ++i) {
        const Topping& t = kToppingTable[i];
        ZelButtonImage* bowl = ZelButtonImage::imageAdd(t.bowlImage, t.bowlImage, this, &PizzaView::SelectedBowl);
        bowl->setScale(1);
        // The tag is the only link from a pressed bowl back to its table row: 1000 + i here, tag -
        // 1000 in EffectScrollIndegrient. The bowls must therefore keep the order of
        // kToppingTable.
        bowl->setTag(kFirstBowlTag + static_cast<int>(i));
        bowl->setPosition(t.bowlPlace);
        n.bowls[i] = bowl;
    }
    n.bowlMenu = ZelBeganMenu::btnAdd(n.strip, 100000, 100000, n.bowls[0], n.bowls[1], n.bowls[2], n.bowls[3],
                                      n.bowls[4], n.bowls[5], n.bowls[6], n.bowls[7], n.bowls[8]);
    n.bowlMenu->setPosition(100, 200);
}

// Lays the strips out as a 4 by 4 grid, column by i % 4 and row by i / 4: strip 6 stands at column
// 2, row 1, which is (353, 412). With the anchor on one end and an x scale of 0, a strip is
// invisible until grate() scales it, and then it grows out of that end rather than from its
// middle.
void PizzaView::buildCheeseStrips() {
    for (std::size_t i = 0; i < kCheeseStrips; ++i) {
        ZelImage* strip = addImage(this, "cheez.png", {kCheeseGridX[i % 4], kCheeseGridY[i / 4]}, 3);
        strip->setRotation(90);
        strip->setAnchorPoint({0, 0.5f});
        strip->setScaleX(0);
        nodes_.cheeseStrips[i] = strip;
    }
}

// Six pieces are made for each topping even if the row uses fewer, so loops over the pieces need
// no null check. The used ones stand at their final place with scale 0 until their bowl is chosen.
// The spare ones, such as pieces 3 to 5 of the meat, stay far off the stage and are never scaled
// up.
void PizzaView::buildPieces() {
    for (std::size_t t = 0; t < kToppings; ++t) {
        const Topping& topping = kToppingTable[t];
        for (std::size_t i = 0; i < kPiecesPerTopping; ++i) {
            ZelImage* piece = addImage(this, topping.pieceImage, {10000, 495});
            piece->setScale(0);
            if (static_cast<int>(i) < topping.usedPieces) piece->setPosition(topping.pieces[i].place);
            nodes_.pieces[t][i] = piece;
        }
    }
}

void PizzaView::buildOven() {
    Nodes& n = nodes_;
    n.oven = engine::Layer::create();
    n.oven->setContentSize({1024, 768});
    n.oven->setPosition(-2000, 0);
    addChild(n.oven, 10000);

    // Several parts share z 50, so table order decides which is drawn on top: each plate has to
    // come before the key or fan that sits on it. The door at 52 covers the pizza at 51.
    for (const OvenPart& part : kOvenParts) {
        ZelImage* sprite = addImage(n.oven, part.image, part.place, part.z);
        switch (part.role) {
            case OvenPartRole::Pizza:
                sprite->setScale(0.7f);
                n.ovenPizza = sprite;
                break;
            case OvenPartRole::Body:
                n.ovenBody = sprite;
                break;
            case OvenPartRole::Door:
                n.door = sprite;
                break;
            case OvenPartRole::KeyPlate:
                n.keyPlate = sprite;
                break;
            case OvenPartRole::Key:
                n.key = sprite;
                break;
            case OvenPartRole::FanPlate:
                n.fanPlate = sprite;
                break;
            case OvenPartRole::Fan:
                n.fan = sprite;
                break;
            case OvenPartRole::Lamp:
                sprite->setOpacity(0);
                n.lamp = sprite;
                break;
        }
    }

    n.timeLabel = engine::Label::createWithSystemFont("00:10", "Arial Rounded MT Bold", 30);
    n.timeLabel->setPosition(863, 471);
    n.timeLabel->setScale(1);
    n.oven->addChild(n.timeLabel, 1000);
    n.unitLabel = engine::Label::createWithSystemFont("sec", "Arial Rounded MT Bold", 30);
    n.unitLabel->setPosition(901, 440);
    n.unitLabel->setScale(1);
    n.oven->addChild(n.unitLabel, 1000);
}

// --- Grating -------------------------------------------------------------------------

void PizzaView::grate() {
    Nodes& n = nodes_;
    n.grater->setLocalZOrder(1);
    n.grater->setPosition(352, 460);
    step_ = 7;
    // Three rubs of 0.6 s would take 1.8 s, but HideCharni comes after 1.2 s and stops the grater
    // after about two.
    n.grater->runAction(
        engine::Repeat::create(engine::Sequence::create(ZelMoves::moveTo(0.3, 352, 440), ZelMoves::moveTo(0.3, 352, 460)), 3));
    // Rows leave one after another. A strip in the last row waits 0.9 s, grows for 0.3 s and flies
    // for 0.5 s, so it lands at 1.7 s, while the grater is already on its way out. HideCharni must
    // not stop these actions.
    for (std::size_t i = 0; i < kCheeseStrips; ++i) {
        n.cheeseStrips[i]->runAction(engine::Sequence::create(engine::DelayTime::create(kCheeseDelays[i / 4]),
                                                              engine::ScaleTo::create(0.3, 1),
                                                              engine::MoveTo::create(0.5, kCheeseTargets[i])));
    }
    parkHand({100000, 100000});
    scheduleOnce(&PizzaView::HideCharni, 1.2f);
}

void PizzaView::HideCharni() {
    Nodes& n = nodes_;
    // Whatever still runs has to end first, or the unfinished rubbing would go on setting the
    // grater's position against the new move.
    n.cheeseBlock->stopAllActions();
    n.grater->stopAllActions();
    n.cheeseBlock->setLocalZOrder(5);
    n.grater->setLocalZOrder(5);
    n.cheeseBlock->runAction(engine::Sequence::create(engine::ScaleTo::create(0, 0.7f), ZelMoves::moveTo(0.3, 876, 337),
                                                      engine::DelayTime::create(0.2), ZelMoves::moveTo(0.5, 1300, 337)));
    n.grater->runAction(
        engine::Sequence::create(engine::Spawn::create(ZelMoves::moveTo(0.3, 875, 194), engine::RotateTo::create(0.3, -90)),
                                 engine::DelayTime::create(0.2), ZelMoves::moveTo(0.5, 1300, 194)));
    n.sauceTray->runAction(ZelMoves::after(0.5, ZelMoves::moveTo(0.5, 1500, 219)));
    // Block, grater and sauce tray have all left after 1.0 s, so the strip of bowls starts in half
    // a second later.
    scheduleOnce(&PizzaView::EnabledLayer, 1.5f);
}

void PizzaView::EnabledLayer() {
    Nodes& n = nodes_;
    n.strip->runAction(ZelMoves::moveTo(1.0, 0, 0));
    n.hand->stopAllActions();
    n.hand->setRotation(90);
    n.hand->runAction(ZelMoves::swing({105, 463}, 2, {980, 463}, 2));
}

// --- Strip -------------------------------------------------------------------------------

void PizzaView::dragStrip() {
    engine::Layer* strip = nodes_.strip;
    const float nx = (touchPoint_.x - lastDragPoint_.x) + strip->getPositionX();
    // A move that would reach or pass a limit is dropped whole, and lastDragPoint_ stays as it
    // was. With the strip at -1500, a finger going from 300 to 290 asks for -1510 and nothing
    // happens; back at 295 it asks for -1505 and the strip follows again, still aligned with the
    // finger.
    if (!(nx > kStripMinX && nx < kStripMaxX)) return;
    const float dx = touchPoint_.x - lastDragPoint_.x;
    const float dy = touchPoint_.y - lastDragPoint_.y;
    // Measured per accepted move, in both directions: a move of (6, 8) is exactly 10 and does not
    // count, and slow small moves do not add up. The mark is only set here, never cleared.
    if (std::sqrt(dx * dx + dy * dy) > kStripDragDistance) stripDragged_ = 1;
    strip->setPositionX(nx);
    lastDragPoint_ = touchPoint_;
}

// Only notes which bowl was pressed. EffectScrollIndegrient adds the topping and sets the note
// back to 0, which means no bowl, so a press is used at most once.
void PizzaView::SelectedBowl(ZelButtonImage* sender) {
    if (sender == nullptr) return;
    const int tag = sender->getTag();
    if (tag >= kFirstBowlTag && tag < kFirstBowlTag + kToppings) bowlTag_ = tag;
}

void PizzaView::EffectScrollIndegrient() {
    if (bowlTag_ >= kFirstBowlTag && bowlTag_ < kFirstBowlTag + kToppings) {
        Nodes& n = nodes_;
        const auto index = static_cast<std::size_t>(bowlTag_ - kFirstBowlTag);
        const Topping& topping = kToppingTable[index];
        parkHand({10000, 10000});

        // A topping whose voiceStep is 0 needs its own case, or the default would hand 0 to
        // playVoice.
        switch (bowlTag_) {
            case 1001:  // cucumber: its prompt is played directly
                ZelSound::playEffect("selection .mp3");
                ZelSound::playEffect("you can add cucumber.mp3");
                break;
            case 1004:  // meat: no prompt
                ZelSound::playEffect("selection .mp3");
                break;
            default:
                playVoice(topping.voiceStep);
                ZelSound::playEffect("selection .mp3");
                break;
        }

        for (std::size_t i = 0; i < static_cast<std::size_t>(topping.usedPieces); ++i)
            n.pieces[index][i]->runAction(ZelMoves::after(topping.pieces[i].delay, engine::ScaleTo::create(0.3, 1)));

        ZelButtonImage* bowl = n.bowls[index];
        // The counter below counts bowls, not different toppings, so it relies on a bowl being
        // used only once.
        bowl->setEnabled(false);
        bowl->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3, 0.8f), engine::ScaleTo::create(0.3, 1),
                                                 engine::ScaleTo::create(0.3, 0.8f), engine::ScaleTo::create(0.3, 1)));

        // The counter is also the z order of the pieces, so a later topping lies over the earlier
        // ones. From its start at 5 the first topping gets 6 and the eighth gets 13, which ends
        // the stage; the ninth bowl is out of reach.
        ++toppingCounter_;
        for (ZelImage* piece : n.pieces[index]) piece->setLocalZOrder(toppingCounter_);

        if (toppingCounter_ >= kToppingsDone) {
            voiceStep_ = 12;
            scheduleOnce(&PizzaView::PlayVocal, 3.0f);
            CompleteStageParticle();
            // By 1.5 s the slowest piece within reach (1.0 s wait, 0.3 s growth) has its full size
            // and the strip has finished leaving. Longer delays in the table would need a later
            // photo.
            scheduleOnce(&PizzaView::TakePizzaPhoto, 1.5f);
            n.strip->runAction(ZelMoves::after(0.5, ZelMoves::moveTo(1.0, 2000, 0)));
            scheduleOnce(&PizzaView::ShowOvenLayer, 3.0f);
        }
    }
    bowlTag_ = 0;
}

// --- Oven --------------------------------------------------------------------------------

void PizzaView::ShowOvenLayer() {
    nodes_.oven->runAction(ZelMoves::moveTo(1.0, 0, 0));
    // The wait equals the slide's length, so the pizza stage disappears only when the oven has
    // arrived in front of it.
    scheduleOnce(&PizzaView::HideAll, 1.0f);
    HintHandAnimation(100, 346, true, 0, 110, 1);
    step_ = 9;
}

void PizzaView::HideOvenLayer() { nodes_.oven->runAction(ZelMoves::moveTo(1.0, 2000, 0)); }

void PizzaView::showHandSwinging(engine::Vec2 at, engine::Vec2 turn) {
    ZelHintHand::applyShow(nodes_.hand, at);
    nodes_.hand->runAction(ZelMoves::swing(turn, 0.3, at, 0.3));
}

// Four taps in a fixed order: close the door (9), key on (10), key off (11), open the door (12).
// The else-if chain lets one call advance a single step, and a tap on another part changes
// nothing.
void PizzaView::tapOven() {
    Nodes& n = nodes_;
    if (step_ == 9 && checkTouched(n.door)) {
        playEffectStep(3);
        n.door->runAction(engine::MoveTo::create(0.5, kDoorClosed));
        step_ = 10;
        nodes_.hand->setRotation(0);
        showHandSwinging({930, 282}, {920, 282});
    } else if (step_ == 10 && checkTouched(n.key)) {
        playEffectStep(4);
        step_ = 11;
        n.key->setRotation(90);
        schedule(&PizzaView::setOpacity, 0.1f);
        n.fan->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5, 360)));
        touchPause(5.0f);
        // Nine repeats after the first call make ten ticks, at 0.5 s to 5.0 s, so the ten seconds
        // on the label pass in five real ones. The 5 given to touchPause and to the hand's wait
        // match this and should change with it.
        schedule(&PizzaView::ChangeTime, 0.5f, 9, 0.5f);
        // Scaling to 0 hides the hand without ending its swing, so it comes back still pointing at
        // the key for the next tap.
        n.hand->setScale(0);
        n.hand->runAction(ZelMoves::after(5, engine::ScaleTo::create(0, 1)));
    } else if (step_ == 11 && checkTouched(n.key)) {
        step_ = 12;
        n.fan->stopAllActions();
        n.key->runAction(engine::RotateTo::create(0.3, 0));
        unschedule(&PizzaView::setOpacity);
        lampOpacity_ = 0;
        // The lamp itself goes out too, whatever point of its blink it had reached.
        n.lamp->setOpacity(0);
        // The baked picture is swapped in while the door is still closed in front of it.
        n.ovenPizza->setTexture(engine::TextureCache::getInstance()->addImage("oven pizza after.png"));
        showHandSwinging({731, 331}, {721, 331});
        ZelSound::playEffect("Button.ogg");
    } else if (step_ == 12 && checkTouched(n.door)) {
        playEffectStep(3);
        n.door->runAction(engine::MoveTo::create(0.5, kDoorOpened));
        step_ = 13;
        // The oven stays for 1 s, longer than the door needs to open, and is gone at 1.5 s.
        // ShowAll can therefore restore the pizza at once behind it.
        n.oven->runAction(ZelMoves::after(1, ZelMoves::moveTo(0.5, -2000, 0)));
        voiceStep_ = 13;
        schedule(&PizzaView::PlayVocal, 2.0f, 1, 1.0f);
        scheduleOnce(&PizzaView::CompleteStageParticle, 0.9f);
        parkHand({10000, 10000});
        ShowAll();
    }
}

// One blink step per 0.1 s. The lamp shows 255, 245 and so on down to 105; the next value, 95, is
// below the limit, so that tick only resets the counter and the lamp keeps 105 until the following
// tick shows 255. A full round takes 17 ticks.
void PizzaView::setOpacity() {
    if (lampOpacity_ >= kLampLowest) {
        nodes_.lamp->setOpacity(static_cast<std::uint8_t>(lampOpacity_));
        lampOpacity_ -= kLampStep;
    } else {
        lampOpacity_ = kLampFull;
    }
}

void PizzaView::ChangeTime() {
    // Counting down before printing makes the first text after 00:10 read 00:09. The format has a
    // fixed 0 before the number, so the value printed must be a single digit.
    --secondsLeft_;
    char text[16];
    std::snprintf(text, sizeof text, "00:0%d", secondsLeft_);
    nodes_.timeLabel->setString(text);
}

void PizzaView::HideAll() {
    Nodes& n = nodes_;
    n.dough->setVisible(false);
    n.board->setVisible(false);
    for (ZelImage* blob : n.blobs) blob->setVisible(false);
    for (auto& pieces : n.pieces)
        for (ZelImage* piece : pieces) piece->setVisible(false);
}

// Undoes HideAll node by node, so anything added to one list belongs in the other. The dough also
// gets its baked picture here.
void PizzaView::ShowAll() {
    Nodes& n = nodes_;
    // A door opened before the base went must not have it go afterwards.
    unschedule(&PizzaView::HideAll);
    n.dough->setVisible(true);
    n.dough->imageChange("roti_pizza_after-cooking.png");
    n.board->setVisible(true);
    for (ZelImage* blob : n.blobs) blob->setVisible(true);
    for (auto& pieces : n.pieces)
        for (ZelImage* piece : pieces) piece->setVisible(true);
    // Two seconds let the oven leave first; the tray and both shakers then arrive together.
    n.shakerTray->runAction(ZelMoves::after(2, ZelMoves::moveTo(0.5, 1006, 299)));
    n.salt->runAction(ZelMoves::after(2, engine::MoveTo::create(0.5, kSalt.home)));
    n.pepper->runAction(ZelMoves::after(2, engine::MoveTo::create(0.5, kPepper.home)));
}
