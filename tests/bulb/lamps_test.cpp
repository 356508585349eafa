// Choosing lamps from the list: what each choice shows and writes, taps the
// list fires twice, the praise voice, and a returning child's old favourite.
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "kit/ZelScrollingMenu.h"
#include "tests/bulb/BulbFixture.h"

namespace {

using bulb_test::BulbFixture;

class BulbLamps : public BulbFixture {
protected:
    std::vector<int> shownLamps() {
        std::vector<int> out;
        for (int lamp = 1; lamp <= 5; ++lamp)
            if (at(bulb()->fetchLamp(lamp)) != engine::Vec2(10000, 10000)) out.push_back(lamp);
        return out;
    }
    std::string burstImage() {
        const engine::Texture2D* t = bulb()->fetchLampParticle()->getTexture();
        const std::string path = t != nullptr ? t->getPath() : "";
        return path.substr(path.find_last_of('/') + 1);
    }
    std::vector<std::string> praise() {
        std::vector<std::string> out;
        for (const std::string& f : played())
            if (f == "aahaa.ogg" || f == "its gives a pretty effect.ogg" || f == "hey its so beautiful.ogg" ||
                f == "i love this one.ogg")
                out.push_back(f);
        return out;
    }
};

TEST_F(BulbLamps, EachLampShowsInTheHolderWithItsOwnBurst) {
    struct Case {
        int lamp;
        engine::Vec2 at;
        int z;
        const char* burst;
    };
    const std::vector<Case> cases = {
        {1, {468, 331}, 6, "BULB_1 particle.png"}, {2, {469, 345}, 4, "BULB_2 particle_1.png"},
        {3, {468, 320}, 6, "BULB_3 particle.png"}, {4, {468, 282}, 6, "BULB_4 particle.png"},
        {5, {471, 403}, 6, "BULB_5 particle.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lamp);
        fresh();
        BulbRepairingView* b = startFitted();
        tapLamp(c.lamp);
        EXPECT_EQ(shownLamps(), std::vector<int>{c.lamp});
        EXPECT_EQ(at(b->fetchLamp(c.lamp)), c.at);
        // z 4 lies behind the holder's front (z 5), z 6 in front of it.
        EXPECT_EQ(b->fetchLamp(c.lamp)->getLocalZOrder(), c.z);
        EXPECT_EQ(b->fetchHolderFront()->getLocalZOrder(), 5);
        EXPECT_EQ(burstImage(), c.burst);
        EXPECT_TRUE(b->fetchLampParticle()->isActive());
        EXPECT_EQ(isCompleteStage[3], 1);
        EXPECT_EQ(EnabledParticle, c.lamp);
        // Only lamp 5's shade covers the new bulb.
        EXPECT_EQ(b->fetchNewBulb()->isVisible(), c.lamp != 5);
        EXPECT_EQ(timesPlayed("selection .mp3"), 1);
    }
}

TEST_F(BulbLamps, TapTheListFiresTwiceShowsTheLampOnce) {
    BulbRepairingView* b = startFitted();
    const engine::Vec2 p = centreOf(b->fetchLampItem(3));
    driver->press(p.x, p.y);
    EXPECT_EQ(shownLamps(), std::vector<int>{3});
    // Let the burst fill, so a second restart would show as an empty burst.
    driver->advance(0.3);
    const std::size_t particles = b->fetchLampParticle()->getParticleCount();
    ASSERT_GT(particles, 0u);
    driver->move(p.x, p.y + 2);
    // The finger went back to its began x: the list fires the item again at lift-off.
    ZelScrollingMenu* menu = b->fetchLampList()->fetchMenu();
    ASSERT_EQ(menu->fetchLastMovedX(), menu->fetchBeganX());
    driver->release(p.x, p.y + 2);
    EXPECT_EQ(b->fetchLampParticle()->getParticleCount(), particles);
    EXPECT_EQ(shownLamps(), std::vector<int>{3});
    EXPECT_EQ(timesPlayed("selection .mp3"), 1);
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
    EXPECT_EQ(EnabledParticle, 3);

    // Later double-firing taps on other lamps each choose once too.
    doubleFiringTap(1);
    doubleFiringTap(4);
    EXPECT_EQ(shownLamps(), std::vector<int>{4});
    EXPECT_EQ(timesPlayed("selection .mp3"), 3);
}

TEST_F(BulbLamps, ChoosingTheShownLampChangesNothing) {
    BulbRepairingView* b = startFitted();
    tapLamp(3);
    driver->advance(0.3);
    const std::size_t particles = b->fetchLampParticle()->getParticleCount();
    ASSERT_GT(particles, 0u);
    const std::vector<std::string> before = played();
    tapLamp(3);
    EXPECT_EQ(played(), before);
    EXPECT_EQ(shownLamps(), std::vector<int>{3});
    EXPECT_EQ(at(b->fetchLamp(3)), engine::Vec2(468, 320));
    // Not restarted: the burst kept its particles.
    EXPECT_GE(b->fetchLampParticle()->getParticleCount(), particles);
}

TEST_F(BulbLamps, LampFiveThenLampTwoShowsTheBulbAgainBehindTheHoldersFront) {
    BulbRepairingView* b = startFitted();
    tapLamp(5);
    EXPECT_FALSE(b->fetchNewBulb()->isVisible());
    tapLamp(2);
    EXPECT_EQ(shownLamps(), std::vector<int>{2});
    EXPECT_EQ(EnabledParticle, 2);
    // The bulb does not stay hidden once lamp 5 is gone.
    EXPECT_TRUE(b->fetchNewBulb()->isVisible());
    EXPECT_LT(b->fetchLamp(2)->getLocalZOrder(), b->fetchHolderFront()->getLocalZOrder());
    EXPECT_EQ(burstImage(), "BULB_2 particle_1.png");
    EXPECT_EQ(timesPlayed("selection .mp3"), 2);
    // The completion click came with the first choice only.
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
}

TEST_F(BulbLamps, PraiseEveryFiveSecondsFromTheFirstChoiceNeverTwiceRunning) {
    BulbRepairingView* b = startFitted();
    tapLamp(1);
    const double chosen = driver->seconds() - 0.2;  // tapLamp lets the list settle
    // Draws reduce as % 4 + 1: 1 gives voice 2, then 2 again is drawn anew.
    driver->random().script({1, 1, 1, 2, 3});
    // A later choice does not restart the timer.
    driver->advanceTo(chosen + 3);
    tapLamp(2);
    driver->advanceTo(chosen + 4.99);
    EXPECT_TRUE(praise().empty());
    driver->advanceTo(chosen + 5.0);
    EXPECT_EQ(praise(), std::vector<std::string>{"its gives a pretty effect.ogg"});
    driver->advanceTo(chosen + 10.0);
    driver->advanceTo(chosen + 15.0);
    EXPECT_EQ(praise(), (std::vector<std::string>{"its gives a pretty effect.ogg", "hey its so beautiful.ogg",
                                                  "i love this one.ogg"}));
    EXPECT_TRUE(b->fetchAppreciationStarted());
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
}

TEST_F(BulbLamps, ReturningChildsFirstTapOnTheOldFavouriteShowsIt) {
    // An earlier visit chose lamp 2; the selection has since cleared the flags.
    EnabledParticle = 2;
    BulbRepairingView* b = startFitted();
    EXPECT_EQ(b->fetchShownLamp(), 0);
    tapLamp(2);
    EXPECT_EQ(shownLamps(), std::vector<int>{2});
    EXPECT_EQ(isCompleteStage[3], 1);
    EXPECT_EQ(EnabledParticle, 2);
    EXPECT_EQ(timesPlayed("selection .mp3"), 1);
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
    // From then on it is the shown lamp.
    tapLamp(2);
    EXPECT_EQ(timesPlayed("selection .mp3"), 1);
    tapLamp(4);
    EXPECT_EQ(EnabledParticle, 4);
}

TEST_F(BulbLamps, ItemsOfNoLampOnlyStartThePraise) {
    BulbRepairingView* b = startFitted();
    engine::RefPtr<ZelButtonImage> stray(ZelButtonImage::imageAdd("Thumb_BULB_1.png", "Thumb_BULB_1.png"));
    for (int tag : {999, 1005, -1}) {
        stray->setTag(tag);
        b->ActionSelectedLamp(stray.get());
    }
    b->ActionSelectedLamp(nullptr);
    EXPECT_TRUE(shownLamps().empty());
    EXPECT_EQ(isCompleteStage[3], 0);
    EXPECT_EQ(EnabledParticle, 0);
    EXPECT_EQ(timesPlayed("selection .mp3"), 0);
    EXPECT_TRUE(b->fetchAppreciationStarted());
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
    EXPECT_TRUE(b->isScheduled(&BulbRepairingView::RandomAppreciation));
}

}  // namespace
