#pragma once
// The kit's own actions, for engine sequences: a sound that lasts the
// action, setting or queueing a skeleton animation, and changing a node's
// local z, global z or tag. All are created autoreleased.

#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Action.h"
#include "engine/skeleton/SkeletonAnimation.h"

// Plays an effect when it starts and stops it when it ends or is stopped.
class CCSoundAction : public engine::ActionInterval {
public:
    // Null if init fails. loop != 0 loops the effect.
    static CCSoundAction* create(const std::string& fileName, float duration, int loop);
    bool init(const std::string& fileName, float duration, int loop);

    void startWithTarget(engine::Node* target) override;
    void update(float) override {}
    void stop() override;

    const std::string& getFileName() const { return fileName_; }
    // The effect id of the last start, 0 before.
    unsigned getID() const { return effectId_; }
    int getIDD() const { return loop_; }

    // Fresh actions made by create from the same file, duration and loop;
    // the const forms are what sequences and repeats copy with.
    CCSoundAction* clone() const override;
    CCSoundAction* clone() { return std::as_const(*this).clone(); }
    CCSoundAction* reverse() const override { return clone(); }
    CCSoundAction* reverse() { return clone(); }

    CCSoundAction() = default;

private:
    std::string fileName_;
    unsigned effectId_ = 0;
    int loop_ = 0;
};

// Zero-length: puts the skeleton in its set-up pose and sets the animation
// on track 0. The skeleton is held for as long as the action lives.
class CCSetAnimation : public engine::ActionInterval {
public:
    static CCSetAnimation* create(engine::SkeletonAnimation* skeleton, const char* name, bool loop);
    // The name is copied; a null name is taken as empty.
    bool initWithAniamtion(engine::SkeletonAnimation* skeleton, const char* name, bool loop);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    CCSetAnimation* clone() const override;

    engine::SkeletonAnimation* getSkeleton() const { return skeleton_.get(); }
    const std::string& getAnimationName() const { return name_; }
    bool getLoop() const { return loop_; }

    CCSetAnimation() = default;

private:
    engine::RefPtr<engine::SkeletonAnimation> skeleton_;
    std::string name_;
    bool loop_ = false;
    bool done_ = false;
};

// Zero-length: queues the animation on track 0 with delay 0 (no set-up pose).
class CCAddAnimation : public engine::ActionInterval {
public:
    static CCAddAnimation* create(engine::SkeletonAnimation* skeleton, const char* name, bool loop);
    bool initWithAniamtion(engine::SkeletonAnimation* skeleton, const char* name, bool loop);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    CCAddAnimation* clone() const override;

    engine::SkeletonAnimation* getSkeleton() const { return skeleton_.get(); }
    const std::string& getAnimationName() const { return name_; }
    bool getLoop() const { return loop_; }

    CCAddAnimation() = default;

private:
    engine::RefPtr<engine::SkeletonAnimation> skeleton_;
    std::string name_;
    bool loop_ = false;
    bool done_ = false;
};

// Zero-length value changes applied to the target when they start.
class CCValueChange : public engine::ActionInterval {
public:
    bool init(unsigned value) {
        value_ = value;
        return true;
    }
    void update(float) override {}
    // The address of the stored value (the name is historical).
    const unsigned* getFileName() const { return &value_; }
    unsigned getValue() const { return value_; }

protected:
    unsigned value_ = 0;
};

class CCZorderLocal : public CCValueChange {
public:
    static CCZorderLocal* create(unsigned value);
    void startWithTarget(engine::Node* target) override;
    CCZorderLocal* clone() const override { return create(value_); }
    CCZorderLocal() = default;
};

class CCZorderGlobal : public CCValueChange {
public:
    static CCZorderGlobal* create(unsigned value);
    void startWithTarget(engine::Node* target) override;
    CCZorderGlobal* clone() const override { return create(value_); }
    CCZorderGlobal() = default;
};

class CCTagChange : public CCValueChange {
public:
    static CCTagChange* create(unsigned value);
    void startWithTarget(engine::Node* target) override;
    CCTagChange* clone() const override { return create(value_); }
    CCTagChange() = default;
};
