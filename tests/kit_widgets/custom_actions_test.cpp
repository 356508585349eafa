/*
 * Runs sound, tag, z-order and skeleton actions on a node and checks the traces they leave in the
 * audio records, the node and the skeleton. The base fixture puts a fresh node under the layer,
 * and the skeleton fixture adds a skeleton with one bone and three animations. A test starts an
 * action with runAction(), moves time with advance() in seconds or step() in frames, then reads
 * the state. Many checks come in pairs just before and just after the moment an action is due to
 * end.
 */
#include <cstring>

#include "engine/action/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "kit/ZelCustomActions.h"
#include "tests/kit_widgets/WidgetFixture.h"

namespace {

using engine::SoundState;
using widget_test::WidgetFixture;

struct CustomActions : WidgetFixture {
    engine::Node* node = nullptr;
    void SetUp() override {
        // The base fixture must be set up first, because the layer that takes the node comes from
        // it.
        WidgetFixture::SetUp();
        node = engine::Node::create();
        layer->addChild(node);
    }
    // Takes the sound's id from getID(), which is known only once the action has started, and not
    // the loop argument that getIDD() returns.
    SoundState state(unsigned id) { return audio().effectState(id); }
};

TEST_F(CustomActions, SoundLastsTheActionAndLoopsWhenAsked) {
    audio().setDuration("loop.mp3", 0.3);  // a short file keeps sounding because it loops
    CCSoundAction* a = CCSoundAction::create("loop.mp3", 2.0f, 1);
    ASSERT_NE(a, nullptr);
    // Zero means that no sound has been started yet; the id appears after the action begins to
    // run.
    EXPECT_EQ(a->getID(), 0u);
    node->runAction(a);
    // 1.99 s and then 2.01 s lie on either side of the 2 s duration, so the sound must end with
    // the action to within a hundredth of a second.
    advance(1.99);
    // The id is copied while the action still runs, since the raw pointer does not keep the action
    // alive once the node is done with it.
    const unsigned id = a->getID();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(state(id), SoundState::Playing);
    EXPECT_EQ(audio().records().front().loop, true);
    advance(0.02);
    EXPECT_EQ(state(id), SoundState::Stopped);
}

TEST_F(CustomActions, StoppingEarlyStopsTheSoundAtOnce) {
    CCSoundAction* a = CCSoundAction::create("loop.mp3", 2.0f, 1);
    node->runAction(a);
    advance(0.5);
    const unsigned id = a->getID();
    EXPECT_EQ(state(id), SoundState::Playing);
    // No frame runs between this call and the check, so the sound has to be stopped inside
    // stopAction() itself.
    node->stopAction(a);
    EXPECT_EQ(state(id), SoundState::Stopped);
}

TEST_F(CustomActions, SoundWithLoopZeroPlaysOnce) {
    audio().setDuration("once.mp3", 5);
    engine::RefPtr<CCSoundAction> a = CCSoundAction::create("once.mp3", 0.5f, 0);  // read after it ends
    // getIDD() gives back the third argument of create(), here 0 for no loop.
    EXPECT_EQ(a->getIDD(), 0);
    EXPECT_EQ(a->getFileName(), "once.mp3");
    node->runAction(a.get());
    advance(0.1);
    EXPECT_FALSE(audio().records().front().loop);
    // The total is now 0.6 s, past the 0.5 s action but far short of the 5 s file, so the file's
    // own end cannot be what stops the sound.
    advance(0.5);
    EXPECT_EQ(state(a->getID()), SoundState::Stopped);  // cut at the action's end, not the file's
}

TEST_F(CustomActions, CloneAndReverseAreFreshCopies) {
    CCSoundAction* a = CCSoundAction::create("x.mp3", 1.5f, 3);
    // The source runs first so that its id is not zero; a zero in the copies then shows that the
    // id is left behind while name, duration and loop value are carried over.
    node->runAction(a);
    advance(0.1);
    ASSERT_NE(a->getID(), 0u);
    // std::as_const makes the third call go through a const reference, which has to give the same
    // result.
    for (CCSoundAction* copy : {a->clone(), a->reverse(), std::as_const(*a).clone()}) {
        ASSERT_NE(copy, a);
        EXPECT_EQ(copy->getFileName(), "x.mp3");
        EXPECT_FLOAT_EQ(copy->getDuration(), 1.5f);
        EXPECT_EQ(copy->getIDD(), 3);
        EXPECT_EQ(copy->getID(), 0u);
    }
}

// Each step is started when the sequence reaches it, and the sound of a step
// ends with that step; the clone the sequence makes behaves the same.
TEST_F(CustomActions, StepsInsideAClonedSequence) {
    // The steps last 1.0 + 0 + 0.5 + 0 + 0 s, so the first sound ends at 1.0 s and the second at
    // 1.5 s. Only the clone is run; the original is just held.
    engine::RefPtr<engine::Sequence> original = engine::Sequence::create(
        CCSoundAction::create("a.mp3", 1.0f, 1), CCTagChange::create(7), CCSoundAction::create("b.mp3", 0.5f, 1),
        CCZorderLocal::create(5), CCZorderGlobal::create(9));
    engine::Sequence* copy = original->clone();
    node->runAction(copy);

    advance(0.5);
    auto playing = audio().soundingEffects();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(audio().effectFile(playing[0]), "a.mp3");
    EXPECT_NE(node->getTag(), 7);

    advance(0.55);  // 1.05 s
    playing = audio().soundingEffects();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(audio().effectFile(playing[0]), "b.mp3");
    EXPECT_EQ(node->getTag(), 7);
    // The z-order steps stand behind the second sound and so must not have run before 1.5 s.
    EXPECT_EQ(node->getLocalZOrder(), 0);

    advance(0.5);  // 1.55 s
    EXPECT_TRUE(audio().soundingEffects().empty());
    EXPECT_EQ(node->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(node->getGlobalZOrder(), 9.0f);
    // Two entries in this order show that each sound was started exactly once.
    EXPECT_EQ(audio().playedFiles(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

TEST_F(CustomActions, RepeatPlaysAFreshSoundEachTime) {
    node->runAction(engine::Repeat::create(CCSoundAction::create("r.mp3", 0.5f, 1), 3));
    for (int i = 0; i < 3; ++i) {
        // The checks fall at 0.25, 0.75 and 1.25 s, the middle of each 0.5 s pass, where exactly
        // one sound must be heard.
        advance(0.25);
        EXPECT_EQ(audio().soundingEffects().size(), 1u) << "pass " << i;
        advance(0.25);
    }
    advance(0.1);
    EXPECT_EQ(audio().playedFiles().size(), 3u);
    EXPECT_TRUE(audio().soundingEffects().empty());
}

// Beside a longer action the sound still ends with its own duration, and a
// node taken off the stage takes its sound with it.
TEST_F(CustomActions, SoundEndsWithItsOwnDurationOrItsNode) {
    // The delay stretches the spawn to 2 s, so a sound that waited for the whole spawn would still
    // be heard at 0.55 s.
    node->runAction(engine::Spawn::create(CCSoundAction::create("s.mp3", 0.5f, 1), engine::DelayTime::create(2)));
    advance(0.45);
    EXPECT_EQ(audio().soundingEffects().size(), 1u);
    advance(0.1);
    EXPECT_TRUE(audio().soundingEffects().empty());

    engine::Node* other = engine::Node::create();
    layer->addChild(other);
    other->runAction(CCSoundAction::create("t.mp3", 3.0f, 1));
    advance(0.2);
    ASSERT_EQ(audio().soundingEffects().size(), 1u);
    // Only 0.2 s of the 3 s have passed, so the removal alone can silence the sound, and it must
    // do so without another frame.
    other->removeFromParent();
    EXPECT_TRUE(audio().soundingEffects().empty());
}

TEST_F(CustomActions, ValueChangesAreZeroLengthAndKeepTheirValue) {
    // Pairs each action, seen through its base type, with the pointer its getFileName() returns.
    // For these three actions that is the address of the stored number, not a text.
    struct Case {
        engine::FiniteTimeAction* action;
        const unsigned* value;
    };
    CCZorderLocal* local = CCZorderLocal::create(3);
    CCZorderGlobal* global = CCZorderGlobal::create(4);
    CCTagChange* tag = CCTagChange::create(12);
    for (const Case& c : {Case{local, local->getFileName()}, Case{global, global->getFileName()},
                          Case{tag, tag->getFileName()}}) {
        EXPECT_EQ(c.action->getDurationMicros(), 0);
        ASSERT_NE(c.value, nullptr);
    }
    // The values are read before the actions run, while the pointers into them are sure to be
    // valid.
    EXPECT_EQ(*local->getFileName(), 3u);
    EXPECT_EQ(*global->getFileName(), 4u);
    EXPECT_EQ(*tag->getFileName(), 12u);

    node->runAction(engine::Spawn::create(local, global, tag));
    step();
    EXPECT_EQ(node->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(node->getGlobalZOrder(), 4.0f);
    EXPECT_EQ(node->getTag(), 12);
}

struct SkeletonActions : CustomActions {
    engine::SkeletonAnimation* skeleton = nullptr;
    void SetUp() override {
        CustomActions::SetUp();
        skeleton = engine::SkeletonAnimation::create();
        // The x of 10 is the setup pose. Tests write 99 over it, so reading the bone later tells
        // whether an action has restored the pose.
        skeleton->addBone("root", "", 10, 20);
        skeleton->addAnimationData("idle", 1.0f);
        skeleton->addAnimationData("walk", 0.5f);
        skeleton->addAnimationData("wave", 0.4f);
        layer->addChild(skeleton);
    }
};

TEST_F(SkeletonActions, SetAnimationRestoresTheSetupPoseWhenTheSequenceReachesIt) {
    skeleton->findBone("root")->x = 99;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                             CCSetAnimation::create(skeleton, "walk", true)));
    // At 0.45 s the delay still holds and neither animation nor bone may change; at 0.55 s both
    // must have.
    advance(0.45);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "");
    EXPECT_FLOAT_EQ(skeleton->findBone("root")->x, 99);
    advance(0.1);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "walk");
    EXPECT_TRUE(skeleton->isLooping(0));
    EXPECT_FLOAT_EQ(skeleton->findBone("root")->x, 10);
}

TEST_F(SkeletonActions, AddAnimationQueuesWithoutTheSetupPose) {
    skeleton->setAnimation(0, "wave", false);
    skeleton->findBone("root")->x = 99;
    node->runAction(CCAddAnimation::create(skeleton, "idle", true));
    step();
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "wave");
    EXPECT_EQ(skeleton->getQueuedCount(0), 1u);
    EXPECT_FLOAT_EQ(skeleton->findBone("root")->x, 99);
    // "wave" lasts 0.4 s and does not loop, so after 0.5 s the queued "idle" has taken over.
    advance(0.5);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "idle");
}

TEST_F(SkeletonActions, NamesAreCopiedAndClonesActAgain) {
    char name[8];
    std::strcpy(name, "walk");
    CCSetAnimation* set = CCSetAnimation::create(skeleton, name, false);
    CCAddAnimation* add = CCAddAnimation::create(skeleton, name, true);
    std::strcpy(name, "gone");  // the caller's buffer changes after the call
    EXPECT_EQ(set->getAnimationName(), "walk");
    EXPECT_EQ(add->getAnimationName(), "walk");

    // Running the clone proves that the copied names and loop flags pass through clone() as well.
    // Both steps take no time, so one frame is enough for the set and the add.
    node->runAction(engine::Sequence::create(set, add, engine::DelayTime::create(0.1))->clone());
    step();
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "walk");
    EXPECT_FALSE(skeleton->isLooping(0));
    EXPECT_EQ(skeleton->getQueuedCount(0), 1u);
}

TEST_F(SkeletonActions, TheActionKeepsItsSkeletonAlive) {
    engine::RefPtr<CCSetAnimation> action = CCSetAnimation::create(skeleton, "idle", true);
    // Parent and action both hold the skeleton at this point. Removal drops just the parent's
    // reference, and the action's own one keeps the raw pointer usable below.
    const unsigned before = skeleton->referenceCount();
    skeleton->removeFromParent();
    EXPECT_EQ(skeleton->referenceCount(), before - 1);
    EXPECT_EQ(action->getSkeleton(), skeleton);
    node->runAction(action.get());
    step();
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "idle");
}

TEST_F(SkeletonActions, NoSkeletonOrUnknownAnimationChangesNothing) {
    // The steps without a skeleton must let the sequence go on: the unknown name in the log shows
    // that the third step was reached.
    node->runAction(engine::Sequence::create(CCSetAnimation::create(nullptr, "walk", true),
                                             CCAddAnimation::create(nullptr, nullptr, true),
                                             CCSetAnimation::create(skeleton, "nothing", true)));
    step(2);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "");
    EXPECT_TRUE(log().contains("nothing"));
}

}  // namespace
