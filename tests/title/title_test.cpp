// The title screen, from launch.
#include <cstdlib>

#include "app/HelloWorld.h"
#include "engine/audio/AudioEngine.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Image.h"
#include "engine/sprite/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "kit/ZelButtonImage.h"
#include "tests/title/GameFixture.h"

namespace {

using title_test::GameFixture;

// Adds shortcuts for the title screen to the shared fixture. The tests run on the driver's clock:
// they boot, move time to a chosen point, tap, and then read node state or the recorded sound,
// host and scene calls.
class Title : public GameFixture {
protected:
    // Looks the layer up on each call, so after a scene change it yields the title now showing. A
    // pointer kept from an earlier call still refers to the earlier title.
    HelloWorld* title() { return driver->layer<HelloWorld>(); }
    void tapPlay() { tapNode(title()->fetchPlayImage()); }
    // Identifies the icon a menu item shows by the path of its texture. The normal image must be a
    // Sprite: the cast result is dereferenced unchecked, and a failed dynamic_cast gives null.
    static std::string normalImage(engine::MenuItemSprite* item) {
        return dynamic_cast<engine::Sprite*>(item->getNormalImage())->getTexture()->getPath();
    }
};

TEST_F(Title, FirstFrameSquashesTheSceneAndTouchesFollowIt) {
    bootToTitle();
    // Only the vertical scale changes, and the same ratio is stored under Scale_Ratio.
    EXPECT_EQ(driver->scene()->getScaleY(), 0.85f);
    EXPECT_EQ(driver->scene()->getScaleX(), 1.0f);
    EXPECT_EQ(engine::UserDefault::getInstance()->getFloatForKey("Scale_Ratio"), 0.85f);

    // PLAY is drawn at y 121 of the scene, which the squash shows at y 160.
    driver->advanceTo(1.2);
    // The squash works around mid-height 384, so scene y 121 shows at 384 - 263 * 0.85, about 160.
    // A tap at screen y 121 lands at about scene y 75, below PLAY, which therefore stays armed and
    // silent.
    driver->tap(512, 121);
    EXPECT_EQ(title()->fetchPlayArmed(), 1);
    EXPECT_EQ(timesPlayed("selection .mp3"), 0);
    driver->tap(512, 160);
    EXPECT_EQ(title()->fetchPlayArmed(), 0);
    EXPECT_EQ(timesPlayed("selection .mp3"), 1);
}

// The squash belongs to the first frame, not to construction: scene() returns a node at full
// height, and the step that makes it current also scales it.
TEST_F(Title, NewTitleStartsUnsquashedAndIsSquashedOnItsFirstFrame) {
    bootToTitle();
    engine::Scene* next = HelloWorld::scene();
    EXPECT_EQ(next->getScaleY(), 1.0f);
    engine::Director::getInstance()->replaceScene(next);
    driver->step();
    EXPECT_EQ(driver->scene(), next);
    EXPECT_EQ(next->getScaleY(), 0.85f);
}

TEST_F(Title, WalkInTimeline) {
    bootToTitle();
    driver->advanceTo(1.0);
    tapPlay();
    HelloWorld* t = title();
    engine::Layer* container = t->fetchContainer();
    // Times are seconds after the PLAY press at 1.0, so at(7.0) moves the clock to 8.0. Calls must
    // go in rising order.
    auto at = [&](double s) { driver->advanceTo(1.0 + s); };

    // The container rests for 0.5 s, then climbs 730 units in 3 s at an even speed. At 2.0 it is
    // halfway: 1.5 / 3 * 730 = 365.
    at(0.5);
    EXPECT_EQ(container->getPositionY(), 0.0f);
    at(2.0);
    EXPECT_NEAR(container->getPositionY(), 365.0f, 0.01f);
    at(3.5);
    EXPECT_EQ(container->getPosition(), engine::Vec2(0, 730));

    // Pairs such as 6.99 and 7.0 bracket an event from both sides, so a change that comes early
    // fails as well as one that comes late.
    at(6.99);
    EXPECT_EQ(t->fetchDoor()->getOpacity(), 0);
    at(7.0);
    EXPECT_EQ(t->fetchDoor()->getOpacity(), 255);

    // At 8.0 the first character has reached its end position and shrunk to 0.55, and it is hidden
    // in the same moment as the second is found visible at z-order 10.
    at(7.99);
    EXPECT_TRUE(t->fetchCharacter(1)->isVisible());
    at(8.0);
    EXPECT_FALSE(t->fetchCharacter(1)->isVisible());
    EXPECT_NEAR(t->fetchCharacter(1)->getPositionX(), 670.0f, 0.01f);
    EXPECT_NEAR(t->fetchCharacter(1)->getPositionY(), -60.0f, 0.01f);
    EXPECT_EQ(t->fetchCharacter(1)->getScale(), 0.55f);
    EXPECT_TRUE(t->fetchCharacter(2)->isVisible());
    EXPECT_EQ(t->fetchCharacter(2)->getLocalZOrder(), 10);

    at(9.99);
    EXPECT_TRUE(t->fetchCharacter(2)->isVisible());
    at(10.0);
    EXPECT_FALSE(t->fetchCharacter(2)->isVisible());
    EXPECT_EQ(driver->sceneName(), "HelloWorld");  // the replacement comes with the next frame
    at(10.01);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    // The log carries absolute time: the press at 1.0 plus 10.01 gives 11.010.
    EXPECT_EQ(sceneLines().back(), "11.010 scene HelloWorld -> LevelSelectionView");
    // Checks the third call from the end, so an extra host call around the scene change breaks
    // this line. With fewer than three calls the unsigned index wraps and at() throws.
    EXPECT_EQ(hostCalls().at(hostCalls().size() - 3), "AppActivity.hideMore");
}

TEST_F(Title, SecondPlayPressDuringTheWalkInIsIgnored) {
    bootToTitle();
    driver->advanceTo(1.0);
    tapPlay();
    driver->advanceTo(2.0);
    // A fixed point is used because tapNode would follow the button, which has been moving with
    // the container since 1.5.
    driver->tap(512, 160);  // where PLAY was
    driver->advanceTo(11.01);
    EXPECT_EQ(timesPlayed("selection .mp3"), 1);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
}

// The hop starts at 0.6 and holds input for 1.5 s, so the dispatcher must be off until 2.1.
// Positions of chilli and cap are taken beforehand to prove that the hop puts them back.
TEST_F(Title, LogoHopInTheFirstSecondPlaysTheJingleAndBlocksAllInputFor1_5s) {
    bootToTitle();
    HelloWorld* t = title();
    const engine::Vec2 chilli = t->fetchChilli()->getPosition();
    const engine::Vec2 cap = t->fetchCap()->getPosition();
    driver->advanceTo(0.6);
    tapNode(t->fetchLetter(1));
    EXPECT_EQ(timesPlayed("Pancrumb .mp3"), 1);
    EXPECT_FALSE(dispatcherOn());
    // Letter 1 was tapped, yet letter 3 is squashed too: the letters hop together.
    EXPECT_EQ(t->fetchLetter(3)->getScaleY(), 0.7f);

    driver->advanceTo(1.51);  // the scheduled jingle as well
    EXPECT_EQ(timesPlayed("Pancrumb .mp3"), 2);

    // One hundredth before the block ends, both a tap and the back key must be lost. PLAY stays
    // armed and the host hears nothing.
    driver->advanceTo(2.09);
    tapPlay();
    driver->back();
    EXPECT_EQ(t->fetchPlayArmed(), 1);
    EXPECT_EQ(timesCalled("AppActivity.getInstance"), 0);

    driver->advanceTo(2.1);
    EXPECT_TRUE(dispatcherOn());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(t->fetchLetter(k)->getScaleX(), 1.0f) << k;
        EXPECT_EQ(t->fetchLetter(k)->getScaleY(), 1.0f) << k;
    }
    EXPECT_EQ(t->fetchChilli()->getPosition(), chilli);
    EXPECT_EQ(t->fetchCap()->getPosition(), cap);
    // The same tap that was dropped at 2.09 works as soon as the dispatcher is back.
    tapPlay();
    EXPECT_EQ(t->fetchPlayArmed(), 0);
}

TEST_F(Title, LogoHopAfterPlayHasNoJingle) {
    bootToTitle();
    // By 1.6 the scheduled jingle has already played, so the count of 1 at the end leaves no room
    // for one from the hop.
    driver->advanceTo(1.6);
    tapPlay();
    tapNode(title()->fetchLetter(2));
    EXPECT_EQ(title()->fetchLetter(2)->getScaleY(), 0.7f);
    driver->advance(1.0);
    EXPECT_EQ(timesPlayed("Pancrumb .mp3"), 1);  // only the scheduled one
}

TEST_F(Title, OtherLogoPartsDoNothing) {
    struct Case {
        const char* name;
        engine::Vec2 at;
    };
    // The points are in container coordinates and are converted to world space before the tap,
    // which accounts for the squash. Each case boots anew, because the expected jingle count of 1
    // is per launch.
    for (const Case& c : {Case{"word", {517, 280}}, Case{"chilli", {468, 607}}, Case{"tomato", {445, 417}},
                          Case{"cap", {710, 584}}}) {
        SCOPED_TRACE(c.name);
        fresh();
        bootToTitle();
        driver->advanceTo(1.6);
        const engine::Vec2 p = title()->fetchContainer()->convertToWorldSpace(c.at);
        driver->tap(p.x, p.y);
        EXPECT_TRUE(dispatcherOn());
        EXPECT_EQ(timesPlayed("Pancrumb .mp3"), 1);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(title()->fetchLetter(k)->getScaleY(), 1.0f);
    }
}

TEST_F(Title, PrivacyLinkOpensTheConfiguredAddress) {
    struct Case {
        const char* env;
        std::string opened;
    };
    for (const Case& c : {Case{nullptr, KITCHEN_PRIVACY_URL}, Case{"", KITCHEN_PRIVACY_URL},
                          Case{"https://example.org/kids-privacy", "https://example.org/kids-privacy"}}) {
        SCOPED_TRACE(c.env == nullptr ? "unset" : c.env);
        fresh();
        // The variable has to be settled before the title boots and is cleared again before the
        // check, so that a value set here does not leak into later tests.
        if (c.env == nullptr)
            unsetenv("KITCHEN_PRIVACY_URL");
        else
            setenv("KITCHEN_PRIVACY_URL", c.env, 1);
        bootToTitle();
        tapNode(title()->fetchPrivacyLabel());
        unsetenv("KITCHEN_PRIVACY_URL");
        // Comparing the whole list also proves that one tap makes exactly one request.
        EXPECT_EQ(driver->urls().requests(), std::vector<std::string>{c.opened});
    }
}

TEST_F(Title, PrivacyLinkTakesPrecedenceOverPlay) {
    bootToTitle();
    HelloWorld* t = title();
    // Puts the label right on top of PLAY, so a single tap hits both and the order of the checks
    // decides.
    t->fetchPrivacyLabel()->setPosition(t->fetchPlayImage()->getPosition());
    tapPlay();
    // A walk-in would begin moving the container 0.5 s after the press, so after 1.0 s an unmoved
    // container shows that none was started.
    driver->advance(1.0);
    EXPECT_EQ(driver->urls().requests().size(), 1u);
    EXPECT_EQ(t->fetchPlayArmed(), 1);
    EXPECT_EQ(timesPlayed("selection .mp3"), 0);
    EXPECT_EQ(t->fetchContainer()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(Title, SettingsPanelOpensIntoARowAndEnablesAfterOneSecond) {
    bootToTitle();
    HelloWorld* t = title();
    tapNode(t->fetchSettingsItem());
    EXPECT_EQ(t->fetchPanelOpen(), 1);
    driver->advance(0.99);
    EXPECT_FALSE(t->fetchSoundItem()->isEnabled());
    driver->advance(0.01);
    EXPECT_TRUE(t->fetchSoundItem()->isEnabled());
    EXPECT_TRUE(t->fetchShareItem()->isEnabled());
    const float w = t->fetchSoundItem()->getBoundingBox().size.width;
    // Slots lie w + 15 apart, starting from the settings position at x 70: sound takes the first,
    // share the second. With a width of 64 they would stand at 149 and 228.
    EXPECT_EQ(t->fetchSoundItem()->getPosition(), engine::Vec2(70 + (w + 15), 380));
    EXPECT_EQ(t->fetchShareItem()->getPosition(), engine::Vec2(70 + 2 * (w + 15), 380));
    EXPECT_EQ(timesPlayed("other button.mp3"), 1);
}

TEST_F(Title, SettingsPressedTwiceWithinOneSecondSlidesBackDisabled) {
    bootToTitle();
    HelloWorld* t = title();
    tapNode(t->fetchSettingsItem());
    driver->advance(0.5);
    tapNode(t->fetchSettingsItem());
    EXPECT_EQ(t->fetchPanelOpen(), 0);
    // The second click cut the first one short.
    const auto& records = driver->audio().records();
    const auto first = std::find_if(records.begin(), records.end(), [](const engine::AudioRecord& r) {
        return r.call == "playEffect" && r.file == "other button.mp3";
    });
    // Must stop the test when nothing was found, since the next line dereferences the iterator.
    ASSERT_NE(first, records.end());
    EXPECT_EQ(driver->audio().effectState(first->id), engine::SoundState::Stopped);
    EXPECT_EQ(timesPlayed("other button.mp3"), 2);
    // The wait runs past the moment, 1.0 s after the first press, when the opening would have
    // enabled the items. A leftover enable from it would show up here.
    driver->advance(2.0);
    for (ZelButtonImage* item : {t->fetchSoundItem(), t->fetchShareItem()}) {
        EXPECT_EQ(item->getPosition(), engine::Vec2(70, 380));
        EXPECT_FALSE(item->isEnabled());
    }
}

TEST_F(Title, ShareSavesTheSceneWithoutPanelAndPlay) {
    const engine::Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255),
        yellow(255, 255, 0, 255);
    // Each image gets a flat colour so that one pixel tells which node was drawn. The files are
    // written before the boot so that the title can load them.
    driver->writePng("main_play.png", 64, 64, red);
    driver->writePng("BTN_Setting.png", 64, 64, green);
    driver->writePng("BTN_share.png", 64, 64, blue);
    driver->writePng("BTN_sound-on.png", 64, 64, blue);
    driver->writePng("main_logo-1.png", 64, 64, yellow);
    bootToTitle();
    HelloWorld* t = title();
    tapNode(t->fetchSettingsItem());
    driver->advance(1.0);
    const std::size_t hostBefore = hostCalls().size();
    tapNode(t->fetchShareItem());

    engine::Image shot;
    // These are fatal checks because pixelAt indexes the data on the assumption of a 1024 by 768
    // image.
    ASSERT_TRUE(shot.initWithImageFile(driver->writableFolder() + "Image_Save.png"));
    ASSERT_EQ(shot.getWidth(), 1024);
    ASSERT_EQ(shot.getHeight(), 768);
    EXPECT_FALSE(shot.hasAlpha());
    auto pixelAt = [&](const engine::Node* node) {
        const engine::Vec2 p = engine::HeadlessDriver::worldPosition(node);
        // World y runs upwards while image rows run downwards, hence 767 - y. There are 4 bytes
        // per pixel, so world point (512, 160) is row 607 and starts at byte (607 * 1024 + 512) *
        // 4 = 2488320.
        const std::size_t i = (static_cast<std::size_t>(767 - static_cast<int>(p.y)) * 1024 + static_cast<int>(p.x)) * 4;
        const auto& d = shot.getData();
        return engine::Color4B(d[i], d[i + 1], d[i + 2], 255);
    };
    auto same = [](engine::Color4B a, engine::Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    // This positive check gives the negative ones below their worth, since they would also pass on
    // a blank picture.
    EXPECT_TRUE(same(pixelAt(t->fetchLetter(1)), yellow));  // the scene is there
    EXPECT_FALSE(same(pixelAt(t->fetchPlayImage()), red));
    EXPECT_FALSE(same(pixelAt(t->fetchSettingsItem()), green));
    EXPECT_FALSE(same(pixelAt(t->fetchShareItem()), blue));
    EXPECT_FALSE(same(pixelAt(t->fetchSoundItem()), blue));

    // Everything shows again; the more-apps button comes back after 0.5 s.
    EXPECT_TRUE(t->fetchPlayImage()->isVisible());
    EXPECT_TRUE(t->fetchShareItem()->isVisible());
    EXPECT_FALSE(t->fetchShareItem()->isEnabled());
    std::vector<std::string> calls = hostCalls();
    // Slices off the calls made since the tap: hiding the button must be the sole one so far.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(hostBefore), calls.end()),
              std::vector<std::string>{"AppActivity.hideMore"});
    driver->advance(0.5);
    calls = hostCalls();
    EXPECT_EQ(calls.back(), "AppActivity.showMore");
    driver->advance(1.5);
    // Share is disabled right after the tap and must be usable again 2.0 s later (0.5 + 1.5).
    EXPECT_TRUE(t->fetchShareItem()->isEnabled());
}

TEST_F(Title, SoundOffSurvivesIntoTheNextTitleWhoseVolumesAreFull) {
    bootToTitle();
    HelloWorld* t = title();
    tapNode(t->fetchSettingsItem());
    driver->advance(1.0);
    tapNode(t->fetchSoundItem());
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    EXPECT_EQ(isPlaySound, 0);
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
    EXPECT_EQ(normalImage(t->fetchSoundItem()), "BTN_Sound-off.png");

    tapPlay();
    // Long enough for the walk-in, which ends in the scene change 10.01 s after the press.
    driver->advance(10.5);
    ASSERT_EQ(driver->sceneName(), "LevelSelectionView");
    driver->back();
    driver->step();
    ASSERT_EQ(driver->sceneName(), "HelloWorld");
    // The new title sets both volumes to 1 while the sound button still shows its off image, so
    // the setting and the engine volume are separate state.
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    // Calls title() again, because t points to the title that was replaced.
    EXPECT_EQ(normalImage(title()->fetchSoundItem()), "BTN_Sound-off.png");
}

TEST_F(Title, BackKeyOnlyTellsTheHost) {
    bootToTitle();
    driver->advanceTo(1.6);
    // Remembers the count so that calls made during launch do not enter the comparison.
    const std::size_t before = hostCalls().size();
    driver->back();
    driver->advance(0.5);
    const auto calls = hostCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()),
              std::vector<std::string>{"AppActivity.getInstance"});
    EXPECT_EQ(driver->sceneName(), "HelloWorld");
}

TEST_F(Title, SecondBoxStandsAt1004AtLaunchAnd960Later) {
    bootToTitle();
    EXPECT_EQ(title()->fetchSecondBox()->getPositionX(), 1004.0f);
    tapPlay();
    driver->advance(10.5);
    driver->back();
    // The back key on the level selection needs one more frame before the new title is current.
    driver->step();
    ASSERT_EQ(driver->sceneName(), "HelloWorld");
    EXPECT_EQ(title()->fetchSecondBox()->getPositionX(), 960.0f);
}

}  // namespace
