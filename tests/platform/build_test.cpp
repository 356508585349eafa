// The activity as it is built, its opening prompts and how the driller
// silences them, and its ways out with the banner.
#include <algorithm>

#include "engine/menu/MenuItemSprite.h"
#include "kit/ZelButtonImage.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using platform_test::PlatformFixture;

// Checks the activity through what can be read from outside: the node tree right after the build,
// and the times and order of sounds, host calls and scene changes the fixture records as its
// driver moves the clock. Tests call startPlatform() before they touch platform; those that loop
// over cases call fresh() first, so that the clock and records of one case do not reach the next.
// Timed behaviour is pinned from both sides, with one look just before the expected moment and one
// at or just after it.
class Build : public PlatformFixture {};

TEST_F(Build, LaysOutEveryNodeInItsOrder) {
    // A nonzero value put in before the build makes the zero afterwards proof that the build
    // resets it.
    I5_Height = 44;
    startPlatform();
    EXPECT_EQ(I5_Height, 0);

    const PlatformRepairingView& p = *platform;
    // Visibility, opacity and scale are checked apart because a node can be unseen in three ways
    // here: the tile choices have their flag off, the slots and the drop probe are flagged visible
    // at opacity 0, and the cement layer is visible and opaque at scale 0.
    struct Row {
        const char* what;
        const engine::Sprite* node;
        const char* image;
        engine::Vec2 at;
        int z;
        bool visible;
        int opacity;
        float scale;
    };
    // A place far outside the layout where visible nodes wait until they are needed, so their flag
    // stays on while nothing of them shows.
    const engine::Vec2 parked{10000, 10000};
    // The order of the rows is itself tested, so a new node belongs at the place where the build
    // adds it. Each box has z 51 against 50 for the choices, which draws it over them whatever the
    // order of adding.
    const Row rows[] = {
        {"background", p.background, "platform_I-pad_Background.png", {512, 384}, 0, true, 255, 1},
        {"overlay", p.platformOverlay, "platform_bg_1.png", {526, 458}, 0, true, 255, 1},
        {"broken 1", p.brokenTile[0], "platform_tile_01.png", {343, 549}, 0, true, 255, 1},
        {"broken 2", p.brokenTile[1], "platform_tile_01.png", {717, 549}, 0, true, 255, 1},
        {"broken 3", p.brokenTile[2], "platform_tile_01.png", {342, 326}, 0, true, 255, 1},
        {"broken 4", p.brokenTile[3], "platform_tile_01.png", {717, 327}, 0, true, 255, 1},
        {"cement layer", p.cementLayer, "cement in plateform.png", {865, 228}, 0, true, 255, 0},
        {"tool panel", p.toolPanel, "platform_Panel.png", {646, 112}, 0, true, 255, 1},
        {"driller", p.driller, "Driller.png", {425, 123}, 0, true, 255, 1},
        {"trowel", p.trowel, "Lela.png", {642, 129}, 0, true, 255, 1},
        {"tiles button", p.tilesButton, "Red_tils.png", {859, 123}, 0, true, 255, 1},
        {"held driller", p.movingDriller, "Move_Driller_1.png", {425, 123}, 0, false, 255, 1},
        {"held trowel", p.movingTrowel, "Move_Lela.png", {642, 129}, 0, false, 255, 1},
        {"cement lump", p.trowelCement, "Sement.png", parked, 0, true, 255, 1},
        {"drop probe", p.dropProbe, "dummyimages.png", parked, 0, true, 0, 1},
        {"choice 1", p.tileChoice[0], "tiles_1.png", {103, 660}, 50, false, 255, 0.7f},
        {"box 1", p.tileBox[0], "Box.png", {58, 641}, 51, false, 255, 0.7f},
        {"choice 2", p.tileChoice[1], "tiles_2.png", {103, 543}, 50, false, 255, 0.7f},
        {"box 2", p.tileBox[1], "Box.png", {58, 523}, 51, false, 255, 0.7f},
        {"choice 3", p.tileChoice[2], "tiles_3.png", {103, 419}, 50, false, 255, 0.7f},
        {"box 3", p.tileBox[2], "Box.png", {58, 400}, 51, false, 255, 0.7f},
        {"choice 4", p.tileChoice[3], "tiles_4.png", {103, 297}, 50, false, 255, 0.7f},
        {"box 4", p.tileBox[3], "Box.png", {58, 277}, 51, false, 255, 0.7f},
        {"choice 5", p.tileChoice[4], "tiles_5.png", {103, 176}, 50, false, 255, 0.7f},
        {"box 5", p.tileBox[4], "Box.png", {58, 159}, 51, false, 255, 0.7f},
        {"slot 1", p.tileSlot[0], "tile_1.png", {293, 575}, 0, true, 0, 1},
        {"slot 2", p.tileSlot[1], "tile_1.png", {525, 575}, 0, true, 0, 1},
        {"slot 3", p.tileSlot[2], "tile_1.png", {757, 575}, 0, true, 0, 1},
        {"slot 4", p.tileSlot[3], "tile_1.png", {293, 343}, 0, true, 0, 1},
        {"slot 5", p.tileSlot[4], "tile_1.png", {525, 343}, 0, true, 0, 1},
        {"slot 6", p.tileSlot[5], "tile_1.png", {757, 343}, 0, true, 0, 1},
    };
    const auto& children = platform->getChildren();
    // Gives a node's place in the child list; a node that is not there would give the list's size,
    // which is why the parent is checked as well.
    auto indexOf = [&](const engine::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    // Starts below the first valid index, so a background at index 0 still counts as later.
    long previous = -1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Stops the test here on a missing node, since every check after it reads through the
        // pointer.
        ASSERT_NE(r.node, nullptr);
        EXPECT_EQ(r.node->getParent(), platform);
        EXPECT_EQ(imageOf(r.node), r.image);
        EXPECT_EQ(r.node->getPosition(), r.at);
        EXPECT_EQ(r.node->getLocalZOrder(), r.z);
        EXPECT_EQ(r.node->isVisible(), r.visible);
        EXPECT_EQ(r.node->getOpacity(), r.opacity);
        EXPECT_FLOAT_EQ(r.node->getScaleX(), r.scale);
        EXPECT_FLOAT_EQ(r.node->getScaleY(), r.scale);
        // Added in the layout's order (equal z draws in that order).
        EXPECT_GT(indexOf(r.node), previous);
        // Only the relative order counts: rows found at 0, 1 and 4 pass, with other children in
        // between, while 0, 4 and 1 fail at the third.
        previous = indexOf(r.node);
    }
    // The cement grows from its bottom right corner.
    EXPECT_EQ(platform->cementLayer->getAnchorPoint(), engine::Vec2(1, 0));

    struct Burst {
        const char* what;
        const engine::ParticleSystem* system;
        engine::Vec2 at;
    };
    // The bursts are built in advance and stay inactive; the completion burst already has its
    // final place in the middle, while the other two are parked until something is hit or laid.
    for (const Burst& b : {Burst{"drill", p.drillParticle, parked}, Burst{"tile", p.tileParticle, parked},
                           Burst{"completion", p.completionParticle, {512, 384}}}) {
        SCOPED_TRACE(b.what);
        EXPECT_EQ(b.system->getPosition(), b.at);
        EXPECT_EQ(b.system->getLocalZOrder(), 10);
        EXPECT_FALSE(b.system->isActive());
    }

    // The menu button at the right edge, the settings column below it.
    EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), engine::Vec2(974, 650));
    EXPECT_EQ(platform->fetchSettingMenus().front()->getPosition(), engine::Vec2(925, 210));
    EXPECT_EQ(platform->fetchSettingMenus().front()->getLocalZOrder(), 200);

    // Nothing of the family's state is touched by the build.
    EXPECT_EQ(isCompleteStage[7], 0);
    EXPECT_EQ(PlatformSequence, (std::array<int, 6>{}));
}

// The opening prompts: voice 6 at once, 7 at 1.5 s, 3 at 4.5 s, and no more.
TEST_F(Build, OpeningPromptsPlayAtTheirTimes) {
    startPlatform();
    // Comparing the whole list of times also proves that the prompt played once, not just that it
    // played at 0.
    EXPECT_EQ(playTimes("lets cook something now.ogg"), std::vector<std::string>{at(0)});
    driver->advanceTo(1.49);
    EXPECT_TRUE(playTimes("oh the platform is broken.mp3").empty());
    driver->advanceTo(1.5);
    EXPECT_EQ(playTimes("oh the platform is broken.mp3"), std::vector<std::string>{at(1.5)});
    driver->advanceTo(4.49);
    EXPECT_TRUE(playTimes("get a driller.mp3").empty());
    driver->advanceTo(4.5);
    EXPECT_EQ(playTimes("get a driller.mp3"), std::vector<std::string>{at(4.5)});
    driver->advanceTo(12);
    // Counts every sound so far, not only voices, so a stray effect in the 12 seconds would fail
    // here too.
    EXPECT_EQ(played().size(), 3u);
    EXPECT_EQ(platform->voiceStep, 3);
}

// Taking the driller up cancels whatever is left of the opening prompts.
TEST_F(Build, TakingTheDrillerSilencesThePromptsToCome) {
    struct Case {
        double pickUp;
        std::vector<std::string> voices;
    };
    const std::string v6 = "lets cook something now.ogg", v7 = "oh the platform is broken.mp3", v3 = "get a driller.mp3";
    // A prompt due at the very moment of the grab is still heard: at 1.5 the clock reaches 1.5
    // first and voice 7 plays, then the press cancels only voice 3. At 1.49 voice 7 is lost as
    // well.
    const Case cases[] = {
        {0.0, {v6}}, {1.49, {v6}}, {1.5, {v6, v7}}, {4.49, {v6, v7}}, {4.5, {v6, v7, v3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickUp);
        fresh();
        startPlatform();
        driver->advanceTo(c.pickUp);
        pressOn(platform->driller);
        // Without a real grab the prompts would run on, and the list of voices would fail for the
        // wrong reason.
        ASSERT_EQ(platform->drillerState, 1);
        driver->advance(0.1);
        driver->release(0, 0);
        // Well past 4.5, the time of the last prompt, so one that was not cancelled would have
        // been heard by now.
        driver->advanceTo(8);
        std::vector<std::string> voices;
        // Taking the driller up plays a button sound too, so just the three opening voices are
        // kept, in the order they were played.
        for (const std::string& f : played())
            if (f == v6 || f == v7 || f == v3) voices.push_back(f);
        EXPECT_EQ(voices, c.voices);
    }
}

// The menu button and the settings items that leave: the banner comes back
// just before the full-screen advertisement, on the ways to the family
// selection only.
TEST_F(Build, LeavingForTheSelectionShowsTheBannerBeforeTheAdvertisement) {
    startPlatform();
    tapNode(platform->fetchMenuButton());
    // Both searches below run on this one copy, so the iterators stay comparable and valid.
    const std::vector<std::string> calls = hostCalls();
    const auto banner = std::find(calls.begin(), calls.end(), "AppActivity.adshow");
    ASSERT_NE(banner, calls.end());
    // Makes sure there is a call after the banner before the next line reads it.
    ASSERT_NE(banner + 1, calls.end());
    EXPECT_EQ(*(banner + 1), "ZelActivity.showInterstitialAd");
    EXPECT_EQ(timesCalled("AppActivity.adshow"), 1);
    EXPECT_FALSE(platform->isTouchEnabled());
    // The scene change is logged with the first step after the tap, hence the 0.010 in the
    // expected line.
    driver->step();
    EXPECT_EQ(sceneLines().back(), "0.010 scene PlatformRepairingView -> LevelSelectionView via TransitionFade 0.100");
}

TEST_F(Build, SettingsItemsLeaveByTheirOwnWays) {
    struct Case {
        int tag;
        const char* scene;
        bool bannerShown;
    };
    const Case cases[] = {
        {1001, "HelloWorld", false},          // Home
        {1002, "MainRepairingView", false},   // Next
        {1004, "LevelSelectionView", true},   // Menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        fresh();
        startPlatform();
        ZelButtonImage* item = nullptr;
        for (ZelButtonImage* i : platform->fetchSettingItems())
            if (i->getTag() == c.tag) item = i;
        ASSERT_NE(item, nullptr);
        // Building the activity makes host calls of its own, so the count taken here marks where
        // those of the click begin.
        const std::size_t before = hostCalls().size();
        // Calls the handler directly with the item, so the test does not depend on the item being
        // on screen to be tapped.
        platform->ClickSettingButton(item);
        // The way out takes about half a second: the old scene must still run at 0.49 and the new
        // one must be there by 0.52.
        driver->advanceTo(0.49);
        EXPECT_EQ(driver->sceneName(), "PlatformRepairingView");
        driver->advanceTo(0.52);
        EXPECT_EQ(driver->sceneName(), c.scene);
        const std::vector<std::string> calls = hostCalls();
        // Keeps only the calls made since the click: with 4 before it and 7 now, the last 3
        // remain.
        const std::vector<std::string> later(calls.begin() + static_cast<long>(before), calls.end());
        const auto banner = std::find(later.begin(), later.end(), "AppActivity.adshow");
        const auto ad = std::find(later.begin(), later.end(), "ZelActivity.showInterstitialAd");
        EXPECT_EQ(banner != later.end(), c.bannerShown);
        if (c.bannerShown) {
            EXPECT_LT(banner, ad);
        }
    }
}

}  // namespace
