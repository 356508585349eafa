/*
 * Delivers touches and keys to registered listeners in an order worked out afresh for each touch
 * start and key event. A touch start asks the listeners in turn, and those that claim it are
 * stored under the touch id; later moves and the end go to these claimers alone. Keys have no
 * claimers and go down the whole list until a listener stops the event. Callbacks may add or
 * remove listeners, so delivery runs on copies and hears() is checked again before a call.
 */
#include "engine/scene/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (listener == nullptr || node == nullptr || listener->registered_) return;
    listener->registered_ = true;
    listener->node_ = node;
    // Priority 0 marks a listener ordered by its node, which is why the fixed-priority variant
    // refuses 0.
    listener->fixedPriority_ = 0;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (listener == nullptr || listener->registered_ || priority == 0) return;
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr) return;
    // The lists below may hold the last references, and the pointer is still compared while they
    // are being erased.
    RefPtr<EventListener> keep(listener);
    listener->registered_ = false;
    std::erase_if(listeners_, [&](const auto& l) { return l.get() == listener; });
    // Claims are dropped too, so a touch in progress no longer reaches the listener. The touch
    // itself stays tracked even if no claimer is left.
    for (auto& [id, t] : touches_) std::erase_if(t.claimers, [&](const auto& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // Collected first, because removeEventListener() erases from listeners_ and would break a loop
    // over it.
    std::vector<RefPtr<EventListener>> doomed;
    for (const auto& l : listeners_)
        if (l->node_ == node) doomed.push_back(l);
    for (const auto& l : doomed) removeEventListener(l.get());
    if (recursive)
        for (Node* c : node->getChildren()) removeEventListenersForTarget(c, true);
}

void EventDispatcher::removeAllEventListeners() {
    // A delivery in progress may still hold copies of these listeners; the cleared flag makes
    // hears() turn them down.
    for (auto& l : listeners_) l->registered_ = false;
    listeners_.clear();
    touches_.clear();
}

// A fixed-priority listener needs only to be registered and enabled, while one tied to a node also
// needs that node to be running.
bool EventDispatcher::hears(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_) return false;
    if (l->fixedPriority_ != 0) return true;
    return l->node_ != nullptr && l->node_->isRunning();
}

namespace {
void collectDrawOrder(Node* n, std::unordered_map<const Node*, std::size_t>& order) {
    // Same order as drawing: children below z 0, the node, the rest.
    const auto kids = n->sortedChildren();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(kids[i], order);
    // The map's size serves as the next position. For a node with one child at z -1 and one at z
    // 1, the first child gets 0, the node 1 and the second child 2.
    order.emplace(n, order.size());
    for (; i < kids.size(); ++i) collectDrawOrder(kids[i], order);
}
}  // namespace

// Negative priorities come first, then listeners on nodes, then positive ones: priorities 3, -1
// and -5 plus one node listener give -5, -1, the node, 3. Equal priorities keep the order in which
// they were added, as the sorts are stable.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Kind kind) const {
    std::unordered_map<const Node*, std::size_t> order;
    if (Scene* running = Director::getInstance()->getRunningScene()) collectDrawOrder(running, order);
    std::vector<RefPtr<EventListener>> low, graph, high;
    for (const auto& l : listeners_) {
        if (l->getKind() != kind || !hears(l.get())) continue;
        if (l->fixedPriority_ < 0) low.push_back(l);
        else if (l->fixedPriority_ > 0) high.push_back(l);
        else if (order.count(l->node_)) graph.push_back(l);
    }
    auto byPriority = [](const auto& a, const auto& b) { return a->fixedPriority_ < b->fixedPriority_; };
    std::stable_sort(low.begin(), low.end(), byPriority);
    std::stable_sort(high.begin(), high.end(), byPriority);
    // Sorted by descending draw position, so what is drawn last, and thus lies on top, is asked
    // first.
    std::stable_sort(graph.begin(), graph.end(),
                     [&](const auto& a, const auto& b) { return order.at(a->node_) > order.at(b->node_); });
    std::vector<RefPtr<EventListener>> all = std::move(low);
    all.insert(all.end(), graph.begin(), graph.end());
    all.insert(all.end(), high.begin(), high.end());
    return all;
}

void EventDispatcher::touchBegan(int id, Vec2 viewLocation) {
    if (!accepting()) return;
    // An id that is still tracked gets its old touch cancelled first, so its claimers are not left
    // waiting for an end.
    if (touches_.count(id)) touchCancelled(id, viewLocation);
    RefPtr<Touch> touch(Touch::create(id, viewLocation));
    ActiveTouch active{touch, {}};
    Event event(Event::Type::Touch);
    for (const auto& l : orderedListeners(EventListener::Kind::TouchOneByOne)) {
        // An earlier callback of this same touch may have removed or disabled this listener since
        // the list was made.
        if (!hears(l.get())) continue;
        auto* t = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (!t->onTouchBegan) continue;
        const bool claimed = t->onTouchBegan(touch.get(), &event);
        // A listener that removed itself inside its callback does not become a claimer, whatever
        // it returned. Swallowing counts only with a claim, so an unclaimed touch goes on to the
        // next listener.
        if (claimed && t->isRegistered()) {
            active.claimers.push_back(l);
            if (t->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    // A touch nobody claimed is not recorded, and its later moves and end find no entry and do
    // nothing.
    if (!active.claimers.empty()) touches_[id] = std::move(active);
}

void EventDispatcher::deliverToClaimers(int id, Vec2 viewLocation, int phase) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Callbacks may change touches_, so the loop uses a copy. For an end or a cancel the entry is
    // erased before the callbacks, so a new touch they begin under the same id is not lost.
    ActiveTouch active = it->second;
    if (phase != 0) touches_.erase(it);
    active.touch->moveTo(viewLocation);
    Event event(Event::Type::Touch);
    for (const auto& l : active.claimers) {
        // A claimer removed meanwhile, or whose node stopped running, hears no more.
        if (!l->isRegistered() || !hears(l.get())) continue;
        auto* t = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (phase == 0 && t->onTouchMoved) t->onTouchMoved(active.touch.get(), &event);
        if (phase == 1 && t->onTouchEnded) t->onTouchEnded(active.touch.get(), &event);
        if (phase == 2) {
            if (t->onTouchCancelled) t->onTouchCancelled(active.touch.get(), &event);
            else if (t->onTouchEnded) t->onTouchEnded(active.touch.get(), &event);
        }
        if (event.isStopped()) break;
    }
}

void EventDispatcher::touchMoved(int id, Vec2 viewLocation) {
    if (!accepting()) return;
    deliverToClaimers(id, viewLocation, 0);
}

void EventDispatcher::endWhileOff(int id, Vec2 viewLocation) {
    // A touch that began before input went off ends without a word to the
    // game, but menus that track it are told it was cancelled so that they
    // wait for touches again. A scene no longer running hears nothing.
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ActiveTouch active = it->second;
    touches_.erase(it);
    active.touch->moveTo(viewLocation);
    Event event(Event::Type::Touch);
    for (const auto& l : active.claimers) {
        auto* t = static_cast<EventListenerTouchOneByOne*>(l.get());
        // Unlike a normal cancel, there is no fallback to onTouchEnded, and a stopped event does
        // not keep the remaining claimers from hearing it.
        if (hears(l.get()) && t->onTouchCancelled) t->onTouchCancelled(active.touch.get(), &event);
    }
}

void EventDispatcher::touchEnded(int id, Vec2 viewLocation) {
    if (!accepting()) return endWhileOff(id, viewLocation);
    deliverToClaimers(id, viewLocation, 1);
}

void EventDispatcher::touchCancelled(int id, Vec2 viewLocation) {
    if (!accepting()) return endWhileOff(id, viewLocation);
    deliverToClaimers(id, viewLocation, 2);
}

void EventDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Vec2>> ids;
    // Ids and last positions are copied out first, because touchCancelled() erases from touches_.
    for (auto& [id, t] : touches_) ids.emplace_back(id, t.touch->getLocationInView());
    for (auto& [id, loc] : ids) touchCancelled(id, loc);
}

void EventDispatcher::keyPressed(KeyCode key) {
    if (!accepting()) return;
    Event event(Event::Type::Keyboard);
    for (const auto& l : orderedListeners(EventListener::Kind::Keyboard)) {
        auto* k = static_cast<EventListenerKeyboard*>(l.get());
        // The list was made before the first callback, so a listener that an earlier one removed
        // or disabled is skipped here.
        if (hears(l.get()) && k->onKeyPressed) k->onKeyPressed(key, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::keyReleased(KeyCode key) {
    if (!accepting()) return;
    Event event(Event::Type::Keyboard);
    // The list is built anew for the release, so it may reach listeners that never heard the press
    // and miss some that did.
    for (const auto& l : orderedListeners(EventListener::Kind::Keyboard)) {
        auto* k = static_cast<EventListenerKeyboard*>(l.get());
        if (hears(l.get()) && k->onKeyReleased) k->onKeyReleased(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace engine
