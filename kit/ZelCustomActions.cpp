/*
 * Actions that play a sound, drive a skeleton animation or change one value of the node, so that
 * such steps can stand in a sequence. The sound and the value changes act in startWithTarget, the
 * skeleton actions at their first update. Each start calls the base class first.
 */
#include "kit/ZelCustomActions.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"

// --- CCSoundAction -------------------------------------------------------------

CCSoundAction* CCSoundAction::create(const std::string& fileName, float duration, int loop) {
    return engine::createAutoreleased<CCSoundAction>(fileName, duration, loop);
}

bool CCSoundAction::init(const std::string& fileName, float duration, int loop) {
    // The fields are filled even if this fails; the result only tells the caller.
    const bool ok = initWithDuration(duration);
    fileName_ = fileName;
    loop_ = loop;
    return ok;
}

void CCSoundAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Any loop value but 0 repeats the sound. The id is kept because stop() needs it.
    effectId_ = engine::AudioEngine::getInstance()->playEffect(fileName_, loop_ != 0, 1.0f, 0.0f, 1.0f);
}

void CCSoundAction::stop() {
    Action::stop();
    // Ends the sound even if the file has not played out, so the duration must cover the part that
    // should be heard.
    engine::AudioEngine::getInstance()->stopEffect(effectId_);
}

// Copies the settings only; the clone gets its own effect id when it starts.
CCSoundAction* CCSoundAction::clone() const { return create(fileName_, getDuration(), loop_); }

// --- CCSetAnimation / CCAddAnimation -------------------------------------------

CCSetAnimation* CCSetAnimation::create(engine::SkeletonAnimation* skeleton, const char* name, bool loop) {
    return engine::createInitialised<CCSetAnimation>(
        [&](CCSetAnimation& a) { return a.initWithAniamtion(skeleton, name, loop); });
}

bool CCSetAnimation::initWithAniamtion(engine::SkeletonAnimation* skeleton, const char* name, bool loop) {
    skeleton_ = skeleton;
    // A null name is stored as empty text, since building a std::string from null is undefined.
    name_ = name != nullptr ? name : "";
    loop_ = loop;
    return true;
}

void CCSetAnimation::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Rearmed at each start, so that a repeated action sets the animation again.
    done_ = false;
}

void CCSetAnimation::update(float) {
    // Acts once per run, however often an outer action seeks it.
    if (done_ || !skeleton_) return;
    done_ = true;
    // Done first, so that the new animation does not begin from bones left posed by the old one.
    skeleton_->setToSetupPose();
    skeleton_->setAnimation(0, name_, loop_);
}

CCSetAnimation* CCSetAnimation::clone() const { return create(skeleton_.get(), name_.c_str(), loop_); }

CCAddAnimation* CCAddAnimation::create(engine::SkeletonAnimation* skeleton, const char* name, bool loop) {
    return engine::createInitialised<CCAddAnimation>(
        [&](CCAddAnimation& a) { return a.initWithAniamtion(skeleton, name, loop); });
}

bool CCAddAnimation::initWithAniamtion(engine::SkeletonAnimation* skeleton, const char* name, bool loop) {
    skeleton_ = skeleton;
    name_ = name != nullptr ? name : "";
    loop_ = loop;
    return true;
}

void CCAddAnimation::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = false;
}

void CCAddAnimation::update(float) {
    if (done_ || !skeleton_) return;
    done_ = true;
    // Queues on track 0 behind what is playing there, with no reset of the pose, unlike
    // CCSetAnimation.
    skeleton_->addAnimation(0, name_, loop_, 0);
}

CCAddAnimation* CCAddAnimation::clone() const { return create(skeleton_.get(), name_.c_str(), loop_); }

// --- Value changes -------------------------------------------------------------

CCZorderLocal* CCZorderLocal::create(unsigned value) { return engine::createAutoreleased<CCZorderLocal>(value); }

void CCZorderLocal::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast undoes the unsigned wrap: -1 passed to create() arrives as -1 again.
    if (target != nullptr) target->setLocalZOrder(static_cast<int>(value_));
}

CCZorderGlobal* CCZorderGlobal::create(unsigned value) { return engine::createAutoreleased<CCZorderGlobal>(value); }

void CCZorderGlobal::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // A float holds whole numbers exactly up to 16,777,216; larger orders may round and coincide.
    if (target != nullptr) target->setGlobalZOrder(static_cast<float>(value_));
}

CCTagChange* CCTagChange::create(unsigned value) { return engine::createAutoreleased<CCTagChange>(value); }

void CCTagChange::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // As with the local order, a tag of -1 survives the trip through unsigned.
    if (target != nullptr) target->setTag(static_cast<int>(value_));
}
