#pragma once
// The node tree: position, anchor, size, scale, rotation, z order,
// visibility, opacity and colour; children; actions and timers that belong
// to the node.
//
// Geometry: a node's position is where its anchor point lies in its parent's
// space. Nodes that ignore the anchor for position (layers, scenes, menus)
// have their lower-left corner at the position, and still scale and turn
// about the anchor. Rotation is in degrees, clockwise positive. Children
// with equal z draw in order of arrival; changing z counts as a new arrival.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/SelectorKey.h"

namespace engine {

class Action;
class Scene;
class RenderContext;
struct DrawState;

constexpr unsigned kRepeatForever = 0xffffffffu;
constexpr int kInvalidTag = -1;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }

    // Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Stops the child's actions and timers if cleanup is true.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    // Children in drawing order (z, then arrival).
    std::vector<Node*> sortedChildren() const;
    // The scene this node is in, or null.
    Scene* getScene() const;

    // Geometry
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return size_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    // The uniform scale; meaningful when x and y agree.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    // Parent space <- node's content space.
    AffineTransform nodeToParentTransform() const;
    // World (the scene's parent space: GL design units) <- node.
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Axis-aligned box of the content rectangle in the parent's space,
    // whatever the visibility or opacity.
    Rect getBoundingBox() const;

    // Z order and identity
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // Stored for callers that set it; drawing goes by local z alone.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }
    // Same as setLocalZOrder, kept for callers that reorder through the parent.
    void reorderChild(Node* child, int z);
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    std::uint64_t getOrderOfArrival() const { return arrival_; }

    // Appearance
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    // Opacity as drawn: own opacity times that of ancestors that cascade.
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Stage
    // Called when the node's scene starts running (or the node is added to a
    // running parent): its timers, actions and listeners go.
    virtual void onEnter();
    // Called when it stops running: they stand still until onEnter.
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and timers of the node and all its descendants and
    // removes their listeners.
    virtual void cleanup();

    // Actions
    // Runs action on this node from the next frame on (never at once).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t getNumberOfRunningActions() const;

    // Timers. A repeat count r means r + 1 runs; with a delay the first run
    // comes at the delay, without one after one interval. Scheduling an
    // operation that is pending on this node restarts it.
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
        scheduleKeyed(SelectorKey::of(fn), bindSelector(fn), interval, repeat, delay, false);
    }
    // Runs fn once after delay; delay 0 means the next frame.
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        scheduleKeyed(SelectorKey::of(fn), bindSelector(fn), 0, 0, delay, true);
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) {
        unscheduleKeyed(SelectorKey::of(fn));
    }
    template <class T>
    bool isScheduled(void (T::*fn)(float)) const {
        return isScheduledKeyed(SelectorKey::of(fn));
    }
    // The same for operations that take no argument (keyed by the
    // operation, apart from any float-taking one of the same class).
    template <class T>
    void schedule(void (T::*fn)(), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
        scheduleKeyed(SelectorKey::of(fn), bindSelector(fn), interval, repeat, delay, false);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(), float delay) {
        scheduleKeyed(SelectorKey::of(fn), bindSelector(fn), 0, 0, delay, true);
    }
    template <class T>
    void unschedule(void (T::*fn)()) {
        unscheduleKeyed(SelectorKey::of(fn));
    }
    template <class T>
    bool isScheduled(void (T::*fn)()) const {
        return isScheduledKeyed(SelectorKey::of(fn));
    }
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    // Per-frame update(dt) callback.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Pauses or resumes this node's own timers and actions (those started
    // while paused wait too). Its listeners go on hearing.
    void pause();
    void resume();

    // Drawing: visits children with z below 0, then draws itself, then the rest.
    virtual void visit(RenderContext& ctx, const DrawState& parent);
    virtual void draw(RenderContext& ctx, const DrawState& state) {}

    void scheduleKeyed(const SelectorKey& key, std::function<void(float)> fn, float interval, unsigned repeat,
                       float delay, bool once);
    void unscheduleKeyed(const SelectorKey& key);
    bool isScheduledKeyed(const SelectorKey& key) const;

    Node();

protected:
    ~Node() override;

    template <class T>
    std::function<void(float)> bindSelector(void (T::*fn)(float)) {
        static_assert(std::is_base_of_v<Node, T>, "timers run operations of the node's own class");
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) {
            logPrint(LogPriority::Error, "scheduler", "operation of another class scheduled on a node; ignored");
            return {};
        }
        return [self, fn](float dt) { (self->*fn)(dt); };
    }
    template <class T>
    std::function<void(float)> bindSelector(void (T::*fn)()) {
        static_assert(std::is_base_of_v<Node, T>, "timers run operations of the node's own class");
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) {
            logPrint(LogPriority::Error, "scheduler", "operation of another class scheduled on a node; ignored");
            return {};
        }
        return [self, fn](float) { (self->*fn)(); };
    }

    void childrenChanged() { sortDirty_ = true; }

private:
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // each retained
    mutable bool sortDirty_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;

    int localZ_ = 0;
    float globalZ_ = 0;
    std::uint64_t arrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_ = Color3B::white();
    bool cascadeColor_ = false;

    bool running_ = false;
};

}  // namespace engine
