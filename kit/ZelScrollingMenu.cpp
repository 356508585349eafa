/*
 * Fires an item when touched and, depending on how the finger travelled, again on lift-off.
 * onTouchBegan starts tracking, onTouchMoved keeps the selection under the finger, and
 * onTouchEnded or onTouchCancelled returns the state to Waiting.
 */
#include "kit/ZelScrollingMenu.h"

#include "engine/scene/Director.h"

namespace {

// How far back along x the lift-off may lie from where the touch began.
constexpr float kNearBegan = 15;
// Half the centre band, in design units of a 1024-wide window.
constexpr float kHalfBand = 200;

}  // namespace

bool ZelScrollingMenu::initWithArray(const std::vector<engine::MenuItem*>& items) {
    // The engine's initialisation; only the listener differs (it does not swallow).
    return Menu::initWithArray(items);
}

bool ZelScrollingMenu::onTouchBegan(engine::Touch* touch, engine::Event*) {
    lastTouch_ = touch->getLocation();
    beganX_ = lastTouch_.x;
    if (!canTakeTouch()) return false;
    engine::MenuItem* item = itemForTouch(touch, HitOrder::FirstChildFirst);
    if (item == nullptr) return false;
    // activate runs the item's callback, which may remove the menu or the item; these references
    // keep both alive until the method returns.
    engine::RefPtr<engine::Node> keepMenu(this);
    engine::RefPtr<engine::MenuItem> keepItem(item);
    state_ = State::TrackingTouch;
    selectedItem_ = item;
    item->selected();
    item->activate();
    return true;
}

void ZelScrollingMenu::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (state_ != State::TrackingTouch) return;
    lastTouch_ = touch->getLocation();
    lastMovedX_ = lastTouch_.x;
    engine::MenuItem* item = itemForTouch(touch, HitOrder::FirstChildFirst);
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void ZelScrollingMenu::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (state_ != State::TrackingTouch) return;
    engine::RefPtr<engine::Node> keepMenu(this);
    winSize_ = engine::Director::getInstance()->getWinSize();
    endTouch_ = touch->getLocation();
    endX_ = endTouch_.x;
    // The selection is taken out and the state reset before activate, so a callback that comes
    // back into this menu finds no touch in progress.
    engine::RefPtr<engine::MenuItem> item = std::move(selectedItem_);
    selectedItem_.reset();
    state_ = State::Waiting;
    if (!item) return;
    item->unselected();

    const float w = winSize_.width;
    const float half = kHalfBand * w / 1024.0f;
    const float bx = beganX_, mx = lastMovedX_, ex = endX_;
    const bool inBand = ex > w / 2 - half && ex < w / 2 + half;
    bool again = false;
    // At 1024 wide with bx = 600 and mx = 650, ex = 610 fires again (10 < 15, inside 312..712),
    // while ex = 640 does not.
    if (mx > bx)
        again = ex - bx < kNearBegan && inBand;
    else if (mx < bx)
        again = (ex == bx || bx - ex < kNearBegan) && inBand;
    else
        again = true;
    if (again) item->activate();
}

// Clears up as a lift-off does, but without a second firing.
void ZelScrollingMenu::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (state_ != State::TrackingTouch) return;
    engine::RefPtr<engine::MenuItem> item = std::move(selectedItem_);
    selectedItem_.reset();
    state_ = State::Waiting;
    if (item) item->unselected();
}
