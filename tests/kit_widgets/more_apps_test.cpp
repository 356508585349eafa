/*
 * Drives a button that shows a cycle of pictures and opens the link belonging to the one on
 * display. Tests feed it through the globals MoreAppBTNImgPath, MoreAppBTNImgUrl and
 * MoreBTNRefreshRate, where the current index selects both the path and the link. They then read
 * the picture's texture and the link requests recorded by the driver. The rate has to be set
 * before the first image shows, since it is read at that moment.
 */
#include "engine/platform/UrlOpener.h"
#include "kit/MoreAppBTNCommon.h"
#include "tests/kit_widgets/WidgetFixture.h"

namespace {

using widget_test::WidgetFixture;

struct MoreApps : WidgetFixture {
    MoreAppBTNCommon* button = nullptr;
    void SetUp() override {
        WidgetFixture::SetUp();
        button = MoreAppBTNCommon::createWithScene(engine::Vec2(1, 2));
        ASSERT_NE(button, nullptr);
        button->setPosition(500, 400);  // the picture's centre, in the window
        layer->addChild(button);
        step();
    }
    // Gives the file name without its folder, so that tests can compare short names whatever
    // folder the texture came from; empty while there is no texture.
    std::string shown() const {
        const engine::Texture2D* t = button->getPicture()->getTexture();
        if (t == nullptr) return "";
        const std::string& p = t->getPath();
        return p.substr(p.find_last_of('/') + 1);
    }
    const std::vector<std::string>& opened() { return driver->urls().requests(); }
    void tapPicture() { driver->tap(500, 400); }
    // Three images on disk, shown from the next frame on.
    void deliver(int rate = 3) {
        // The rate goes first, because the next frame may show the first image and read it.
        MoreBTNRefreshRate = rate;
        MoreAppBTNImgPath = {png("m0.png", 30, 20), png("m1.png", 30, 20), png("m2.png", 30, 20)};
        step();
        // A failed ASSERT here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(button->getPicture()->isVisible());
    }
};

TEST_F(MoreApps, BuildsAnInvisiblePictureAndIgnoresThePosition) {
    engine::Sprite* picture = button->getPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), button);
    EXPECT_EQ(picture->getLocalZOrder(), 20);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(button->getCurrentIndex(), 0u);
    // The position passed in is dropped and the button starts at the origin, which is why SetUp()
    // places it by hand.
    EXPECT_EQ(MoreAppBTNCommon::createWithScene(engine::Vec2(7, 8))->getPosition(), engine::Vec2());
    ASSERT_NE(button->getTouchListener(), nullptr);
    EXPECT_FALSE(button->getTouchListener()->isSwallowTouches());
}

TEST_F(MoreApps, WaitsForTheFirstFileThenCyclesAndWraps) {
    MoreAppBTNImgPath = {"m0.png", "m1.png", "m2.png"};  // not written yet
    advance(1);
    EXPECT_FALSE(button->getPicture()->isVisible());

    png("m0.png", 30, 20);
    png("m1.png", 30, 20);
    png("m2.png", 30, 20);
    step();
    EXPECT_TRUE(button->getPicture()->isVisible());
    EXPECT_EQ(shown(), "m0.png");
    EXPECT_EQ(button->getPicture()->getContentSize(), engine::Size(30, 20));

    const char* expected[] = {"m1.png", "m2.png", "m0.png", "m1.png"};
    // The images change every 3 s. The first check comes at 2.95 s, and the loop then looks at
    // 3.05, 6.05, 9.05 and 12.05 s, the third of these after the wrap to the first image.
    advance(2.95);
    EXPECT_EQ(shown(), "m0.png");
    for (const char* name : expected) {
        advance(0.1);
        EXPECT_EQ(shown(), name);
        advance(2.9);
    }
}

TEST_F(MoreApps, TapOpensTheLinkOfTheImageShownWhileThereIsOne) {
    deliver();
    // Two links for three images: the last image has none.
    MoreAppBTNImgUrl = {"https://apps.example/zero", "http://apps.example/one"};
    tapPicture();
    advance(3.05);
    tapPicture();
    advance(3);
    ASSERT_EQ(button->getCurrentIndex(), 2u);
    tapPicture();  // image 2 has no link
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://apps.example/zero", "http://apps.example/one"}));
}

TEST_F(MoreApps, TapOutsideThePictureOpensNothing) {
    deliver();
    MoreAppBTNImgUrl = {"https://apps.example/zero"};
    // The 30 by 20 picture covers x 485 to 515 and y 390 to 410, so 516 and 389 are each one unit
    // outside.
    driver->tap(500 + 16, 400);
    driver->tap(500, 400 - 11);
    EXPECT_TRUE(opened().empty());
    // The location is relative to the button, (500, 389) - (500, 400), and is recorded even when
    // the touch misses the picture.
    EXPECT_EQ(button->getTouchLocation(), engine::Vec2(0, -11));
}

TEST_F(MoreApps, OnlyWebLinksFromTheHostAreOpened) {
    deliver();
    struct Case {
        const char* link;
        bool opens;
    };
    // The scheme is matched without regard to case, and a link with no host or with a space in it
    // is refused.
    const Case cases[] = {
        {"https://apps.example/a", true}, {"HTTP://apps.example/b", true},   {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},    {"market://details?id=x", false}, {"http://", false},
        {"", false},                      {"https://apps.example/ x", false},
    };
    for (const Case& c : cases) {
        // Requests add up over the loop, so each case looks at the increase alone.
        const std::size_t before = opened().size();
        MoreAppBTNImgUrl = {c.link};
        tapPicture();
        EXPECT_EQ(opened().size() - before, c.opens ? 1u : 0u) << c.link;
    }
}

TEST_F(MoreApps, AnEmptiedListSkipsTheRefresh) {
    deliver();
    advance(3.05);
    ASSERT_EQ(shown(), "m1.png");
    MoreAppBTNImgPath.clear();
    MoreAppBTNImgUrl = {"https://apps.example/a"};
    // Two refreshes fall due in this time, and neither may change the image, the index or the
    // visibility.
    advance(6);
    EXPECT_EQ(shown(), "m1.png");
    EXPECT_TRUE(button->getPicture()->isVisible());
    tapPicture();  // index 1 is past the one link
    EXPECT_TRUE(opened().empty());

    MoreAppBTNImgPath = {"m0.png", "m1.png", "m2.png"};
    // The timer has kept running and the index was kept too, so the cycle goes on from 1 to 2 and
    // does not start again at 0.
    advance(3);
    EXPECT_EQ(shown(), "m2.png");
}

TEST_F(MoreApps, AShorterListWrapsToTheFirstImage) {
    deliver();
    advance(6.05);
    ASSERT_EQ(button->getCurrentIndex(), 2u);
    // The next index would be 3, which is past the single entry left, so it falls back to 0.
    MoreAppBTNImgPath.resize(1);
    advance(3);
    EXPECT_EQ(button->getCurrentIndex(), 0u);
    EXPECT_EQ(shown(), "m0.png");
}

TEST_F(MoreApps, RefreshRateOfZeroOrLessIsOneSecondAndIsReadOnce) {
    for (int rate : {0, -4}) {
        // Each rate needs a new button, as a button reads the rate just once. The test framework
        // itself calls the last TearDown().
        TearDown();
        SetUp();
        deliver(rate);
        advance(0.95);
        EXPECT_EQ(shown(), "m0.png") << rate;
        advance(0.1);
        EXPECT_EQ(shown(), "m1.png") << rate;
    }
    TearDown();
    SetUp();
    deliver(2);
    MoreBTNRefreshRate = 10;  // too late: the rate was read when the first image showed
    advance(2.05);
    EXPECT_EQ(shown(), "m1.png");
}

TEST_F(MoreApps, DisabledTouchOpensNothing) {
    deliver();
    MoreAppBTNImgUrl = {"https://apps.example/a"};
    // The same tap is made with touch off and on again, so the link and the picture cannot be the
    // reason that nothing opens the first time.
    button->DisableTouch();
    tapPicture();
    EXPECT_TRUE(opened().empty());
    button->EnableTouch();
    tapPicture();
    EXPECT_EQ(opened().size(), 1u);
}

TEST_F(MoreApps, TouchesGoOnToTheListenersBelow) {
    deliver();
    int heard = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    };
    // The listener hangs on the button's parent, so the button gets each touch first and must pass
    // it on, whether it hits the picture or not.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below.get(), layer);
    tapPicture();
    driver->tap(10, 10);
    EXPECT_EQ(heard, 2);
}

TEST_F(MoreApps, TapSoundPlaysTheButtonClick) {
    button->Tap_Sound();
    EXPECT_EQ(audio().playedFiles(), std::vector<std::string>{"Other button.mp3"});
}

TEST_F(MoreApps, RemovingTheButtonReleasesItAndItsListener) {
    deliver();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const std::size_t listeners = dispatcher->listenerCount();
    // Our own reference keeps the listener alive after the removal, so that its count can still be
    // read.
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener = button->getTouchListener();
    button->removeFromParent();
    step();
    EXPECT_EQ(dispatcher->listenerCount(), listeners - 1);
    EXPECT_EQ(listener->referenceCount(), 1u);  // only ours is left
    advance(4);                                  // no refresh runs on a removed button
}

}  // namespace
