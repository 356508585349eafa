/*
 * Keeps a tree of retained children and derives stage events, transforms and drawing from it.
 * addChild and detachChild link and unlink nodes and, under a running parent, call onEnter and
 * onExit, which pass down the tree and resume or pause each node's timers and actions. Those
 * timers and actions live in the director's scheduler and action manager, not in the node, so
 * cleanup has to remove them there. visit walks the tree by z and arrival, combining transform,
 * opacity and colour on the way down.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderContext.h"

namespace engine {

namespace {

// Arrival numbers of this engine: ties in z draw in this order.
class ArrivalCounter : public Service {
public:
    std::uint64_t next() { return ++n_; }

private:
    std::uint64_t n_ = 0;
};

std::uint64_t nextArrival() { return Engine::current().service<ArrivalCounter>().next(); }

// What draws later lies on top: at equal z, arrival 7 covers arrival 3.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    // Nodes die with the engine's director still alive, or during its shutdown.
    if (Director* d = Engine::current().existing<Director>()) {
        // The scheduler knows the node only by its address, and its callbacks may hold a pointer
        // to this object, so they must go before the memory does.
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // A child that someone else retains outlives this node, so its parent pointer is cleared
    // before the reference taken in addChild is given back. No onExit or cleanup is called on
    // children here.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
}

// The shorter forms keep the child's own z and tag and end in the three-argument form, which
// rejects null.
void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child == nullptr || child == this) return;
    if (child->parent_ != nullptr) {
        logPrint(LogPriority::Error, "node", "addChild: the node already has a parent; ignored");
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZOrder;
    child->tag_ = tag;
    // A child that is removed and added again gets a new number, so it then draws above siblings
    // of equal z.
    child->arrival_ = nextArrival();
    children_.push_back(child);
    sortDirty_ = true;
    // Comes last, because onEnter may use the parent or the sibling list and needs the link
    // complete.
    if (running_) child->onEnter();
}

// onExit and cleanup run while the child is still linked, so overrides can reach the parent;
// release comes last because it may destroy the child. With cleanup false, timers and actions stay
// registered but paused, and go on once the child enters a running parent again. A node that is
// not a direct child is ignored.
void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr) return;
    detachChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    while (!children_.empty()) detachChild(children_.back(), true);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> kids = children_;
    std::stable_sort(kids.begin(), kids.end(), drawsBefore);
    return kids;
}

// Climbs to the root, so a subtree whose root is not a Scene gives null.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_ != nullptr) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchorPoint(const Vec2& a) { anchor_ = a; }
void Node::setContentSize(const Size& s) { size_ = s; }

// The rightmost factor applies first: shift the anchor to the origin, scale, turn, then move into
// place. With position (10, 20), size 100 x 50 and anchor (0.5, 0.5), the anchor lies at (50, 25).
// If the anchor is ignored for position, the origin becomes (60, 45) and the lower-left corner
// lands on (10, 20) at scale 1; otherwise it lands on (-40, -5).
AffineTransform Node::nodeToParentTransform() const {
    const Vec2 ap = getAnchorPointInPoints();
    Vec2 origin = position_;
    if (ignoreAnchor_) origin += ap;
    AffineTransform t = AffineTransform::translation(origin.x, origin.y);
    if (rotation_ != 0) t = t * AffineTransform::rotationClockwise(rotation_);
    t = t * AffineTransform::scaling(scaleX_, scaleY_);
    return t * AffineTransform::translation(-ap.x, -ap.y);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, since its transform applies after those of the nodes
    // below it.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, size_.width, size_.height));
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // Renewed even when z stays the same, so setting the current z again brings the node in front
    // of its equals.
    arrival_ = nextArrival();
    if (parent_ != nullptr) parent_->sortDirty_ = true;
}

void Node::reorderChild(Node* child, int z) {
    if (child != nullptr && child->parent_ == this) child->setLocalZOrder(z);
}

// Stops at the first ancestor that does not cascade, even if one above it does, matching how visit
// resets alpha for children. Opacity 128 under a cascading parent of 128 gives 64.
std::uint8_t Node::getDisplayedOpacity() const {
    float alpha = opacity_ / 255.0f;
    for (const Node* p = parent_; p != nullptr && p->cascadeOpacity_; p = p->parent_) alpha *= p->opacity_ / 255.0f;
    return static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
}

// The node counts as running before its children enter, so a child added during this call is
// entered at once by addChild; the running_ test below then keeps it from entering twice. The
// copied list lets handlers change children_ during the loop. Since resume clears any pause, a
// pause made before entering does not last.
void Node::onEnter() {
    running_ = true;
    resume();
    // Children added by a child's onEnter are entered by addChild itself.
    const std::vector<Node*> kids = children_;
    for (Node* c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

// Children leave first, so their handlers still find this node running.
void Node::onExit() {
    const std::vector<Node*> kids = children_;
    for (Node* c : kids)
        if (c->running_) c->onExit();
    pause();
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Removes this node's listeners only; the recursion below does the same for each descendant.
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    const std::vector<Node*> kids = children_;
    for (Node* c : kids) c->cleanup();
}

Action* Node::runAction(Action* action) {
    if (action == nullptr) return nullptr;
    Director* d = Director::getInstance();
    // Off stage or paused: it stands still until the node runs again.
    d->getActionManager()->addAction(action, this, !running_ || d->getScheduler()->isTargetPaused(this));
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// A node off stage registers its timer paused, and the resume in onEnter sets it going. Scheduling
// under a key already in use on this node replaces the earlier timer.
void Node::scheduleKeyed(const SelectorKey& key, std::function<void(float)> fn, float interval, unsigned repeat,
                         float delay, bool once) {
    Director::getInstance()->getScheduler()->schedule(this, key, std::move(fn), secondsToMicros(interval), repeat,
                                                      secondsToMicros(delay), once, !running_);
}

void Node::unscheduleKeyed(const SelectorKey& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

bool Node::isScheduledKeyed(const SelectorKey& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    scheduleKeyed(SelectorKey::named(key), std::move(callback), interval, repeat, delay, false);
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay) {
    scheduleKeyed(SelectorKey::named(key), std::move(callback), 0, 0, delay, true);
}

void Node::unschedule(const std::string& key) { unscheduleKeyed(SelectorKey::named(key)); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    // The leading control character keeps this key apart from a caller's own timer named "update".
    // Interval 0 means one run per frame, with that frame's dt.
    scheduleKeyed(SelectorKey::named("\x01update"), [this](float dt) { update(dt); }, 0, kRepeatForever, 0, false);
}

void Node::unscheduleUpdate() { unscheduleKeyed(SelectorKey::named("\x01update")); }

void Node::pause() {
    Director* d = Director::getInstance();
    d->getScheduler()->pauseTarget(this);
    d->getActionManager()->pauseTarget(this);
}

void Node::resume() {
    Director* d = Director::getInstance();
    d->getScheduler()->resumeTarget(this);
    d->getActionManager()->resumeTarget(this);
}

// An invisible node returns before its children are reached, so the whole subtree is skipped.
// Tints multiply per channel and round down: 128 under the parent and 200 here give 100.
void Node::visit(RenderContext& ctx, const DrawState& parent) {
    if (!visible_) return;
    DrawState mine;
    mine.transform = parent.transform * nodeToParentTransform();
    mine.alpha = parent.alpha * (opacity_ / 255.0f);
    mine.color = Color3B(static_cast<std::uint8_t>(parent.color.r * color_.r / 255),
                         static_cast<std::uint8_t>(parent.color.g * color_.g / 255),
                         static_cast<std::uint8_t>(parent.color.b * color_.b / 255));
    // Children always inherit the transform, but alpha and colour only where this node cascades
    // them; otherwise they start again from opaque white, dropping what came from further up too.
    DrawState forChildren;
    forChildren.transform = mine.transform;
    forChildren.alpha = cascadeOpacity_ ? mine.alpha : 1.0f;
    forChildren.color = cascadeColor_ ? mine.color : Color3B::white();

    const std::vector<Node*> kids = sortedChildren();
    // The index carries over from the first loop to the second: with z values -1, 0 and 2, the
    // first child is drawn behind this node and the other two in front.
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(ctx, forChildren);
    draw(ctx, mine);
    for (; i < kids.size(); ++i) kids[i]->visit(ctx, forChildren);
}

}  // namespace engine
