/*
 * Builds a menu layer, turns touches into item selection and activation, and arranges items in
 * rows or columns. The create functions all end in initWithArray(), which adds the items and
 * registers a listener that forwards to the four touch callbacks. These share state_ and
 * selectedItem_: a claimed touch moves the menu from Waiting to TrackingTouch, and its end, its
 * cancellation or onExit() moves it back. Later callbacks do nothing unless a touch is being
 * tracked.
 */
#include "engine/menu/Menu.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr float kDefaultPadding = 5;
}

Menu* Menu::create() { return createWithArrayOf<Menu>({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArrayOf<Menu>(std::vector<MenuItem*>(items));
}

// A null item gives an empty menu, since initWithArray() skips nulls.
Menu* Menu::createWithItem(MenuItem* item) { return createWithArrayOf<Menu>({item}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) { return createWithArrayOf<Menu>(items); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    enabled_ = true;
    Director* director = Director::getInstance();
    const Size win = director->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Vec2(win.width / 2, win.height / 2));

    int z = 0;
    for (MenuItem* item : items) {
        if (item == nullptr) continue;
        // z grows only for items that are added: a, null, b get 0 for a and 1 for b.
        addChild(item, z++);
    }
    state_ = State::Waiting;
    selectedItem_.reset();
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    touchListener_ = EventListenerTouchOneByOne::create();
    if (!touchListener_) return false;
    // swallowsTouches() is asked once, here; a different answer later does not reach the listener.
    touchListener_->setSwallowTouches(swallowsTouches());
    // The callbacks are virtual, so a subclass's versions are the ones called. They capture a
    // plain this: the menu holds the listener, and a counted reference back would keep both alive.
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    return true;
}

bool Menu::isVisibleOnStage() const {
    for (const Node* n = this; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Menu::canTakeTouch() const { return state_ == State::Waiting && enabled_ && isVisibleOnStage(); }

MenuItem* Menu::itemAt(Vec2 worldPoint, HitOrder order) const {
    std::vector<Node*> kids = order == HitOrder::TopmostFirst ? sortedChildren() : getChildren();
    auto test = [&](Node* n) -> MenuItem* {
        auto* item = dynamic_cast<MenuItem*>(n);
        // A hidden or disabled item does not block the search, which goes on to the items beneath
        // it.
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) return nullptr;
        return item->hitTest(worldPoint) ? item : nullptr;
    };
    if (order == HitOrder::TopmostFirst) {
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (MenuItem* item = test(*it)) return item;
    } else {
        for (Node* n : kids)
            if (MenuItem* item = test(n)) return item;
    }
    return nullptr;
}

MenuItem* Menu::itemForTouch(Touch* touch, HitOrder order) const {
    return touch == nullptr ? nullptr : itemAt(touch->getLocation(), order);
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (!canTakeTouch()) return false;
    MenuItem* item = itemForTouch(touch);
    if (item == nullptr) return false;
    state_ = State::TrackingTouch;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (state_ != State::TrackingTouch) return;
    MenuItem* item = itemForTouch(touch);
    // No change means no call, so an item is not selected again on each move. Off all items, item
    // is null: nothing stays selected, but tracking goes on and the finger can slide onto another
    // item.
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (state_ != State::TrackingTouch) return;
    // The local reference keeps the item alive through the calls below. The menu is back in
    // Waiting before any of them runs, so code called from the item finds it ready for a new
    // touch.
    RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_.reset();
    state_ = State::Waiting;
    if (!item) return;
    item->unselected();
    // The finger must still be on the item it was last seen on.
    const bool stillOn = item->getParent() == this && item->isVisible() && touch != nullptr &&
                         item->hitTest(touch->getLocation());
    // Whether the item is enabled is left to activate(), which does nothing for a disabled one.
    if (stillOn) item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (state_ != State::TrackingTouch) return;
    RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_.reset();
    state_ = State::Waiting;
    if (item) item->unselected();
}

void Menu::onExit() {
    if (state_ == State::TrackingTouch) {
        state_ = State::Waiting;
        // The item is unselected but not activated, and with the state back to Waiting a late end
        // or cancel is ignored.
        if (RefPtr<MenuItem> item = std::move(selectedItem_)) item->unselected();
        selectedItem_.reset();
    }
    Layer::onExit();
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& kids = getChildren();
    if (kids.empty()) return;
    // Starts at minus one padding because the loop adds one per child, though there is one gap
    // fewer. Two items 40 high with padding 5 give 85.
    float height = -padding;
    for (Node* c : kids) height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (Node* c : kids) {
        const float h = c->getContentSize().height * c->getScaleY();
        // Places the child's centre, which suits the centred anchor that MenuItem sets. In the
        // same example y starts at 42.5 and the centres land at 22.5 and -22.5. Hidden children
        // take up room too.
        c->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& kids = getChildren();
    if (kids.empty()) return;
    float width = -padding;
    for (Node* c : kids) width += c->getContentSize().width * c->getScaleX() + padding;
    // The row runs from -width / 2 rightwards: widths 60 and 40 with padding 5 total 105, so x
    // starts at -52.5 and the centres are -22.5 and 32.5.
    float x = -width / 2;
    for (Node* c : kids) {
        const float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

}  // namespace engine
