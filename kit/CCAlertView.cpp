/*
 * Builds the alert's node tree, starts its opening animation and carries a tap through to removal.
 * A tap goes from the menu item to its button callback and on to press, which lets only the first
 * one through. That one queues the creator's selector followed by cleanUpCallback as a sequence on
 * the layer itself.
 */
#include "kit/CCAlertView.h"

#include "engine/action/CallFunc.h"
#include "engine/action/Fade.h"
#include "engine/action/Scale.h"
#include "engine/action/Sequence.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Director.h"

namespace {

// Constructing std::string from a null pointer is undefined, so null becomes empty text.
std::string text(const char* s) { return s != nullptr ? std::string(s) : std::string(); }

engine::Label* label(const char* s, float size, const engine::Size& limit) {
    return engine::Label::createWithTTF(text(s), CCAlertView::kAlertFont, size, limit,
                                        engine::TextHAlignment::Center, engine::TextVAlignment::Top);
}

// The caption is the button's child, so its position is in button coordinates: a 100 by 40 button
// puts it at (50, 26). Without a label the button stays usable, just uncaptioned.
void addCaption(engine::MenuItemImage* button, const char* caption) {
    engine::Label* l = label(caption, 20, engine::Size());
    if (l == nullptr) return;
    l->setColor(engine::Color3B(0, 0, 0));
    const engine::Size s = button->getContentSize();
    l->setPosition(s.width / 2, s.height / 2 + 6);
    button->addChild(l);
}

}  // namespace

// A missing picture, button or menu makes this fail, but a missing label does not. Empty selectors
// are accepted, and press then only removes the alert.
bool CCAlertView::init(const char* title, const char* message, const char* button1, const char* button2,
                       engine::Ref* target, Selector selector1, Selector selector2) {
    if (!Layer::init()) return false;
    target_ = target;
    selector1_ = std::move(selector1);
    selector2_ = std::move(selector2);
    setTouchEnabled(true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The layer sits at the window's middle, so the children placed at (0, 0) below land there
    // too.
    setPosition(win.width / 2, win.height / 2);

    background_ = engine::Sprite::create("alertbg.png");
    body_ = engine::Sprite::create("alert_body.png");
    if (background_ == nullptr || body_ == nullptr) return false;
    background_->setColor(engine::Color3B(255, 0, 0));
    // Starts fully transparent so that the fade at the end has something to fade from.
    background_->setOpacity(0);
    background_->setPosition(0, 0);
    addChild(background_, 1000);
    body_->setPosition(0, 0);
    addChild(body_, 1001);
    const engine::Size body = body_->getContentSize();

    button1_ = engine::MenuItemImage::create("alert_button1.png", "alert_button1.png", this,
                                             &CCAlertView::button1Callback);
    button2_ = engine::MenuItemImage::create("alert_button1.png", "alert_button1.png", this,
                                             &CCAlertView::button2Callback);
    if (button1_ == nullptr || button2_ == nullptr) return false;
    engine::Menu* menu = engine::Menu::create({button1_, button2_});
    if (menu == nullptr) return false;
    menu->alignItemsHorizontallyWithPadding(7);
    // In body coordinates: 16 above the bottom edge plus half a button, so a button 60 high gives
    // y = 46.
    menu->setPosition(body.width / 2, 16 + button1_->getContentSize().height / 2);
    body_->addChild(menu);

    if (engine::Label* t = label(title, 25, engine::Size())) {
        t->setPosition(body.width / 2, body.height - 40);
        body_->addChild(t);
    }
    // The width limit is 20 less than the body: 280 for a body 300 wide.
    if (engine::Label* m = label(message, 20, engine::Size(body.width - 20, 0))) {
        m->setPosition(body.width / 2, body.height - 100);
        body_->addChild(m);
    }
    addCaption(button1_, button1);
    addCaption(button2_, button2);

    // The fade stops at 225 of 255, leaving the scene faintly visible. The body's pop takes 0.15 +
    // 0.1 + 0.05 = 0.3 seconds.
    background_->runAction(engine::FadeTo::create(0.1, 225));
    body_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15, 1.1f), engine::ScaleTo::create(0.1, 0.9f),
                                              engine::ScaleTo::create(0.05, 1.0f)));
    return true;
}

void CCAlertView::press(const Selector& selector) {
    if (pressed_) return;
    pressed_ = true;
    button1_->setEnabled(false);
    button2_->setEnabled(false);
    // The closure gets its own copy, so it does not depend on the alert's member while the
    // creator's code runs.
    Selector call = selector;
    auto* callBack = engine::createAutoreleased<engine::CallFunc>(
        std::function<void()>([call] {
            if (call) call();
        }),
        target_);
    // The order matters: removal with cleanup also stops the layer's actions, so the creator's
    // call has to come first.
    runAction(engine::Sequence::create(callBack, engine::CallFunc::create(this, &CCAlertView::cleanUpCallback)));
}

void CCAlertView::button1Callback(engine::Ref*) { press(selector1_); }

void CCAlertView::button2Callback(engine::Ref*) { press(selector2_); }

// The parent may hold the last reference, so members must not be touched after this.
void CCAlertView::cleanUpCallback() { removeFromParentAndCleanup(true); }
