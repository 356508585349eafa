/*
 * Lays menu items out in a line, drags that line with the finger and settles it on release. init
 * measures the items and derives the half length, from which startPosition and endPosition work
 * out the two resting places. A touch then runs through onTouchBegan, which decides whether it may
 * drag, onTouchMoved, which shifts the menu and records the last step, and onTouchEnded, which
 * snaps or flings using that step. The locks are hidden children of the items, reached by index.
 */
#include "kit/ZelScroll.h"

#include <cmath>
#include <new>

#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"

namespace {

// Durations in seconds: page moves, the near-instant reset, and the fling.
constexpr double kPageMove = 0.1;
constexpr double kResetMove = 0.001;
constexpr double kFlingMove = 0.2;
// A last step longer than this flings; the fling goes three steps further.
constexpr float kFlingStep = 10;
constexpr float kFlingFactor = 3;
// Extra width per item, in design units of a 1024-wide window.
constexpr float kItemWidthExtra = 10;
constexpr int kLockZ = 10;
const char* const kLockImage = "Icon-Small.png";

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

}  // namespace

ZelScroll* ZelScroll::create(const std::vector<engine::MenuItem*>& items, int spacing, engine::Vec2 origin,
                             SlideDirection1 direction) {
    return engine::createAutoreleased<ZelScroll>(items, spacing, origin, direction);
}

bool ZelScroll::init(const std::vector<engine::MenuItem*>& given, int spacing, engine::Vec2 origin,
                     SlideDirection1 direction) {
    if (!Layer::init()) return false;
    // Nulls are dropped before anything is counted, so the capacity check, the lock indices and
    // the half length all refer to the remaining items.
    std::vector<engine::MenuItem*> items;
    for (engine::MenuItem* item : given)
        if (item != nullptr) items.push_back(item);
    if (items.size() > kCapacity) {
        engine::logPrint(engine::LogPriority::Error, "kit", "scroll list of %zu items; at most %zu fit",
                         items.size(), kCapacity);
        return false;
    }
    spacing_ = static_cast<float>(spacing);
    origin_ = origin;
    direction_ = direction;
    scrollingOff_ = false;

    const engine::Size win = winSize();
    locks_.clear();
    for (engine::MenuItem* item : items) {
        const engine::Size size = item->getContentSize();
        // Each pass overwrites the size, so the last item's size stands for all of them. An item
        // 100 wide gives 110 in a 1024-wide window and 220 in a 2048-wide one.
        itemWidth_ = (size.width + kItemWidthExtra) * win.width / 1024.0f;
        itemHeight_ = size.height * win.height / 768.0f;
        engine::MenuItemImage* lock = engine::MenuItemImage::create(kLockImage, kLockImage);
        if (lock != nullptr) {
            lock->setPosition(size.width / 2, size.height / 2);
            lock->setVisible(false);
            item->addChild(lock, kLockZ);
        }
        // Stored even when null, so that a position in locks_ is still the item's index; users of
        // the list test for null.
        locks_.emplace_back(lock);
    }
    itemCount_ = static_cast<float>(items.size());

    menu_ = ZelScrollingMenu::createWithArray(items);
    if (menu_ == nullptr) return false;
    if (isColumn()) {
        // Half the length, counting one gap per item: 10 items 80 high with spacing 20 give 10 *
        // 100 / 2 = 500.
        halfHeight_ = itemCount_ * (spacing_ + itemHeight_) / 2;
        menu_->alignItemsVerticallyWithPadding(spacing_);
    } else {
        halfWidth_ = itemCount_ * (spacing_ + itemWidth_) / 2;
        menu_->alignItemsHorizontallyWithPadding(spacing_);
    }
    // Must follow the half length, which startPosition reads.
    menu_->setPosition(startPosition());
    addChild(menu_);

    listener_ = engine::EventListenerTouchOneByOne::create();
    if (!listener_) return false;
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                                 this);
    return true;
}

// The menu's position is the middle of the list, so the start puts the first item's edge at the
// window's edge. In a 768-high window with halfHeight_ 500 a column starts at y = 268 and ends at
// y = 500: moving the menu up brings on later items.
engine::Vec2 ZelScroll::startPosition() const {
    if (isColumn()) return {origin_.x, winSize().height - halfHeight_};
    return {halfWidth_, origin_.y};
}

engine::Vec2 ZelScroll::endPosition() const {
    if (isColumn()) return {origin_.x, halfHeight_};
    return {winSize().width - halfWidth_, origin_.y};
}

void ZelScroll::moveMenuTo(engine::Vec2 target, double seconds) {
    if (menu_ != nullptr) menu_->runAction(engine::MoveTo::create(seconds, target));
}

void ZelScroll::moveToNextPage() { moveMenuTo(endPosition(), kPageMove); }

void ZelScroll::moveToPreviousPage() { moveMenuTo(startPosition(), kPageMove); }

void ZelScroll::resetPosition() { moveMenuTo(startPosition(), kResetMove); }

// The release handling does not look at touchOff_, so a menu lying past an end is still snapped
// back while dragging is blocked. offScrolling stops both.
void ZelScroll::touchOff(bool b) {
    touchOff_ = b;
    if (menu_ != nullptr) menu_->setTouchEnabled(!b);
}

void ZelScroll::offScrolling(bool b) { scrollingOff_ = b; }

void ZelScroll::applyHidden(bool h) {
    if (menu_ != nullptr) menu_->setVisible(!h);
}

// Null means either an index outside the list or an item whose lock picture could not be made.
engine::MenuItem* ZelScroll::fetchLock(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= locks_.size()) return nullptr;
    return locks_[static_cast<std::size_t>(i)].get();
}

void ZelScroll::addLock(int from, int to) {
    // n counts from 1 and fetchLock from 0, hence n - 1. addLock(0, 3) is raised to start at 1 and
    // shows the locks at indices 0, 1 and 2.
    for (int n = std::max(from, 1); n <= to && static_cast<std::size_t>(n) <= locks_.size(); ++n)
        if (engine::MenuItem* lock = fetchLock(n - 1)) lock->setVisible(true);
}

void ZelScroll::removeLock(int i) {
    if (engine::MenuItem* lock = fetchLock(i)) lock->setVisible(false);
}

void ZelScroll::removeLocks() {
    for (auto& lock : locks_)
        if (lock) lock->setVisible(false);
}

// Claims the touch even outside the band, because a listener that returns false gets no moves or
// end for it. The band only decides whether the touch may drag: with origin_.x 512 and itemWidth_
// 110, a column takes x between 457 and 567, bounds excluded.
bool ZelScroll::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    const float across = isColumn() ? p.x : p.y;
    const float centre = isColumn() ? origin_.x : origin_.y;
    const float half = (isColumn() ? itemWidth_ : itemHeight_) / 2;
    bandLow_ = centre - half;
    bandHigh_ = centre + half;
    if (bandLow_ < across && across < bandHigh_) inBand_ = true;
    lastTouch_ = p;
    return true;
}

void ZelScroll::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (touchOff_ || !inBand_ || scrollingOff_ || menu_ == nullptr) return;
    // Old position minus new, so the sign is opposite to the finger's movement; onTouchEnded
    // subtracts it to carry on in the same direction.
    lastDelta_ = lastTouch_ - p;
    const engine::Vec2 m = menu_->getPosition();
    if (isColumn()) {
        bandLow_ = origin_.x - itemWidth_ / 2;
        bandHigh_ = origin_.x + itemWidth_ / 2;
        // lastTouch_ advances only inside the band. A finger that leaves and comes back therefore
        // moves the menu by the whole distance covered since the last point inside.
        if (bandLow_ < p.x && p.x < bandHigh_) {
            menu_->setPosition(m.x, m.y + (p.y - lastTouch_.y));
            lastTouch_ = p;
        }
    } else {
        bandLow_ = origin_.y - itemHeight_ / 2;
        bandHigh_ = origin_.y + itemHeight_ / 2;
        if (bandLow_ < p.y && p.y < bandHigh_) {
            menu_->setPosition(m.x + (p.x - lastTouch_.x), m.y);
            lastTouch_ = p;
        }
    }
}

void ZelScroll::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!scrollingOff_ && menu_ != nullptr) {
        const engine::Vec2 p = touch->getLocation();
        const engine::Vec2 m = menu_->getPosition();
        const engine::Size win = winSize();
        // The release band is twice as wide as the drag band.
        engine::Vec2 fling;
        bool flings = false;
        if (isColumn()) {
            bandLow_ = origin_.x - itemWidth_;
            bandHigh_ = origin_.x + itemWidth_;
            // The ends are tested before the fling, so a menu past an end returns and is not
            // flung. With halfHeight_ 500 in a 768-high window, y above 500 goes to the end
            // position and y below 268 to the start.
            if (m.y > halfHeight_) {
                moveToNextPage();
            } else if (m.y < win.height - halfHeight_) {
                moveToPreviousPage();
            } else if (bandLow_ < p.x && p.x < bandHigh_ && std::fabs(lastDelta_.y) > kFlingStep) {
                // A last step of 20 upward leaves lastDelta_.y at -20, so a menu at y = 300 is
                // flung to 360.
                fling = {m.x, m.y - kFlingFactor * lastDelta_.y};
                flings = true;
            }
        } else {
            bandLow_ = origin_.y - itemHeight_;
            bandHigh_ = origin_.y + itemHeight_;
            // A row mirrors the column: its start is the larger coordinate, so lying beyond
            // halfWidth_ means the list was dragged past its first item.
            if (m.x > halfWidth_) {
                moveToPreviousPage();
            } else if (m.x < win.width - halfWidth_) {
                moveToNextPage();
            } else if (bandLow_ < p.y && p.y < bandHigh_ && std::fabs(lastDelta_.x) > kFlingStep) {
                fling = {m.x - kFlingFactor * lastDelta_.x, m.y};
                flings = true;
            }
        }
        // Not clamped: a fling past an end is put right by the next release.
        if (flings) menu_->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kFlingMove, fling)));
    }
    // Cleared even when scrolling is off, so the next touch cannot fling on an old step or drag
    // without landing in the band itself.
    lastDelta_ = engine::Vec2();
    inBand_ = false;
}

void ZelScroll::onEnter() {
    // Back on stage after a covering scene was popped: listen again.
    if (listener_ && !listener_->isRegistered())
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                                     this);
    Layer::onEnter();
}

void ZelScroll::onExit() {
    // listener_ keeps its own reference, so the listener outlives this removal and onEnter can
    // register the same one again.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
    Layer::onExit();
}
