/*
 * Follows one touch from began to ended or cancelled, with state_ and selectedItem_ carrying the
 * progress between the handlers. Began fires the item hit, moves shift the selection, and the end
 * may fire the item then selected.
 */
#include "kit/ZelBeganMenu.h"

#include "engine/scene/Director.h"

namespace {

// The lift-off must stay within 10 points of the last seen location on each
// axis, and inside the band 100/1024 .. 935/1024 of the window height.
constexpr float kNearLastTouch = 10;
// For a window 768 high the band runs from 75 to 701.25, both ends excluded.
constexpr float kBandLow = 100.0f / 1024.0f;
constexpr float kBandHigh = 935.0f / 1024.0f;

}  // namespace

bool ZelBeganMenu::initWithArray(const std::vector<engine::MenuItem*>& items) {
    // The engine's initialisation; only the listener differs (it does not swallow).
    return ZelButton::initWithArray(items);
}

bool ZelBeganMenu::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Stored before the checks, so the location changes even when the touch is then refused.
    lastTouch_ = touch->getLocation();
    if (!canTakeTouch()) return false;
    engine::MenuItem* item = itemForTouch(touch, HitOrder::FirstChildFirst);
    if (item == nullptr) return false;
    // The callback may take the menu or the item off the stage.
    engine::RefPtr<engine::Node> keepMenu(this);
    // State and selection are set before the item's callback runs, so code called from there sees
    // the touch as tracked.
    state_ = State::TrackingTouch;
    selectedItem_ = item;
    engine::RefPtr<engine::MenuItem> keepItem(item);
    item->selected();
    item->activate();
    return true;
}

void ZelBeganMenu::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (state_ != State::TrackingTouch) return;
    lastTouch_ = touch->getLocation();
    engine::MenuItem* item = itemForTouch(touch, HitOrder::FirstChildFirst);
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    // Null when the finger is off the items; lifting there fires nothing.
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void ZelBeganMenu::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (state_ != State::TrackingTouch) return;
    engine::RefPtr<engine::Node> keepMenu(this);
    engine::RefPtr<engine::MenuItem> item = std::move(selectedItem_);
    // Tracking is closed before the callback, which may re-enter the menu.
    selectedItem_.reset();
    state_ = State::Waiting;
    if (!item) return;
    item->unselected();
    const engine::Vec2 end = touch->getLocation();
    const float dx = end.x - lastTouch_.x;
    const float dy = end.y - lastTouch_.y;
    const float h = engine::Director::getInstance()->getWinSize().height;
    // Measured from the last move, not the start: last seen at x = 300 and lifted at 306 is near,
    // wherever the touch began.
    const bool near = dx >= -kNearLastTouch && dx <= kNearLastTouch && dy >= -kNearLastTouch && dy <= kNearLastTouch;
    const bool inBand = end.y > kBandLow * h && end.y < kBandHigh * h;
    if (near && inBand) item->activate();
}

void ZelBeganMenu::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (state_ != State::TrackingTouch) return;
    engine::RefPtr<engine::MenuItem> item = std::move(selectedItem_);
    selectedItem_.reset();
    state_ = State::Waiting;
    if (item) item->unselected();
}
