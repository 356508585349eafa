#include "engine/action/CallFunc.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) { return createAutoreleased<CallFunc>(std::move(fn)); }

bool CallFunc::init(std::function<void()> fn, Ref* keepAlive) {
    fn_ = std::move(fn);
    keepAlive_ = keepAlive;
    return true;
}

void CallFunc::fire() {
    if (!fn_) return;
    // A copy: the call may end this action (stop all, scene change).
    auto fn = fn_;
    RefPtr<Ref> keep = keepAlive_;
    fn();
}

CallFunc* CallFunc::clone() const { return createAutoreleased<CallFunc>(fn_, keepAlive_.get()); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return createAutoreleased<CallFuncN>(std::move(fn)); }

bool CallFuncN::init(std::function<void(Node*)> fn, Ref* keepAlive) {
    fn_ = std::move(fn);
    keepAlive_ = keepAlive;
    return true;
}

void CallFuncN::fire() {
    if (!fn_) return;
    auto fn = fn_;
    RefPtr<Ref> keep = keepAlive_;
    RefPtr<Node> node = getTarget();
    fn(node.get());
}

CallFuncN* CallFuncN::clone() const { return createAutoreleased<CallFuncN>(fn_, keepAlive_.get()); }

}  // namespace engine
