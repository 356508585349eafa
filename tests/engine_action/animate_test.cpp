// Frame animations on sprites, with textures made in memory.

#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/action/Actions.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Plays frame animations on sprites and checks which texture, size and running count they show at
// chosen times. SetUp first gets the scene running and then registers textures under the names the
// animations use, so that frames can be found by name. The textures share the same pixel value but
// differ in size, and the tests tell them apart by pointer or by size. Times given to advanceTo
// count from the boot frame, so an action run before the first step ends at its own duration.
struct Animates : ActionFixture {
    Texture2D* base = nullptr;
    Texture2D* f1 = nullptr;
    Texture2D* f2 = nullptr;
    Texture2D* f3 = nullptr;

    // The buffer holds four bytes per pixel, so a 10 by 10 texture needs 400 bytes. The key is the
    // name by which an Animation later finds this same texture.
    static Texture2D* addTexture(const std::string& key, int w, int h) {
        Image img;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4), 200);
        EXPECT_TRUE(img.initWithRawData(px.data(), w, h));
        return TextureCache::getInstance()->addImage(img, key);
    }
    void SetUp() override {
        ActionFixture::SetUp();
        base = addTexture("base.png", 4, 4);
        f1 = addTexture("f1.png", 10, 10);
        f2 = addTexture("f2.png", 20, 10);
        f3 = addTexture("f3.png", 30, 30);
    }
    // Starts on base, which threeFrames does not use, so an untouched sprite can be told from one
    // showing its first frame.
    Sprite* makeSprite() {
        Sprite* s = Sprite::create("base.png");
        scene->addChild(s);
        return s;
    }
    // One loop lasts 0.3 s: f1 from 0, f2 from 0.1 and f3 from 0.2.
    static Animation* threeFrames(unsigned loops = 1) {
        return Animation::create({"f1.png", "f2.png", "f3.png"}, 0.1, loops);
    }
};

TEST_F(Animates, EachFrameSetsTextureRectangleAndSizeAndTheLastStays) {
    Sprite* s = makeSprite();
    s->runAction(Animate::create(threeFrames()));
    // Running the action writes nothing yet; f1 appears in the first step.
    EXPECT_EQ(s->getTexture(), base);
    step();
    EXPECT_EQ(s->getTexture(), f1);
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    advanceTo(0.1);
    EXPECT_EQ(s->getTexture(), f2);
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 20, 10));
    advanceTo(0.2);
    EXPECT_EQ(s->getTexture(), f3);
    advanceTo(0.29);
    // The last frame also gets its full 0.1 s, so the action is still counted here.
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
    advanceTo(0.3);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    advanceTo(1.0);
    EXPECT_EQ(s->getTexture(), f3);
    EXPECT_EQ(s->getContentSize(), Size(30, 30));
}

TEST_F(Animates, FramesAreLoadedWhenTheAnimationStarts) {
    Sprite* s = makeSprite();
    auto* animate = Animate::create(Animation::create({"late.png"}, 0.1));
    s->runAction(animate);
    // Added after runAction but before the first step, so the name must be looked up in that step.
    // An earlier lookup could not have found this texture.
    Texture2D* late = addTexture("late.png", 8, 8);  // exists only after the animation was made
    step();
    EXPECT_EQ(s->getTexture(), late);
    EXPECT_FALSE(s->getTexture()->isPlaceholder());
}

TEST_F(Animates, LoopsRepeatTheFramesWithinOneAction) {
    Sprite* s = makeSprite();
    auto* animate = Animate::create(threeFrames(2));
    EXPECT_EQ(animate->getDurationMicros(), ms(600));
    s->runAction(animate);
    // 0.05 s into the second loop, which began at 0.3, so f1 shows again.
    advanceTo(0.35);
    EXPECT_EQ(s->getTexture(), f1);
    advanceTo(0.6);
    EXPECT_EQ(s->getTexture(), f3);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(Animates, OneAnimationDrivesSeveralSpritesOnTheirOwnClocks) {
    Animation* shared = threeFrames();
    Sprite* a = makeSprite();
    Sprite* b = makeSprite();
    Sprite* c = makeSprite();
    a->runAction(Animate::create(shared));
    b->runAction(Sequence::create(DelayTime::create(0.1), Animate::create(shared)));
    c->runAction(RepeatForever::create(Animate::create(shared)));
    // The three actions share frames but not time. At 0.15 the delayed one is only 0.05 s in and
    // shows f1; at 0.35 it is 0.25 s in and shows f3, while the repeating one is 0.05 s into its
    // second cycle.
    advanceTo(0.15);
    EXPECT_EQ(a->getTexture(), f2);
    EXPECT_EQ(b->getTexture(), f1);
    EXPECT_EQ(c->getTexture(), f2);
    advanceTo(0.35);
    EXPECT_EQ(a->getTexture(), f3);
    EXPECT_EQ(b->getTexture(), f3);
    EXPECT_EQ(c->getTexture(), f1);  // second cycle
}

TEST_F(Animates, OfTwoAnimationsOnOneSpriteTheLaterStartedEndsLastAndItsFrameStays) {
    Sprite* s = makeSprite();
    Animation* forward = threeFrames();
    s->runAction(Animate::create(forward));
    // The reversed run starts at 0.1 and ends at 0.4, after the forward one has ended at 0.3. Its
    // last frame is f1, so that is what stays.
    s->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([s, forward] {
                                      s->runAction(Animate::create(forward->reversed()));
                                  })));
    advanceTo(0.39);
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
    advanceTo(0.4);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s->getTexture(), f1);
    advanceTo(1.0);
    EXPECT_EQ(s->getTexture(), f1);
}

TEST_F(Animates, OneFrameForeverIsAnImageSwap) {
    Sprite* s = makeSprite();
    s->runAction(RepeatForever::create(Animate::create(Animation::create({"f2.png"}, 0.2))));
    step();
    EXPECT_EQ(s->getTexture(), f2);
    advanceTo(2.0);
    EXPECT_EQ(s->getTexture(), f2);
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
}

TEST_F(Animates, RestoreOriginalFrameWhenAskedFor) {
    Sprite* s = makeSprite();
    Animation* anim = threeFrames();
    // The flag belongs to the animation and is set before the action runs. At 0.3 the sprite then
    // goes back to base and its 4 by 4 size instead of keeping f3.
    anim->setRestoreOriginalFrame(true);
    s->runAction(Animate::create(anim));
    advanceTo(0.15);
    EXPECT_EQ(s->getTexture(), f2);
    advanceTo(0.3);
    EXPECT_EQ(s->getTexture(), base);
    EXPECT_EQ(s->getContentSize(), Size(4, 4));
}

TEST_F(Animates, ReverseAndCloneKeepTimingAndOnPlainNodesOnlyTimePasses) {
    Sprite* s = makeSprite();
    // This action never runs itself, so no node holds it. The RefPtr keeps it usable for clone()
    // after the step.
    RefPtr<Animate> animate = Animate::create(threeFrames());
    s->runAction(animate->reverse());
    step();
    EXPECT_EQ(s->getTexture(), f3);
    EXPECT_EQ(animate->clone()->getDurationMicros(), ms(300));
    node->runAction(animate->clone());  // at 0.01
    advanceTo(0.31);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s->getTexture(), f1);
}

}  // namespace
