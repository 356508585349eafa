/*
 * Checks a small bone skeleton and a sprite that follows one of its bones, with time moved on
 * frame by frame through the fixture. SetUp builds a chain of three bones, one slot and three
 * timed animations, then puts the skeleton on the layer so that frames reach it. The first tests
 * use the skeleton alone: adding up bones, the setup pose, unknown names and the track queue. The
 * later ones reuse it through a derived fixture and check what the sprite takes from its bone, and
 * when it stops taking it.
 */
#include <cstring>

#include "engine/skeleton/SkeletonAnimation.h"
#include "kit/CCSkeletonSprite.h"
#include "tests/kit_widgets/WidgetFixture.h"

namespace {

using widget_test::WidgetFixture;

// The plain pointer does not own the skeleton; the layer keeps it once SetUp has added it. A test
// that takes it off the layer must not use the pointer afterwards.
struct Skeleton : WidgetFixture {
    engine::SkeletonAnimation* skeleton = nullptr;
    void SetUp() override {
        WidgetFixture::SetUp();
        skeleton = engine::SkeletonAnimation::create();
        skeleton->addBone("root", "", 100, 50);
        skeleton->addBone("arm", "root", 20, 0, 90, 2, 1);  // turned a quarter counter-clockwise
        skeleton->addBone("hand", "arm", 10, 0);
        skeleton->addSlot("face", "root", {"eyes_open", "eyes_shut"}, "eyes_open");
        skeleton->addAnimationData("idle", 1.0f);
        skeleton->addAnimationData("blink", 0.2f);
        skeleton->addAnimationData("talk", 0.5f);
        layer->addChild(skeleton);
        png("hat.png", 40, 20);
    }
    // Dereferences the lookup directly, so it may be given just the names of bones that exist.
    float worldX(const char* b) { return skeleton->findBone(b)->getWorldX(); }
    float worldY(const char* b) { return skeleton->findBone(b)->getWorldY(); }
};

TEST_F(Skeleton, BonesAddUpThroughTheirParents) {
    EXPECT_FLOAT_EQ(worldX("root"), 100);
    EXPECT_FLOAT_EQ(worldY("root"), 50);
    EXPECT_NEAR(worldX("arm"), 120, 1e-4);
    EXPECT_NEAR(worldY("arm"), 50, 1e-4);
    // The arm's x scale stretches the hand's offset, its turn points it up.
    EXPECT_NEAR(worldX("hand"), 120, 1e-3);
    // The hand's offset of 10 becomes 20 by the arm's x scale of 2, and the quarter turn makes it
    // (0, 20). Added to the arm at (120, 50), that gives (120, 70).
    EXPECT_NEAR(worldY("hand"), 70, 1e-3);

    // Writing the local x does not move the child bones by itself; the hand is read after a frame.
    // The arm then stands at 0 + 20, and the hand straight above it.
    skeleton->findBone("root")->x = 0;
    step();  // the node's update works the world positions out again
    EXPECT_NEAR(worldX("hand"), 20, 1e-3);
}

TEST_F(Skeleton, SetupPoseRestoresBonesAndSlots) {
    engine::SkeletonBone* arm = skeleton->findBone("arm");
    arm->rotation = 10;
    arm->scaleX = 5;
    ASSERT_TRUE(skeleton->setAttachment("face", "eyes_shut"));
    // Goes back to the values given to addBone and to the attachment named when the slot was
    // added, dropping the local changes above.
    skeleton->setToSetupPose();
    EXPECT_FLOAT_EQ(arm->rotation, 90);
    EXPECT_FLOAT_EQ(arm->scaleX, 2);
    EXPECT_EQ(skeleton->getAttachment("face"), "eyes_open");
}

TEST_F(Skeleton, UnknownNamesAreLoggedOnceAndChangeNothing) {
    EXPECT_EQ(skeleton->findBone("tail"), nullptr);
    // The lookup is repeated on purpose of the log count below: two misses of one name must leave
    // one line. "dance" is likewise refused by two different calls and logged once.
    EXPECT_EQ(skeleton->findBone("tail"), nullptr);
    EXPECT_FALSE(skeleton->setAttachment("face", "eyes_crossed"));
    EXPECT_FALSE(skeleton->setAttachment("mouth", "smile"));
    EXPECT_FALSE(skeleton->setAnimation(0, "dance", true));
    EXPECT_FALSE(skeleton->addAnimation(0, "dance", true));
    EXPECT_EQ(skeleton->getAttachment("face"), "eyes_open");
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "");
    EXPECT_EQ(log().count("tail"), 1u);
    EXPECT_EQ(log().count("eyes_crossed"), 1u);
    EXPECT_EQ(log().count("mouth"), 1u);
    EXPECT_EQ(log().count("dance"), 1u);
    // An empty name is a valid request, unlike an unknown one: it returns true and clears the
    // slot.
    EXPECT_TRUE(skeleton->setAttachment("face", ""));  // shows none
    EXPECT_EQ(skeleton->getAttachment("face"), "");
    EXPECT_EQ(skeleton->addBone("arm"), nullptr);        // taken
    EXPECT_EQ(skeleton->addBone("leg", "hip"), nullptr);  // no parent
}

TEST_F(Skeleton, TracksPlayQueueAndLoop) {
    skeleton->setAnimation(0, "blink", false);
    // The delay counts from the end of blink: 0.2 + 0.1 starts talk at 0.3, and its 0.5 s end at
    // 0.8, where idle follows without a gap.
    skeleton->addAnimation(0, "talk", false, 0.1f);
    skeleton->addAnimation(0, "idle", true);
    advance(0.15);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "blink");
    advance(0.1);  // 0.25: blink ended at 0.2, talk waits 0.1 more
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "blink");
    advance(0.1);  // 0.35
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "talk");
    advance(0.5);  // 0.85: talk ended at 0.8
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "idle");
    EXPECT_TRUE(skeleton->isLooping(0));
    advance(3);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "idle");
    // Idle has wrapped several times by now, but a looping track does not count as complete.
    EXPECT_FALSE(skeleton->isComplete(0));

    // A looped animation hands over at the end of its current loop.
    skeleton->addAnimation(0, "blink", false);
    const float into = skeleton->getTrackTime(0);
    // Idle lasts exactly 1 s, so the fraction of the track time is the position within the loop.
    // At about 3.05 s the fraction is 0.05 and 0.95 s remain. Stopping 0.05 s short and then
    // advancing 0.1 s puts one check on either side of the loop's end.
    const float toLoopEnd = 1.0f - (into - static_cast<float>(static_cast<int>(into)));
    advance(toLoopEnd - 0.05);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "idle");
    advance(0.1);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "blink");
    advance(0.3);
    EXPECT_TRUE(skeleton->isComplete(0));
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "blink");  // stays, complete

    // Setting drops the queue; tracks are independent.
    skeleton->addAnimation(0, "talk", false);
    // The talk queued just above must vanish here, or it would take over from idle at a loop end.
    skeleton->setAnimation(0, "idle", true);
    skeleton->setAnimation(1, "talk", false);
    EXPECT_EQ(skeleton->getQueuedCount(0), 0u);
    EXPECT_EQ(skeleton->getCurrentAnimation(1), "talk");
    skeleton->clearTrack(1);
    EXPECT_EQ(skeleton->getCurrentAnimation(1), "");
}

// Adds nothing to the fixture; it gives the sprite tests a suite name of their own with the same
// skeleton.
struct SkeletonSprite : Skeleton {};

TEST_F(SkeletonSprite, CreateAddsItToTheSkeletonWithTheWholeImage) {
    CCSkeletonSprite* s = CCSkeletonSprite::create("hat.png", skeleton);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), skeleton);
    EXPECT_EQ(s->getLocalZOrder(), 0);
    EXPECT_EQ(s->getSkeletonNode(), skeleton);
    EXPECT_EQ(s->getTextureRect(), engine::Rect(0, 0, 40, 20));
    EXPECT_EQ(s->GetBone(), nullptr);

    CCSkeletonSprite* part = CCSkeletonSprite::create("hat.png", engine::Rect(5, 5, 10, 8), skeleton);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), engine::Size(10, 8));

    CCSkeletonSprite* plain = CCSkeletonSprite::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(plain->getSkeletonNode(), nullptr);
}

TEST_F(SkeletonSprite, FollowsItsBoneWithOffsetsAndCrossedScale) {
    CCSkeletonSprite* s = CCSkeletonSprite::create("hat.png", skeleton);
    s->AttachBone("arm", 5, -3, 0.5f, 0.25f, 30);
    EXPECT_EQ(s->GetBone(), skeleton->findBone("arm"));
    EXPECT_EQ(s->GetBoneName(), "arm");
    step();
    EXPECT_NEAR(s->getPositionX(), 125, 1e-4);
    EXPECT_NEAR(s->getPositionY(), 47, 1e-4);
    // The offsets are added along the skeleton's axes, not turned with the bone: (120, 50) + (5,
    // -3) is (125, 47). The bone's angle is subtracted because it counts counter-clockwise while
    // the sprite's rotation counts clockwise.
    EXPECT_FLOAT_EQ(s->getRotation(), 30 - 90);
    EXPECT_FLOAT_EQ(s->getScaleX(), 1 + 0.25f);  // the bone's y scale
    EXPECT_FLOAT_EQ(s->getScaleY(), 2 + 0.5f);   // the bone's x scale

    skeleton->findBone("root")->y = 80;
    // Two frames make the result independent of whether the skeleton or the sprite is updated
    // first within a frame.
    step(2);
    EXPECT_NEAR(s->getPositionY(), 77, 1e-4);
}

TEST_F(SkeletonSprite, UpdateFlagsSwitchPartsOff) {
    CCSkeletonSprite* s = CCSkeletonSprite::create("hat.png", skeleton);
    s->setPosition(1, 2);
    s->CanUpdatePosition(false);
    EXPECT_FALSE(s->GetAttachedPosition());
    s->AttachBone("arm");
    step();
    EXPECT_EQ(s->getPosition(), engine::Vec2(1, 2));
    // Switching position off leaves the other two parts following the bone, here with zero
    // offsets.
    EXPECT_FLOAT_EQ(s->getRotation(), -90);
    EXPECT_FLOAT_EQ(s->getScaleY(), 2);

    s->CanUpdateRotation(false);
    s->CanUpdateScaling(false);
    s->setRotation(7);
    s->setScale(3);
    step();
    EXPECT_FLOAT_EQ(s->getRotation(), 7);
    EXPECT_FLOAT_EQ(s->getScaleX(), 3);
    EXPECT_FALSE(s->GetAttachedRotation());
    EXPECT_FALSE(s->GetAttachedScaling());
}

TEST_F(SkeletonSprite, MissingBoneIsLoggedAndLeavesTheSpriteAlone) {
    CCSkeletonSprite* s = CCSkeletonSprite::create("hat.png", skeleton);
    s->setPosition(3, 4);
    s->AttachBone("tail", 10, 10);
    EXPECT_EQ(s->GetBone(), nullptr);
    advance(0.5);  // many frames, no dereference
    EXPECT_EQ(s->getPosition(), engine::Vec2(3, 4));
    EXPECT_EQ(log().count("tail"), 1u);

    CCSkeletonSprite* plain = CCSkeletonSprite::create();
    plain->AttachBone("arm");
    EXPECT_EQ(plain->GetBone(), nullptr);
    // This sprite has no skeleton and no parent, so update is called by hand to show that it copes
    // without a bone.
    plain->update(0.01f);
    EXPECT_EQ(plain->getPosition(), engine::Vec2());
}

TEST_F(SkeletonSprite, StopsFollowingOnceTakenOffItsSkeleton) {
    // The reference keeps the sprite alive between leaving the skeleton and joining the layer.
    engine::RefPtr<CCSkeletonSprite> s = CCSkeletonSprite::create("hat.png", skeleton);
    s->AttachBone("root");
    step();
    EXPECT_FLOAT_EQ(s->getPositionX(), 100);
    s->removeFromParent();
    layer->addChild(s.get());
    skeleton->removeFromParent();  // the skeleton goes away
    step(3);
    // Asks for updates again, so that the sprite really runs without its skeleton; it must keep
    // its last position and not read the old bone.
    s->scheduleUpdate();
    step(2);
    EXPECT_FLOAT_EQ(s->getPositionX(), 100);
}

TEST_F(SkeletonSprite, NamesAreCopiedAndStoredValuesKept) {
    CCSkeletonSprite* s = CCSkeletonSprite::create("hat.png", skeleton);
    char name[8];
    std::strcpy(name, "root");
    s->AttachBone(name);
    // Reusing the buffer would change the stored bone name if the sprite had kept the pointer
    // instead of a copy.
    std::strcpy(name, "arm");
    s->ExcludedAnimationInList(name);
    std::strcpy(name, "xxx");
    EXPECT_EQ(s->GetBoneName(), "root");
    EXPECT_EQ(s->GetExcludedAnimations(), std::vector<std::string>{"arm"});
    step();
    EXPECT_FLOAT_EQ(s->getPositionX(), 100);

    s->SetTrack(3);
    s->SetForcedVisibility(true);
    s->SetOffsetPosition(1, 2);
    s->SetOffsetRotation(4);
    s->SetOffsetScaleX(5);
    s->SetOffsetScaleY(6);
    EXPECT_EQ(s->GetTrack(), 3);
    EXPECT_TRUE(s->GetForcedVisibility());
    EXPECT_FLOAT_EQ(s->GetOffsetX(), 1);
    EXPECT_FLOAT_EQ(s->GetOffsetY(), 2);
    EXPECT_FLOAT_EQ(s->GetOffsetRotation(), 4);
    EXPECT_FLOAT_EQ(s->GetOffsetScaleX(), 5);
    EXPECT_FLOAT_EQ(s->GetOffsetScaleY(), 6);
}

}  // namespace
