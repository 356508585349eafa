/*
 * Exercises the kit's small helpers for strings, arrays, layers, timers, particles, frame
 * animations, cached images, grid effects and sprite frames, and reads the results back through
 * the helpers and the engine. Ownership matters throughout: a pooled object lives until step()
 * empties the autorelease pool, unless a parent, a container, an action or a RefPtr holds it.
 * Tests therefore use step() both to move a frame on and to let go of temporary objects.
 */
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "kit/ZelArray.h"
#include "kit/ZelCustomActions.h"
#include "kit/ZelFrameAnimation.h"
#include "kit/ZelGridEffects.h"
#include "kit/ZelImage.h"
#include "kit/ZelLayer.h"
#include "kit/ZelParticle.h"
#include "kit/ZelString.h"
#include "kit/ZelTimer.h"
#include "tests/kit_widgets/WidgetFixture.h"

namespace {

using widget_test::WidgetFixture;

struct Helpers : WidgetFixture {
    // True while the autorelease pool still owes the object a release, which means that the caller
    // owns no reference of its own.
    bool pooled(const engine::Ref* r) { return driver->engine().autoreleasePool().contains(r); }
};

TEST_F(Helpers, StringWithFormatKeepsTheFormatAsItStands) {
    ZelString* s = ZelString::stringWithFormat("%d apples, %s", 3, "two");
    ASSERT_NE(s, nullptr);
    // The arguments 3 and "two" are not put into the text; the placeholders stay in it.
    EXPECT_STREQ(s->fetchstring(), "%d apples, %s");
    EXPECT_TRUE(pooled(s));
    s->applystring("pears");
    EXPECT_STREQ(s->fetchstring(), "pears");
}

TEST_F(Helpers, StringIsOwnedByTheCaller) {
    engine::RefPtr<ZelString> s = ZelString::string("milk");
    ASSERT_TRUE(s);
    // A count of one with no pool entry means that the RefPtr holds the sole reference, unlike the
    // pooled result of stringWithFormat().
    EXPECT_EQ(s->referenceCount(), 1u);
    EXPECT_FALSE(pooled(s.get()));
    EXPECT_EQ(s->getString(), "milk");
}

TEST_F(Helpers, ArraysHoldObjectsUpToTheClosingNull) {
    engine::RefPtr<ZelString> a = ZelString::string("a");
    engine::RefPtr<ZelString> b = ZelString::string("b");
    ZelArray* two = ZelArray::setObjects(a.get(), b.get(), nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(pooled(two));
    EXPECT_EQ(two->fetchObjectCount(), 2);
    EXPECT_EQ(two->fetchObject(1), b.get());
    // An index at or past the count, or below zero, gives null instead of reading outside the
    // array.
    EXPECT_EQ(two->fetchObject(2), nullptr);
    EXPECT_EQ(two->fetchObject(-1), nullptr);
    // One reference is the test's and the other the array's.
    EXPECT_EQ(a->referenceCount(), 2u);

    // A null in first place yields no array at all, not an empty one, so callers have to check the
    // result.
    EXPECT_EQ(ZelArray::setObjects(nullptr, a.get(), nullptr), nullptr);
    // The first null closes the list: b stands behind it and is not taken, which leaves a count of
    // 1. The array can still grow through setObject().
    ZelArray* cut = ZelArray::setObjects(a.get(), nullptr, b.get(), nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->fetchObjectCount(), 1);
    cut->setObject(b.get());
    EXPECT_EQ(cut->fetchObjectCount(), 2);
    EXPECT_EQ(cut->fetchObject(1), b.get());

    step();  // the arrays go with the pool, and let go of what they held
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_EQ(b->referenceCount(), 1u);
}

TEST_F(Helpers, LayersAreAddedAndColourLayersFill) {
    ZelLayer* plain = ZelLayer::layerAdd(layer);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getParent(), layer);
    EXPECT_EQ(plain->getLocalZOrder(), 0);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Colour parts are cut to one byte: 256 + 7 becomes 7 and -1 becomes 255. With no size given,
    // the layer takes the window's size.
    ZelLayer* red = ZelLayer::layerAdd(layer, 255, 256 + 7, -1, 128);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getColor(), engine::Color3B(255, 7, 255));
    EXPECT_EQ(red->getOpacity(), 128);
    EXPECT_EQ(red->getContentSize(), win);

    ZelLayer* box = ZelLayer::layerAdd(layer, 0, 0, 255, 255, 100, 50);
    EXPECT_EQ(box->getContentSize(), engine::Size(100, 50));
    box->applyPosition(10, 20);
    red->applyHidden(true);
    EXPECT_TRUE(red->checkHidden());
    EXPECT_FALSE(box->checkTouchEnabled());
    // The layer's position is taken off the point: (15, 30) - (10, 20) = (5, 10).
    EXPECT_EQ(box->ZelconvertToNodeSpace(engine::Vec2(15, 30)), engine::Vec2(5, 10));
    EXPECT_EQ(box->fetchPosition(), engine::Vec2(10, 20));
    box->applyContentSize(30, 40);
    EXPECT_EQ(box->getContentSize(), engine::Size(30, 40));

    const std::string shot = driver->writableFolder() + "layers.png";
    ASSERT_TRUE(driver->screenshot(shot));
    engine::Image img;
    ASSERT_TRUE(img.initWithImageFile(shot));
    // Reads a pixel by a y that counts upwards, while the image's rows run from the top: for yUp
    // 40 in an image of height h the row is h - 1 - 40. A pixel takes four bytes, of which the
    // first three are compared.
    auto at = [&](int x, int yUp) {
        const std::size_t i = (static_cast<std::size_t>(img.getHeight() - 1 - yUp) * img.getWidth() + x) * 4;
        return engine::Color3B(img.getData()[i], img.getData()[i + 1], img.getData()[i + 2]);
    };
    // After the resize the box covers x 10 to 40 and y 20 to 60, so (20, 40) lies inside and (200,
    // 200) well outside.
    EXPECT_EQ(at(20, 40), engine::Color3B(0, 0, 255));  // inside the blue box
    EXPECT_NE(at(200, 200), engine::Color3B(0, 0, 255));
}

// A node that counts its callbacks. tick() and once() are handed to the timer helpers as member
// pointers, while update() is the per-frame hook and also keeps the last time step it was given.
class Ticker : public engine::Node {
public:
    static Ticker* create() { return engine::createAutoreleased<Ticker>(); }
    void tick(float) { ++ticks; }
    void once(float) { ++onces; }
    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
    int ticks = 0, onces = 0, updates = 0;
    float lastDt = 0;
};

TEST_F(Helpers, TimersRunOnTheNode) {
    Ticker* t = Ticker::create();
    layer->addChild(t);
    ZelTimer::ZelSchedule(t, &Ticker::tick, 0.1f, 2, 0.05f);  // three runs: 0.05, 0.15, 0.25
    // Runs beside the repeating timer on the same node; the two must not disturb each other's
    // counts.
    ZelTimer::ZelScheduleOnce(t, &Ticker::once, 0.2f);
    advance(0.5);
    EXPECT_EQ(t->ticks, 3);
    EXPECT_EQ(t->onces, 1);

    // The first schedule has used up its runs, so the same method can be scheduled anew. Without a
    // repeat count it goes on: runs at 0.1, 0.2 and 0.3 s bring the count from 3 to 6.
    ZelTimer::ZelSchedule(t, &Ticker::tick, 0.1f);
    advance(0.35);
    EXPECT_EQ(t->ticks, 6);
    ZelTimer::ZelPauseSchedulerAndActions(t);
    advance(0.3);
    EXPECT_EQ(t->ticks, 6);
    // The node is resumed before the timer is removed, so the count staying at 6 is due to the
    // removal and not to the pause.
    ZelTimer::ZelResumeSchedulerAndActions(t);
    ZelTimer::ZelUnschedule(t, &Ticker::tick);
    advance(0.3);
    EXPECT_EQ(t->ticks, 6);

    // Without an interval the method runs on every frame, so three steps take the count from 6 to
    // 9.
    ZelTimer::ZelSchedule(t, &Ticker::tick);
    ZelTimer::ZelScheduleUpdate(t);
    step(3);
    EXPECT_EQ(t->ticks, 9);
    EXPECT_EQ(t->updates, 3);
    ZelTimer::ZelUnscheduleAllSelectors(t);
    ZelTimer::ZelUnscheduleUpdate(t);
    step(3);
    EXPECT_EQ(t->ticks, 9);
    EXPECT_EQ(t->updates, 3);
    // Calls update() directly with the given time step, with no frame and although the update is
    // no longer scheduled.
    ZelTimer::ZelUpdate(t, 0.25f);
    EXPECT_EQ(t->updates, 4);
    EXPECT_FLOAT_EQ(t->lastDt, 0.25f);
}

TEST_F(Helpers, ParticleAddPlacesTheSystem) {
    // Neither plist named here is written by the test: a particle system must still be made and
    // placed, and must survive the change to another file.
    ZelParticle* p = ZelParticle::particleAdd(layer, "missing.plist", 30, 40);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getParent(), layer);
    EXPECT_EQ(p->fetchPosition(), engine::Vec2(30, 40));
    p->particleChange("other.plist");
    p->applyHidden(true);
    EXPECT_TRUE(p->fetchHidden());
    p->applyScale(2);
    EXPECT_FLOAT_EQ(p->fetchScale(), 2);
}

// The scenes' task and stage particles: silent where they were put until a
// restart moves them and starts them; a stage's completion also sounds.
TEST_F(Helpers, StoppedParticleStaysSilentUntilRestartedWhereAsked) {
    driver->writeAsset("burst.plist",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       "<key>maxParticles</key><real>20</real>\n"
                       "<key>duration</key><real>-1</real>\n"
                       "<key>particleLifespan</key><real>1</real>\n"
                       "</dict>\n</plist>\n");
    ZelParticle* p = ZelParticle::particleAddStopped(layer, "burst.plist", {10000, 10000}, 50000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getParent(), layer);
    EXPECT_EQ(p->getLocalZOrder(), 50000);
    EXPECT_EQ(p->fetchPosition(), engine::Vec2(10000, 10000));
    // Half a second with no particles shows that the system is stopped from the start, not merely
    // out of sight at its far position.
    advance(0.5);
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);

    ZelParticle::particleRestart(p, {246, 292});
    EXPECT_EQ(p->fetchPosition(), engine::Vec2(246, 292));
    advance(0.2);
    EXPECT_TRUE(p->isActive());
    EXPECT_GT(p->getParticleCount(), 0u);
    // A restart alone is silent; the sound belongs to particleComplete().
    EXPECT_TRUE(audio().playedFiles().empty());

    // The system is stopped first, so that being active afterwards proves that particleComplete()
    // started it again. That call also picks the position itself.
    p->stopSystem();
    ZelParticle::particleComplete(p);
    EXPECT_EQ(audio().playedFiles(), std::vector<std::string>{"Sound Particle.ogg"});
    EXPECT_EQ(p->fetchPosition(), engine::Vec2(512, 384));
    EXPECT_TRUE(p->isActive());
}

TEST_F(Helpers, FrameAnimationPlaysTheNamedFilesOnce) {
    // The three widths differ, so the sprite's content size tells which frame is showing.
    png("f1.png", 10, 10);
    png("f2.png", 20, 10);
    png("f3.png", 30, 10);
    ZelArray* names = ZelArray::setObjects(ZelString::stringWithFormat("f1.png"), ZelString::stringWithFormat("f2.png"),
                                           engine::Node::create(), ZelString::stringWithFormat("f3.png"), nullptr);
    engine::Animate* play = ZelFrameAnimation::applyFrame(0.1f, names);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getDurationMicros(), 300'000);  // the node among the names is skipped
    ZelImage* sprite = ZelImage::imageAdd(layer, "f1.png", 100, 100);
    sprite->runAction(play);
    // 0.15 s falls into the second frame, which shows from 0.1 to 0.2 s.
    advance(0.15);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(20, 10));
    // The animation ends after 0.3 s and leaves the last frame on the sprite; it does not go back
    // to the first.
    advance(1);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 10));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(Helpers, MemoryManagementEmptiesTheTextureCache) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    png("keep.png", 4, 4);
    png("drop.png", 4, 4);
    png("one.png", 4, 4);
    // The sprite on the layer keeps this texture in use; the other two are loaded into the cache
    // without a sprite.
    ZelImage::imageAdd(layer, "keep.png");
    cache->addImage("drop.png");
    cache->addImage("one.png");
    step();
    ZelMemoryManagement::releaseImageCatchForName("one.png");
    EXPECT_EQ(cache->getTextureForKey("one.png"), nullptr);
    ZelMemoryManagement::releaseUnusedImageCatch();
    EXPECT_EQ(cache->getTextureForKey("drop.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("keep.png"), nullptr);
    // The result is not looked at; the call only has to return.
    ZelMemoryManagement::fetchImageCatchMemory();
    // Unlike the release of unused images, this also drops the texture that the sprite on the
    // layer still uses.
    ZelMemoryManagement::releaseAllImageCatch();
    EXPECT_EQ(cache->textureCount(), 0u);
}

TEST_F(Helpers, GridEffectsCarryTheirParametersAndTakeTheirTime) {
    engine::Shaky3D* shaky = ZelShaky3D::applyShaky3D(0.5, 4, 3, 6, true);
    EXPECT_EQ(shaky->getCols(), 4);
    EXPECT_EQ(shaky->getRows(), 3);
    EXPECT_EQ(shaky->getRange(), 6);
    EXPECT_TRUE(shaky->isShakeZ());
    engine::Ripple3D* ripple = ZelRipple3D::applyRipple3D(1, 8, 6, 100, 200, 50, 2, 10);
    EXPECT_EQ(ripple->getCenter(), engine::Vec2(100, 200));
    EXPECT_FLOAT_EQ(ripple->getRadius(), 50);
    EXPECT_EQ(ripple->getWaves(), 2u);
    // The two flags differ, so swapping horizontal and vertical would be noticed.
    engine::Waves* waves = ZelWaves::applyWaves(1, 2, 2, 3, 4.5f, true, false);
    EXPECT_TRUE(waves->isHorizontal());
    EXPECT_FALSE(waves->isVertical());
    EXPECT_EQ(ZelTwirl::applyTwirl(1, 2, 2, 5, 6, 3, 1)->getTwirls(), 3u);
    EXPECT_EQ(ZelLens3D::applyLens3D(1, 2, 2, 5, 6, 7)->getCenter(), engine::Vec2(5, 6));
    EXPECT_EQ(ZelShuffleTiles::applyShuffleTiles(1, 2, 2, 99)->getSeed(), 99u);
    EXPECT_EQ(ZelSplitRows::applySplitRows(1, 9)->getRows(), 9);
    EXPECT_EQ(ZelSplitCols::applySplitCols(1, 5)->getCols(), 5);
    EXPECT_EQ(ZelJumpTiles3D::applyJumpTiles3D(1, 2, 2, 4, 1)->getJumps(), 4u);
    EXPECT_TRUE(ZelShatteredTiles3D::applyShatteredTiles3D(1, 2, 2, 1, true)->isShatterZ());

    // These effects are checked for their length alone: 0.1 s has to come out as exactly 100'000
    // microseconds.
    const engine::FiniteTimeAction* timed[] = {
        ZelShakyTiles3D::applyShakyTiles3D(0.1, 2, 2, 1, false), ZelWaves3D::applyWaves3D(0.1, 2, 2, 1, 1),
        ZelLiquid::applyLiquid(0.1, 2, 2, 1, 1),        ZelWavesTiles3D::applyWavesTiles3D(0.1, 2, 2, 1, 1),
        ZelFadeOutTRTiles::applyFadeOutTRTiles(0.1, 2, 2), ZelFadeOutBLTiles::applyFadeOutBLTiles(0.1, 2, 2),
        ZelFadeOutUpTiles::applyFadeOutUpTiles(0.1, 2, 2), ZelFadeOutDownTiles::applyFadeOutDownTiles(0.1, 2, 2),
        ZelTurnOffTiles::applyTurnOffTiles(0.1, 2, 2),  ZelFlipX3D::applyFlipX3D(0.1),
        ZelFlipY3D::applyFlipY3D(0.1),
    };
    for (const auto* a : timed) EXPECT_EQ(a->getDurationMicros(), 100'000);

    // In a sequence the next step comes at the effect's end, the node unchanged.
    ZelImage* sprite = ZelImage::imageAdd(layer, "x.png", 50, 60);
    // No frame has run since shaky was made, so the pool has not released it yet; from here on the
    // sequence holds it.
    sprite->runAction(engine::Sequence::create(shaky, CCTagChange::create(3)));
    // 0.45 s and 0.55 s lie on either side of the effect's 0.5 s.
    advance(0.45);
    EXPECT_NE(sprite->getTag(), 3);
    advance(0.1);
    EXPECT_EQ(sprite->getTag(), 3);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(50, 60));
}

TEST_F(Helpers, SpriteFramesByName) {
    png("sheet.png", 64, 32);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // "right.png" is only a name in the cache, standing for the right half of the sheet's upper
    // part; no such file is written.
    frames->addSpriteFrame(engine::SpriteFrame::create("sheet.png", engine::Rect(32, 0, 32, 16)), "right.png");
    // A null frame is not stored, so the name stays unknown.
    frames->addSpriteFrame(nullptr, "nothing.png");
    EXPECT_FALSE(frames->hasSpriteFrame("nothing.png"));

    ZelImage* right = ZelImage::imageAddWithSpriteFrameName("right.png");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getTextureRect(), engine::Rect(32, 0, 32, 16));
    EXPECT_EQ(right->getContentSize(), engine::Size(32, 16));
    // An unknown name gives null, not an empty sprite, and the caller has to check for it.
    EXPECT_EQ(ZelImage::imageAddWithSpriteFrameName("left.png"), nullptr);

    // This reference counts as a use and protects the frame from the clean-up below.
    engine::RefPtr<engine::SpriteFrame> held = frames->getSpriteFrameByName("right.png");
    frames->addSpriteFrame(engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, 32, 16)), "left.png");
    // Empties the pool, after which nothing but the cache holds the "left.png" frame. Without this
    // step the frame would still count as used.
    step();
    frames->removeUnusedSpriteFrames();
    EXPECT_TRUE(frames->hasSpriteFrame("right.png"));
    EXPECT_FALSE(frames->hasSpriteFrame("left.png"));
    // Removal by name does not ask about use: the frame goes from the cache although the test
    // still holds it.
    frames->removeSpriteFrameByName("right.png");
    EXPECT_EQ(frames->getSpriteFrameByName("right.png"), nullptr);
}

}  // namespace
