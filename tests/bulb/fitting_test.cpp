// Fitting the new bulb: the room as it is built, the bulb dragged into the
// holder, the push up into the socket, and the light switch.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "kit/ZelButton.h"
#include "tests/bulb/BulbFixture.h"

namespace {

using bulb_test::BulbFixture;

// The tests read progress from fetchFittingStep: 0 while the bulb is on offer or back there, 1
// while it is held, 2 in the holder, 3 while it is pushed, 4 once it is fitted. Letting go falls
// back from 1 to 0 and from 3 to 2; nothing here leaves 4.
class BulbFitting : public BulbFixture {};

TEST_F(BulbFitting, BuildsTheEmptyHolderAndSpeaksTwice) {
    // What an earlier visit left behind stays: the build writes no global.
    EnabledParticle = 4;
    BulbRepairingView* b = startBulb();
    EXPECT_EQ(EnabledParticle, 4);
    EXPECT_EQ(isCompleteStage[3], 0);
    EXPECT_EQ(b->fetchFittingStep(), 0);

    struct Row {
        const char* image;
        engine::Vec2 at;
        int z;
        int opacity;
    };
    // The three rows with opacity 0 are nodes built up front and merely transparent. Later steps
    // raise them to 255: the arrow on the drop into the holder, the lit background and the panel
    // on the fit.
    const std::vector<Row> layout = {
        {"BULB_I pad Backgroung.png", {512, 384}, 0, 255},
        {"BULB_Board.png", {499, 507}, 0, 255},
        {"BULB_Holder-2.png", {469, 489}, 0, 255},
        {"BULB_Holder-1.png", {466, 487}, 0, 255},
        {"Arow-Buttan.png", {469, 338}, 0, 0},
        {"BULB_OFF--Buttan.png", {572, 512}, 0, 255},
        {"1BULB_Background.png", {512, 384}, 0, 0},
        {"BULB_Panel.png", {106, 385}, 0, 0},
    };
    for (const Row& row : layout) {
        SCOPED_TRACE(row.image);
        engine::Sprite* s = driver->findByImage(row.image);
        // A missing picture has to end the test here, since the next lines dereference the sprite.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(at(s), row.at);
        EXPECT_EQ(s->getLocalZOrder(), row.z);
        EXPECT_EQ(s->getOpacity(), row.opacity);
    }
    EXPECT_FLOAT_EQ(b->fetchListPanel()->getScaleY(), 1.3f);
    EXPECT_FLOAT_EQ(b->fetchListPanel()->getScaleX(), 1.0f);
    // No list until the bulb is fitted; the lamps wait far away.
    EXPECT_EQ(b->fetchLampList(), nullptr);
    // (10000, 10000) is the parking place of a lamp that is not chosen; the lamp tests tell shown
    // lamps from waiting ones by comparing with exactly this point.
    for (int lamp = 1; lamp <= 5; ++lamp) {
        SCOPED_TRACE(lamp);
        EXPECT_EQ(at(b->fetchLamp(lamp)), engine::Vec2(10000, 10000));
        EXPECT_FLOAT_EQ(b->fetchLamp(lamp)->getScale(), 0.8f);
        EXPECT_EQ(b->fetchLamp(lamp)->getLocalZOrder(), 5);
        EXPECT_EQ(imageOf(b->fetchLamp(lamp)), "BULB_" + std::to_string(lamp) + ".png");
    }
    EXPECT_EQ(b->fetchLampParticle()->getLocalZOrder(), 4);
    EXPECT_EQ(at(b->fetchLampParticle()), engine::Vec2(512, 340));
    EXPECT_FALSE(b->fetchLampParticle()->isActive());
    // The skeleton's parts: the column at (250, 151), the menu button at the right.
    EXPECT_EQ(b->fetchSettingMenus()[0]->getPosition(), engine::Vec2(250, 151));
    EXPECT_EQ(b->fetchMenuButtonMenu()->getPosition(), engine::Vec2(974, 650));

    EXPECT_EQ(played(), std::vector<std::string>{"there is no bulb here.ogg"});
    // The two checks a hundredth apart pin the second voice to 1.5 s; looking at 1.5 s alone would
    // also accept one that came early.
    driver->advanceTo(1.49);
    EXPECT_EQ(played().size(), 1u);
    driver->advanceTo(1.5);
    EXPECT_EQ(played(), (std::vector<std::string>{"there is no bulb here.ogg", "you need to fix the bulb.mp3"}));
}

TEST_F(BulbFitting, BulbAndHandSlideInAfterASecond) {
    BulbRepairingView* b = startBulb();
    // At 1.0 s the bulb still waits at x 1300. It then covers 425 units in 0.3 s, and the check at
    // 1.29 s proves that it slides in rather than jumps.
    driver->advanceTo(1.0);
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(1300, 239));
    EXPECT_EQ(b->fetchNewBulb()->getLocalZOrder(), 2);
    driver->advanceTo(1.29);
    EXPECT_GT(at(b->fetchNewBulb()).x, 875);
    driver->advanceTo(1.3);
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(875, 239));
    EXPECT_EQ(at(b->fetchBulbHintHand()), engine::Vec2(893, 229));
    // A tap beside the bulb takes nothing.
    driver->tap(850, 239);
    EXPECT_EQ(b->fetchFittingStep(), 0);
    EXPECT_EQ(timesPlayed("Button.ogg"), 0);
}

TEST_F(BulbFitting, DraggedBulbDropsIntoTheHolderOnlyInsideItsOpenWindow) {
    struct Case {
        engine::Vec2 to;
        bool drops;
    };
    // The window is 460 < x < 490 and 310 < y < 370 with its edges left out. The two half-unit
    // points lie just inside opposite corners; the next four each sit on one edge with the other
    // coordinate well inside, so each edge is tested by itself.
    const std::vector<Case> cases = {
        {{475, 340}, true},  {{460.5f, 310.5f}, true}, {{489.5f, 369.5f}, true}, {{460, 340}, false},
        {{490, 340}, false}, {{475, 310}, false},      {{475, 370}, false},      {{600, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
        // A drop leaves the bulb in the holder, so each case needs a game of its own.
        fresh();
        BulbRepairingView* b = startOffered();
        const engine::Vec2 from = centreOf(b->fetchNewBulb());
        driver->press(from.x, from.y);
        EXPECT_EQ(b->fetchFittingStep(), 1);
        // The drop is decided by the move itself; no release is sent. Inside the window the bulb
        // snaps to (472, 340) wherever the finger is, outside it sits on the finger.
        driver->move(c.to.x, c.to.y);
        EXPECT_EQ(b->fetchFittingStep(), c.drops ? 2 : 1);
        EXPECT_EQ(at(b->fetchNewBulb()), c.drops ? engine::Vec2(472, 340) : c.to);
        // The front rises from 0 to 3, past the z 2 the bulb slid in with, which makes the bulb
        // look set inside the holder.
        EXPECT_EQ(b->fetchHolderFront()->getLocalZOrder(), c.drops ? 3 : 0);
        EXPECT_EQ(b->fetchPushArrow()->getOpacity(), c.drops ? 255 : 0);
    }
}

TEST_F(BulbFitting, BulbLetGoOutsideTheHolderGoesBackWithTheHand) {
    BulbRepairingView* b = startOffered();
    const engine::Vec2 from = centreOf(b->fetchNewBulb());
    driver->press(from.x, from.y);
    EXPECT_EQ(played().back(), "Button.ogg");
    driver->advance(0.3);
    EXPECT_EQ(at(b->fetchBulbHintHand()), engine::Vec2(1300, 229));
    // The menu button is out of the way while the bulb is held.
    driver->move(600, 400);
    EXPECT_EQ(b->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
    driver->release(600, 400);
    EXPECT_EQ(b->fetchMenuButtonMenu()->getPosition(), engine::Vec2(974, 650));
    EXPECT_EQ(b->fetchFittingStep(), 0);
    // The hand is home after 0.3 s but the bulb takes longer: it is still on its way now and has
    // arrived 0.2 s later.
    driver->advance(0.3);
    EXPECT_EQ(at(b->fetchBulbHintHand()), engine::Vec2(893, 229));
    EXPECT_NE(at(b->fetchNewBulb()), engine::Vec2(875, 239));
    driver->advance(0.2);
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(875, 239));
    // And it can be taken again.
    bulbIntoHolder();
    EXPECT_EQ(b->fetchFittingStep(), 2);
}

TEST_F(BulbFitting, InTheHolderTheArrowBobsUnderTheBulb) {
    BulbRepairingView* b = startOffered();
    bulbIntoHolder();
    ZelImage* arrow = b->fetchPushArrow();
    EXPECT_EQ(arrow->getLocalZOrder(), 100);
    // The start values lie beyond any real position, so the first frame replaces both. The loop
    // must run long enough for the arrow to reach both ends of its 10-unit bob.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 120; ++i) {
        driver->step();
        low = std::min(low, arrow->getPositionY());
        high = std::max(high, arrow->getPositionY());
        EXPECT_FLOAT_EQ(arrow->getPositionX(), 469);
    }
    EXPECT_FLOAT_EQ(low, 338);
    EXPECT_FLOAT_EQ(high, 348);
    // Lifting the finger in the holder changes nothing.
    EXPECT_EQ(b->fetchFittingStep(), 2);
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(472, 340));
}

TEST_F(BulbFitting, AnyTouchStartsThePushAndLettingGoBeforeTheSocketSendsTheBulbBack) {
    BulbRepairingView* b = startOffered();
    bulbIntoHolder();
    // Taking the bulb from its place has already played this sound, so the test counts from here.
    const long buttons = timesPlayed("Button.ogg");
    driver->press(900, 100);
    EXPECT_EQ(b->fetchFittingStep(), 3);
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons + 1);
    EXPECT_EQ(b->fetchPushArrow()->getOpacity(), 0);
    // Above the socket's line nothing follows the finger: the bulb stays
    // and so does the menu button.
    driver->move(900, 400);
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(472, 340));
    EXPECT_EQ(b->fetchMenuButtonMenu()->getPosition(), engine::Vec2(974, 650));
    // 360 is below the line at 375, so the bulb takes the finger's height but keeps its own x of
    // 472.
    driver->move(900, 360);
    EXPECT_EQ(b->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(472, 360));
    driver->release(900, 360);
    EXPECT_EQ(b->fetchFittingStep(), 2);
    EXPECT_EQ(b->fetchPushArrow()->getOpacity(), 255);
    driver->advance(0.29);
    EXPECT_NE(at(b->fetchNewBulb()), engine::Vec2(472, 340));
    driver->advance(0.01);
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(472, 340));
    // A touch on the light switch at this step starts the push too.
    tapNode(b->fetchLightSwitch());
    EXPECT_EQ(b->fetchSwitchOn(), 1);
    EXPECT_EQ(b->fetchFittingStep(), 2);  // pressed (3) and let go (2)
    // One play for the press at (900, 100) and one for this tap; letting go adds none.
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons + 2);
}

TEST_F(BulbFitting, PushedBulbFollowsOnlyBelow375AndFitsInTheSocketWindow) {
    BulbRepairingView* b = startOffered();
    bulbIntoHolder();
    driver->press(300, 300);
    struct Move {
        engine::Vec2 to;
        engine::Vec2 bulbAt;
    };
    // Nothing here is inside the socket (460 < x < 490, 365 < y < 375).
    const std::vector<Move> moves = {
        {{300, 350}, {472, 350}}, {{300, 380}, {472, 350}}, {{470, 375}, {472, 350}}, {{300, 370}, {472, 370}},
        {{470, 365}, {472, 365}}, {{460, 370}, {472, 370}}, {{490, 371}, {472, 371}}, {{200, 100}, {472, 100}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << m.to.x << ", " << m.to.y);
        driver->move(m.to.x, m.to.y);
        EXPECT_EQ(b->fetchFittingStep(), 3);
        EXPECT_EQ(at(b->fetchNewBulb()), m.bulbAt);
        // The first row hid the button, and it stays away even when the finger goes above 375.
        EXPECT_EQ(b->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
    }
    EXPECT_EQ(b->fetchLampList(), nullptr);
    EXPECT_EQ(b->fetchLitBackground()->getOpacity(), 0);

    // Just inside the upper right corner of the socket. The fit happens during the move and snaps
    // the bulb to (470, 375), then lights the room and creates the list in the same step.
    driver->move(489.5f, 374.5f);
    EXPECT_EQ(b->fetchFittingStep(), 4);
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(470, 375));
    EXPECT_EQ(b->fetchLitBackground()->getOpacity(), 255);
    EXPECT_EQ(b->fetchListPanel()->getOpacity(), 255);
    ASSERT_NE(b->fetchLampList(), nullptr);
    EXPECT_EQ(b->fetchLampList()->getParent(), b);
    EXPECT_EQ(played().back(), "choose your favourite bulb.mp3");
    EXPECT_EQ(b->fetchVoiceStep(), 5);

    // Once fitted the bulb stays put whatever the finger does.
    driver->move(470, 300);
    driver->release(470, 300);
    // A second complete push ending inside the socket window; if step 4 did not ignore it, the
    // voice would be counted twice below.
    driver->drag(472, 300, 472, 370, 0.2);
    driver->advance(0.5);
    EXPECT_EQ(b->fetchFittingStep(), 4);
    EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(470, 375));
    EXPECT_EQ(timesPlayed("choose your favourite bulb.mp3"), 1);
}

TEST_F(BulbFitting, FittedListHoldsTheFiveLampThumbnailsInAColumn) {
    BulbRepairingView* b = startFitted();
    ZelScroll* list = b->fetchLampList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->fetchCount(), 5);
    float lastY = 1e9f;
    for (int lamp = 1; lamp <= 5; ++lamp) {
        SCOPED_TRACE(lamp);
        ZelButtonImage* item = b->fetchLampItem(lamp);
        ASSERT_NE(item, nullptr);
        // Tags run from 1000 for lamp 1 to 1004 for lamp 5.
        EXPECT_EQ(item->getTag(), 999 + lamp);
        EXPECT_EQ(item->getParent(), list->fetchMenu());
        const engine::Vec2 c = centreOf(item);
        EXPECT_FLOAT_EQ(c.x, 100);
        // Top to bottom in lamp order, 80 between them (placeholder thumbnails are 64 high).
        if (lamp > 1) {
            // Height grows upward, so a positive difference means the later lamp lies lower: 64 +
            // 80 = 144 from centre to centre.
            EXPECT_FLOAT_EQ(lastY - c.y, 144);
        }
        lastY = c.y;
    }
}

TEST_F(BulbFitting, LightSwitchOnlySwapsItsPicture) {
    BulbRepairingView* b = startOffered();
    // Both opening voices have played by 1.5 s, so a sound added after this could only come from
    // the taps. At step 0 a touch on the switch starts no push, unlike in the holder.
    const std::vector<std::string> before = played();
    tapNode(b->fetchLightSwitch());
    EXPECT_EQ(b->fetchSwitchOn(), 1);
    EXPECT_EQ(imageOf(b->fetchLightSwitch()), "BULB_ON-Buttan.png");
    tapNode(b->fetchLightSwitch());
    EXPECT_EQ(b->fetchSwitchOn(), 0);
    EXPECT_EQ(imageOf(b->fetchLightSwitch()), "BULB_OFF--Buttan.png");
    EXPECT_EQ(b->fetchFittingStep(), 0);
    EXPECT_EQ(played(), before);

    fitBulb();
    // Fitting plays sounds of its own, so the list to compare with is taken anew.
    const std::vector<std::string> fitted = played();
    tapNode(b->fetchLightSwitch());
    driver->advance(0.2);
    EXPECT_EQ(b->fetchSwitchOn(), 1);
    EXPECT_EQ(imageOf(b->fetchLightSwitch()), "BULB_ON-Buttan.png");
    EXPECT_EQ(b->fetchFittingStep(), 4);
    EXPECT_EQ(played(), fitted);
    EXPECT_EQ(b->fetchShownLamp(), 0);
    EXPECT_EQ(isCompleteStage[3], 0);
}

}  // namespace
