#pragma once
// Calls as actions. They fire at their first step, or when a sequence
// reaches them; whatever they start goes on without holding the sequence.
//
// The (target, member function) forms keep the target alive (retained) for
// as long as the action exists, so a call pending in a sequence never runs
// on a destroyed object.

#include <functional>
#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    template <class T>
    static CallFunc* create(T* target, std::type_identity_t<void (T::*)()> fn) {
        static_assert(std::is_base_of_v<Ref, T>, "the target must be reference counted");
        if (target == nullptr || fn == nullptr) return create(std::function<void()>());
        return createAutoreleased<CallFunc>(std::function<void()>([target, fn] { (target->*fn)(); }),
                                            static_cast<Ref*>(target));
    }
    bool init(std::function<void()> fn, Ref* keepAlive = nullptr);

    void fire() override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void()> fn_;
    RefPtr<Ref> keepAlive_;
};

// Gets the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    template <class T>
    static CallFuncN* create(T* target, std::type_identity_t<void (T::*)(Node*)> fn) {
        static_assert(std::is_base_of_v<Ref, T>, "the target must be reference counted");
        if (target == nullptr || fn == nullptr) return create(std::function<void(Node*)>());
        return createAutoreleased<CallFuncN>(
            std::function<void(Node*)>([target, fn](Node* n) { (target->*fn)(n); }), static_cast<Ref*>(target));
    }
    bool init(std::function<void(Node*)> fn, Ref* keepAlive = nullptr);

    void fire() override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }

private:
    std::function<void(Node*)> fn_;
    RefPtr<Ref> keepAlive_;
};

}  // namespace engine
