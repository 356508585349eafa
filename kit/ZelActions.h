/*
 * Static factories that let scenes nest calls: a move goes into an ease, the ease into ZelSequence
 * or ZelSpawn, and the caller runs the result on a node. The plain wrappers only turn loose
 * numbers into the engine's argument types. The others add a rule of their own: jump counts are
 * kept from going below zero, lists are cut at their first null, and the call wrappers bind a
 * target, a selector and sometimes an argument. No wrapper holds state.
 */
#pragma once
// The action wrappers: each builds one engine action (autoreleased) from
// its arguments in the order the scenes write them. Durations are seconds.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/action/Actions.h"
#include "kit/ZelListEnd.h"
#include "kit/ZelNodeOps.h"

namespace kit_detail {

// Action lists end at the first null (nullptr or NULL), as the scenes have
// always written them.
template <class... A>
concept ActionArgs = ((ListEnd<A> || std::is_convertible_v<A, engine::FiniteTimeAction*>) && ...);

// Gives the part of the list before its first null: {a, b, null, c} becomes {a, b}, and c is
// dropped without notice. A list without a null comes back whole, and one that starts with a null
// comes back empty.
inline std::vector<engine::FiniteTimeAction*> actionsUpToNull(std::vector<engine::FiniteTimeAction*> list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == nullptr) {
            list.resize(i);
            break;
        }
    }
    return list;
}

}  // namespace kit_detail

struct ZelMoveTo {
    // To the absolute position (x, y).
    static engine::MoveTo* applyMove(double d, float x, float y) { return engine::MoveTo::create(d, {x, y}); }
};

// The offset (x, y) is added to where the node is, unlike the target of ZelMoveTo.
struct ZelMoveBy {
    static engine::MoveBy* applyMove(double d, float x, float y) { return engine::MoveBy::create(d, {x, y}); }
};

// One factor scales both axes alike; the second form takes x and y apart. The factors are final
// scales, not multiples of the present one.
struct ZelScaleTo {
    static engine::ScaleTo* applyScale(double d, float s) { return engine::ScaleTo::create(d, s); }
    static engine::ScaleTo* applyScale(double d, float sx, float sy) { return engine::ScaleTo::create(d, sx, sy); }
};

// Factors multiply the scale the node has: 2 applied to a node at 1.5 takes it to 3.
struct ZelScaleBy {
    static engine::ScaleBy* applyScale(double d, float s) { return engine::ScaleBy::create(d, s); }
    static engine::ScaleBy* applyScale(double d, float sx, float sy) { return engine::ScaleBy::create(d, sx, sy); }
};

struct ZelRotateBy {
    static engine::RotateBy* applyRotate(double d, float deg) { return engine::RotateBy::create(d, deg); }
};

// Relative, like ZelRotateBy: two calls of 90 turn a node by 180 in all.
// For an absolute angle use engine::RotateTo.
struct ZelRotateTo {
    static engine::RotateBy* applyRotate(double d, float deg) { return engine::RotateBy::create(d, deg); }
};

struct ZelJumpTo {
    static engine::JumpTo* applyJump(double d, float x, float y, float height, int jumps) {
        // A negative count becomes 0; converted directly, -1 would turn into the largest unsigned
        // value.
        return engine::JumpTo::create(d, {x, y}, height, jumps < 0 ? 0u : static_cast<unsigned>(jumps));
    }
};

struct ZelJumpBy {
    static engine::JumpBy* applyJump(double d, float x, float y, float height, int jumps) {
        // The same lower limit on the count as in ZelJumpTo, but (x, y) is an offset here.
        return engine::JumpBy::create(d, {x, y}, height, jumps < 0 ? 0u : static_cast<unsigned>(jumps));
    }
};

struct ZelSequence {
    // The actions one after another; the list ends at the first null.
    template <class... A>
        requires kit_detail::ActionArgs<A...>
    static engine::Sequence* applySequence(engine::FiniteTimeAction* a, A... rest) {
        // listItem brings each argument, a bare NULL included, to one pointer type so that they
        // fit in a vector. With no further arguments the list is empty and the sequence is built
        // from a alone.
        return applyWithVariableList(a, {kit_detail::listItem<engine::FiniteTimeAction*>(rest)...});
    }
    static engine::Sequence* applyWithTwoActions(engine::FiniteTimeAction* a, engine::FiniteTimeAction* b) {
        // Goes through the list form so that a null b is cut off, leaving a alone, instead of
        // reaching the engine.
        return applyWithVariableList(a, {b});
    }
    // a followed by a prepared list (which also ends at its first null).
    static engine::Sequence* applyWithVariableList(engine::FiniteTimeAction* a,
                                                   const std::vector<engine::FiniteTimeAction*>& list);
};

struct ZelSpawn {
    // The actions together; the list ends at the first null.
    template <class... A>
        requires kit_detail::ActionArgs<A...>
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* a, A... rest) {
        // Same path as applySequence: applySpawn(a, b, nullptr, c) starts a and b together and
        // leaves c out.
        return applyWithVariableList(a, {kit_detail::listItem<engine::FiniteTimeAction*>(rest)...});
    }
    static engine::Spawn* applyWithTwoActions(engine::FiniteTimeAction* a, engine::FiniteTimeAction* b) {
        // A null b is dropped here as well, by the cut in applyWithVariableList.
        return applyWithVariableList(a, {b});
    }
    static engine::Spawn* applyWithVariableList(engine::FiniteTimeAction* a,
                                                const std::vector<engine::FiniteTimeAction*>& list);
};

struct ZelRepeatForever {
    static engine::RepeatForever* applyRepeatForever(engine::FiniteTimeAction* a) {
        return engine::RepeatForever::create(a);
    }
};

struct ZelRepeat {
    // The count is unsigned and is not clamped as the jump counts are: a negative argument would
    // wrap to a huge number of runs, so pass 0 or more.
    static engine::Repeat* applyRepeat(engine::FiniteTimeAction* a, unsigned n) { return engine::Repeat::create(a, n); }
};

// The eases take an ActionInterval, so a pointer typed as the more general FiniteTimeAction does
// not compile here. Ease the single moves first and then join them.
struct ZelEaseBackIn {
    static engine::EaseBackIn* applyAction(engine::ActionInterval* a) { return engine::EaseBackIn::create(a); }
};
struct ZelEaseBackOut {
    static engine::EaseBackOut* applyAction(engine::ActionInterval* a) { return engine::EaseBackOut::create(a); }
};
struct ZelEaseBackInOut {
    static engine::EaseBackInOut* applyAction(engine::ActionInterval* a) { return engine::EaseBackInOut::create(a); }
};

// The rate is handed on unchanged; it has no default, unlike the period of the elastic eases.
struct ZelEaseIn {
    static engine::EaseIn* applyEaseIn(engine::ActionInterval* a, float rate) { return engine::EaseIn::create(a, rate); }
};
struct ZelEaseOut {
    static engine::EaseOut* applyEaseOut(engine::ActionInterval* a, float rate) {
        return engine::EaseOut::create(a, rate);
    }
};
struct ZelEaseInOut {
    static engine::EaseInOut* applyEaseInOut(engine::ActionInterval* a, float rate) {
        return engine::EaseInOut::create(a, rate);
    }
};

// Elastic eases; without a period they use 0.3.
struct ZelEaseElasticIn {
    static engine::EaseElasticIn* applyEaseElasticIn(engine::ActionInterval* a, float period = 0.3f) {
        return engine::EaseElasticIn::create(a, period);
    }
};
struct ZelEaseElasticOut {
    static engine::EaseElasticOut* applyEaseElasticOut(engine::ActionInterval* a, float period = 0.3f) {
        return engine::EaseElasticOut::create(a, period);
    }
};
struct ZelEaseElasticInOut {
    static engine::EaseElasticInOut* applyEaseElasticInOut(engine::ActionInterval* a, float period = 0.3f) {
        return engine::EaseElasticInOut::create(a, period);
    }
};

struct ZelEaseBounceIn {
    static engine::EaseBounceIn* applyEaseBounceIn(engine::ActionInterval* a) { return engine::EaseBounceIn::create(a); }
};
struct ZelEaseBounceOut {
    static engine::EaseBounceOut* applyEaseBounceOut(engine::ActionInterval* a) {
        return engine::EaseBounceOut::create(a);
    }
};
struct ZelEaseBounceInOut {
    static engine::EaseBounceInOut* applyEaseBounceInOut(engine::ActionInterval* a) {
        return engine::EaseBounceInOut::create(a);
    }
};

struct ZelDelayTime {
    static engine::DelayTime* applyDelayTime(double d) { return engine::DelayTime::create(d); }
};

struct ZelHide {
    static engine::Hide* create() { return engine::Hide::create(); }
};
struct ZelShow {
    static engine::Show* create() { return engine::Show::create(); }
};

// Opacities 0..255, clamped.
struct ZelFadeIn {
    static engine::FadeIn* applyFadeIn(double d) { return engine::FadeIn::create(d); }
};
struct ZelFadeOut {
    static engine::FadeOut* applyFadeOut(double d) { return engine::FadeOut::create(d); }
};
struct ZelFadeTo {
    static engine::FadeTo* applyFade(double d, float opacity) {
        return engine::FadeTo::create(d, kit_detail::toByte(opacity));
    }
};

// Calls as actions. The target is kept alive while the action exists.
struct ZelCallFunc {
    // type_identity_t leaves T to be deduced from the target alone. A selector inherited from a
    // base class then converts to T's member pointer instead of causing a deduction conflict.
    template <class T>
    static engine::CallFunc* create(T* target, std::type_identity_t<void (T::*)()> selector) {
        return engine::CallFunc::create(target, selector);
    }
};

// Calls with the node the action runs on.
struct ZelCallFuncN {
    template <class T>
    static engine::CallFuncN* create(T* target, std::type_identity_t<void (T::*)(engine::Node*)> selector) {
        return engine::CallFuncN::create(target, selector);
    }
};

// Calls with the node and a data pointer of the selector's own type.
struct ZelCallFuncND {
    // D comes from the selector alone, so data may be nullptr or a pointer that converts to D*. U
    // is deduced apart from T because an inherited selector names the base class; the second
    // assertion then checks that the two belong together.
    template <class T, class U, class D>
    static engine::CallFuncN* create(T* target, void (U::*selector)(engine::Node*, D*), std::type_identity_t<D>* data) {
        static_assert(std::is_base_of_v<engine::Ref, T>, "the target must be reference counted");
        static_assert(std::is_base_of_v<U, T>, "the selector must belong to the target's class");
        // Gives an action with an empty function, not null: a null would end the surrounding list
        // and drop the actions after it.
        if (target == nullptr || selector == nullptr) return engine::CallFuncN::create(std::function<void(engine::Node*)>());
        // The lambda holds target as a plain pointer; handing the target over as a Ref next to it
        // is what ties its lifetime to the action. The data pointer gets no such care, so what it
        // points to must live until the call has run.
        return engine::createAutoreleased<engine::CallFuncN>(
            std::function<void(engine::Node*)>([target, selector, data](engine::Node* n) { (target->*selector)(n, data); }),
            static_cast<engine::Ref*>(target));
    }
};

// Calls the selector with the object given. The object is typed by the
// selector, and a reference-counted one is kept alive with the action.
struct ZelCallFuncO {
    template <class T, class U, class O>
    static engine::CallFunc* create(T* target, void (U::*selector)(O*), std::type_identity_t<O>* object) {
        static_assert(std::is_base_of_v<engine::Ref, T>, "the target must be reference counted");
        static_assert(std::is_base_of_v<U, T>, "the selector must belong to the target's class");
        // As in ZelCallFuncND, a null target or selector still yields an action, so a list built
        // around it is not cut short. The object is not retained in this case.
        if (target == nullptr || selector == nullptr) return engine::CallFunc::create(std::function<void()>());
        std::function<void()> call;
        // Chosen at compile time by the selector's parameter type O, so O must be a complete class
        // here, not just a forward declaration.
        if constexpr (std::is_base_of_v<engine::Ref, O>) {
            // The RefPtr lives in the closure, so the object is released when the last copy of the
            // function goes.
            call = [target, selector, keep = engine::RefPtr<O>(object)] { (target->*selector)(keep.get()); };
        } else {
            // Without a reference count there is nothing to hold: the caller must keep the object
            // alive until the action has made its call.
            call = [target, selector, object] { (target->*selector)(object); };
        }
        return engine::createAutoreleased<engine::CallFunc>(std::move(call), static_cast<engine::Ref*>(target));
    }
};
