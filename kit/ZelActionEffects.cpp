/*
 * Turns an effect number into engine actions and starts them on the node straight away. The three
 * overloads funnel into the four-argument one, which reads the window size and the node's position
 * once, works out absolute targets from them, and hands a list of steps to run(). Nothing is
 * remembered between calls, so an effect started while another is still moving the node takes the
 * midway position as its home.
 */
#include "kit/ZelActionEffects.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace {

// The 16 moves of the shake take 16 * 0.03 = 0.48 s in all, whatever duration was asked for.
constexpr double kShakeStep = 0.03;

// Offsets of the shake in design units; y in units of H/768, so the 0.75
// works out as H/1024.
struct Offset {
    float x, y;
};
// Each entry is measured from the resting position, not from the entry before it, so errors do not
// add up. The last must stay {0, 0}, or the node would end beside its place.
constexpr Offset kShake[16] = {
    {3, 3}, {0, -4}, {-5, 0}, {3, 0.75f}, {3, 3}, {0, -5}, {-5, 0}, {3, 3},
    {0, -4}, {-5, 0}, {3, 3}, {3, 3}, {0, -4}, {-5, 0}, {3, 3}, {0, 0},
};

void run(engine::Node* node, std::vector<engine::FiniteTimeAction*> steps) {
    node->runAction(engine::Sequence::create(steps));
}

}  // namespace

void ZelActionEffects::ZelEntryAction(engine::Node* node, double d, double t, int kind) {
    if (node == nullptr) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float w = win.width, h = win.height;
    // The mean of the two window ratios: 2048 x 1536 gives (2 + 2) / 2 = 2, so Pulse goes to 1.6
    // and then 2. These are absolute scales; the node's own scale is not read.
    const float s = (w / 1024.0f + h / 768.0f) / 2;
    const engine::Vec2 p = node->getPosition();
    auto wait = [t] { return engine::DelayTime::create(t); };
    auto moveTo = [d](engine::Vec2 to) { return engine::MoveTo::create(d, to); };

    switch (kind) {
        case EntryFromTop:
            // The jump comes after p was read, so that p is still the place to return to.
            node->setPosition(p.x, p.y + h);
            run(node, {wait(), engine::EaseBackOut::create(moveTo(p))});
            break;
        case EntryFromBottom:
            node->setPosition(p.x, p.y - h);
            run(node, {wait(), engine::EaseBackOut::create(moveTo(p))});
            break;
        case EntryFromLeft:
            node->setPosition(p.x - w, p.y);
            run(node, {wait(), engine::EaseBackOut::create(moveTo(p))});
            break;
        case EntryFromRightBounce:
            node->setPosition(p.x + w, p.y);
            run(node, {wait(), engine::EaseBounceOut::create(moveTo(p))});
            break;
        case ExitToTop:
            run(node, {wait(), engine::EaseBackIn::create(moveTo({p.x, p.y + h}))});
            break;
        case ExitToBottom:
            run(node, {wait(), engine::EaseBackIn::create(moveTo({p.x, p.y - h}))});
            break;
        case ExitToLeft:
            run(node, {wait(), engine::EaseBackIn::create(moveTo({p.x - w, p.y}))});
            break;
        case ExitToRight:
            run(node, {wait(), engine::EaseBackIn::create(moveTo({p.x + w, p.y}))});
            break;
        case Pulse:
            run(node, {wait(), engine::ScaleTo::create(d, 0.8f * s), engine::ScaleTo::create(d, s)});
            break;
        case Shake: {
            std::vector<engine::FiniteTimeAction*> steps{wait()};
            for (const Offset& o : kShake)
                steps.push_back(engine::MoveTo::create(kShakeStep, {p.x + o.x * w / 1024.0f, p.y + o.y * h / 768.0f}));
            run(node, std::move(steps));
            break;
        }
        // No wait() here, so the first squash starts at once.
        case Wobble:
            run(node, {engine::ScaleTo::create(d, 0.9f * s, s), engine::ScaleTo::create(d, s, 0.9f * s),
                       engine::ScaleTo::create(d, s, s)});
            break;
        default:
            break;
    }
}

void ZelActionEffects::ZelEntryAction(engine::Node* node, double duration, int kind) {
    ZelEntryAction(node, duration, 0.0, kind);
}

void ZelActionEffects::ZelEntryAction(engine::Node* node, int kind) { ZelEntryAction(node, 0.0, 0.0, kind); }
