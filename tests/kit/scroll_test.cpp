/*
 * Drives ZelScroll lists and their ZelScrollingMenu with simulated touches in a 1024 x 768 window.
 * A drag moves the menu under the finger, and the release then leaves it, snaps it to the start or
 * end, or flings it on, so tests read the position once at lift-off and again after time has
 * passed. Items report their callbacks into one shared list of names, which shows how often a
 * touch fired. Expected numbers follow from item size, spacing and window size.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/platform/GLView.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelScroll.h"
#include "kit/ZelScrollingMenu.h"
#include "tests/kit/KitFixture.h"

using namespace kit_test;

namespace {

struct ScrollFixture : KitFixture {
    std::vector<std::string> fired;

    // Makes n buttons whose picture is exactly w x h, so the layout numbers follow from the
    // arguments. Each callback records its zero-based index, so "item3" is the fourth item. The
    // callbacks keep a pointer to the fixture and write into its fired list.
    std::vector<engine::MenuItem*> items(int n, int w, int h) {
        const std::string art = image("item" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
        std::vector<engine::MenuItem*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(ZelButtonImage::imageAdd(art, art, [this, i](ZelButtonImage*) {
                fired.push_back("item" + std::to_string(i));
            }));
        }
        return out;
    }
    ZelScroll* list(const std::vector<engine::MenuItem*>& its, int spacing, engine::Vec2 origin, SlideDirection1 dir) {
        ZelScroll* l = ZelScroll::create(its, spacing, origin, dir);
        // A refused list comes back as null and is not added, so the caller can check for it.
        if (l != nullptr) layer->addChild(l);
        return l;
    }
    // 5 items 100 x 60, spacing 20, centre line y = 200.
    ZelScroll* row() { return list(items(5, 100, 60), 20, {0, 200}, SlideHorizontal); }
    // 12 items 60 x 80, spacing 20, centre line x = 100: taller than the window.
    ZelScroll* column() { return list(items(12, 60, 80), 20, {100, 384}, SlideVertical); }
    // Drags from (x, y0) to (x, y1) in steps; releases at (releaseX, y1).
    void dragY(float x, float y0, float y1, float step, float releaseX) {
        press(x, y0);
        const float dir = y1 > y0 ? 1.0f : -1.0f;
        // Multiplying by dir lets one condition serve both directions. From 400 to 300 in steps of
        // 10 the moves go to 390, 380 and so on down to 300. The step has to divide the distance,
        // or the last move falls short of y1 and the menu ends elsewhere than the caller expects.
        for (float y = y0 + dir * step; dir * (y1 - y) >= 0; y += dir * step) move(x, y);
        release(releaseX, y1);
    }
    // The node must have a parent, as its position is given in the parent's space.
    static engine::Vec2 worldOf(const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    static float menuY(ZelScroll* l) { return l->fetchMenu()->getPositionY(); }
    static float menuX(ZelScroll* l) { return l->fetchMenu()->getPositionX(); }
};

TEST_F(ScrollFixture, LaysOutARowAndAColumn) {
    ZelScroll* r = row();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->fetchCount(), 5);
    // Along the list, half the spacing is added to the item width: 100 + 20 / 2 = 110. The half
    // width is 5 x (20 + 110) / 2 = 325, which is also where the menu starts.
    EXPECT_FLOAT_EQ(r->fetchItemWidth(), 110);
    EXPECT_FLOAT_EQ(r->fetchItemHeight(), 60);
    EXPECT_FLOAT_EQ(r->fetchHalfWidth(), 325);
    EXPECT_EQ(r->fetchMenu()->getPosition(), engine::Vec2(325, 200));
    const auto& rowItems = r->fetchMenu()->getChildren();
    ASSERT_EQ(rowItems.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // 580 wide in all, centred on the menu's origin, first on the left, 120 apart.
        EXPECT_EQ(rowItems[i]->getPosition(), engine::Vec2(-240.0f + 120.0f * i, 0)) << i;
        EXPECT_EQ(rowItems[i]->getLocalZOrder(), static_cast<int>(i));
    }

    ZelScroll* c = column();
    EXPECT_FLOAT_EQ(c->fetchItemWidth(), 70);
    EXPECT_FLOAT_EQ(c->fetchItemHeight(), 80);
    // A column adds nothing to the item height, so the half height is 12 x (20 + 80) / 2 = 600.
    // The menu starts at 768 - 600 = 168, and the first item sits 550 above that, at 718.
    EXPECT_FLOAT_EQ(c->fetchHalfHeight(), 600);
    EXPECT_EQ(c->fetchMenu()->getPosition(), engine::Vec2(100, 168));
    const auto& colItems = c->fetchMenu()->getChildren();
    // 1180 tall in all, first on top: its top edge 10 under the window's top.
    EXPECT_EQ(worldOf(colItems[0]), engine::Vec2(100, 718));
    EXPECT_EQ(colItems[1]->getPositionY() - colItems[0]->getPositionY(), -100);
}

// The two resting places are 325 and 1024 - 325 = 699. In a long row the start lies to the right
// of the end, as with 780 and 244; here the order is reversed, so each place counts as past the
// other and every release sends the menu across.
TEST_F(ScrollFixture, RowShorterThanTheWindowSwapsEndsOnEachRelease) {
    ZelScroll* r = row();
    tap(900, 600);  // anywhere: the list hears every touch
    advance(0.05);
    EXPECT_GT(menuX(r), 325);
    EXPECT_LT(menuX(r), 699);
    advance(0.05);
    EXPECT_FLOAT_EQ(menuX(r), 699);
    tap(900, 600);
    advance(0.1);
    EXPECT_FLOAT_EQ(menuX(r), 325);
}

TEST_F(ScrollFixture, ColumnDraggedPastItsStartSnapsBackInATenthOfASecond) {
    ZelScroll* c = column();
    // A finger moving down 100 takes the menu from its start at 168 to 68, which is past the start
    // because the column scrolls from 168 up to 600.
    dragY(100, 400, 300, 10, 100);
    EXPECT_FLOAT_EQ(menuY(c), 68);
    advance(0.09);
    EXPECT_NE(menuY(c), 168);
    advance(0.01);
    EXPECT_FLOAT_EQ(menuY(c), 168);
    EXPECT_EQ(c->fetchMenu()->getNumberOfRunningActions(), 0u);
}

TEST_F(ScrollFixture, ColumnDraggedPastItsEndSnapsToTheEnd) {
    ZelScroll* c = column();
    dragY(100, 100, 700, 5, 100);  // menu y 168 + 600 = 768 > 600
    EXPECT_FLOAT_EQ(menuY(c), 768);
    advance(0.1);
    EXPECT_FLOAT_EQ(menuY(c), 600);
}

TEST_F(ScrollFixture, SlowReleaseInTheMiddleStays) {
    ZelScroll* c = column();
    // Steps of 5 are too slow for a fling, and 168 + 200 = 368 lies between 168 and 600, so the
    // release has no reason to move the menu.
    dragY(100, 200, 400, 5, 100);
    EXPECT_FLOAT_EQ(menuY(c), 368);
    advance(0.3);
    EXPECT_FLOAT_EQ(menuY(c), 368);
    EXPECT_EQ(c->fetchMenu()->getNumberOfRunningActions(), 0u);
}

TEST_F(ScrollFixture, QuickLastStepFlingsThreeStepsFurtherWithinTheReleaseBand) {
    struct FlingCase {
        float releaseX;
        float endY;
    };
    // Release band: 100 -+ 70 (the full item width), open.
    for (const FlingCase& c : std::vector<FlingCase>{{100, 428}, {169, 428}, {171, 368}, {30, 368}}) {
        ZelScroll* l = column();
        press(100, 200);
        for (float y = 210; y <= 380; y += 10) move(100, y);
        move(100, 400);  // last step 20
        release(c.releaseX, 400);
        ASSERT_FLOAT_EQ(menuY(l), 368);
        // A hundredth of a second before the fling's 0.2 s are over it must still be running;
        // where no fling is due, nothing may run at all.
        advance(0.19);
        EXPECT_EQ(l->fetchMenu()->getNumberOfRunningActions(), c.endY == 368 ? 0u : 1u) << c.releaseX;
        advance(0.01);
        EXPECT_FLOAT_EQ(menuY(l), c.endY) << c.releaseX;
        EXPECT_EQ(l->fetchMenu()->getNumberOfRunningActions(), 0u);
        // Takes the list off the stage, so the next case's touches are not also heard by this one.
        layer->removeAllChildren();
    }
}

TEST_F(ScrollFixture, FlingIsEasedBackOut) {
    ZelScroll* l = column();
    press(100, 200);
    move(100, 210);
    move(100, 230);  // step 20: to 168 + 30 + 60
    release(100, 230);
    // The highest point is sampled every 0.01 s, since the final position alone would look the
    // same for a move without easing.
    float highest = menuY(l);
    for (int i = 0; i < 20; ++i) {
        advance(0.01);
        highest = std::max(highest, menuY(l));
    }
    EXPECT_FLOAT_EQ(menuY(l), 258);
    EXPECT_GT(highest, 258);  // overshoots, then settles
}

// A row longer than the window: 12 items 100 x 60, spacing 20, centre line
// y = 200. Half width 12 (20 + 110) / 2 = 780: start x 780, end x 244.
TEST_F(ScrollFixture, RowDragsAlongXAndFlingsWithinItsFullHeightBand) {
    struct RowCase {
        float releaseY;
        float endX;
    };
    // Drag band 200 -+ 30, release band 200 -+ 60, both open.
    for (const RowCase& c : std::vector<RowCase>{{200, 520}, {255, 520}, {260, 580}, {140, 580}, {100, 580}}) {
        ZelScroll* r = list(items(12, 100, 60), 20, {0, 200}, SlideHorizontal);
        ASSERT_FLOAT_EQ(menuX(r), 780);
        press(600, 200);
        move(600, 300);  // out of the drag band: nothing moves
        EXPECT_FLOAT_EQ(menuX(r), 780);
        // The moves alternate between y 210 and y 190, both inside the drag band, to show that the
        // row follows x alone. From 600 to 400 the finger travels 200 to the left, so the menu
        // goes from 780 to 580, and a fling takes it 3 x 20 further, to 520.
        for (float x = 590; x >= 420; x -= 10) move(x, 210);
        move(400, 190);  // last step 20 to the left
        ASSERT_FLOAT_EQ(menuX(r), 580);
        ASSERT_FLOAT_EQ(menuY(r), 200);
        release(400, c.releaseY);
        advance(0.2);
        EXPECT_FLOAT_EQ(menuX(r), c.endX) << c.releaseY;
        EXPECT_FLOAT_EQ(menuY(r), 200) << c.releaseY;
        layer->removeAllChildren();
    }
}

TEST_F(ScrollFixture, PageMovesAndResetArePlainMovesOfTheirLengths) {
    ZelScroll* r = list(items(12, 100, 60), 20, {0, 200}, SlideHorizontal);
    r->moveToNextPage();
    advance(0.05);
    EXPECT_FLOAT_EQ(menuX(r), (780.0f + 244.0f) / 2);  // linear, half way
    advance(0.05);
    EXPECT_FLOAT_EQ(menuX(r), 244);
    r->resetPosition();
    // The reset takes 0.01 s, a tenth of the length of a page move.
    advance(0.01);
    EXPECT_FLOAT_EQ(menuX(r), 780);
    // Goes to the end first, so that the previous page has a distance to cover back to 780.
    r->moveToNextPage();
    advance(0.1);
    r->moveToPreviousPage();
    advance(0.1);
    EXPECT_FLOAT_EQ(menuX(r), 780);
    EXPECT_EQ(r->fetchMenu()->getNumberOfRunningActions(), 0u);

    ZelScroll* c = column();  // start y 168, end y 600
    c->moveToNextPage();
    advance(0.1);
    EXPECT_EQ(c->fetchMenu()->getPosition(), engine::Vec2(100, 600));
    c->applyHidden(true);
    EXPECT_FALSE(c->fetchMenu()->isVisible());
}

TEST_F(ScrollFixture, TouchThatBeginsOutsideTheBandNeverScrolls) {
    ZelScroll* c = column();
    press(300, 300);
    // The finger enters the band around x 100 and then travels 200 along it, but where the touch
    // began decides, so the menu stays at its start.
    for (float x = 290; x >= 100; x -= 10) move(x, 300);
    for (float y = 310; y <= 500; y += 10) move(100, y);
    EXPECT_FLOAT_EQ(menuY(c), 168);
    release(100, 500);
    // The drag band is open: its edge 100 - 35 does not count either.
    press(65, 300);
    move(65, 320);
    release(65, 320);
    EXPECT_FLOAT_EQ(menuY(c), 168);
}

TEST_F(ScrollFixture, ScrollingOffAndTouchOffBlockDragging) {
    ZelScroll* c = column();
    c->offScrolling(true);
    // The same drag moves the menu to 68 when scrolling is on.
    dragY(100, 400, 300, 10, 100);
    EXPECT_FLOAT_EQ(menuY(c), 168);
    c->fetchMenu()->setPositionY(0);  // past the start: a release would snap back
    tap(100, 300);
    advance(0.2);
    EXPECT_FLOAT_EQ(menuY(c), 0);
    c->offScrolling(false);
    // Put back by hand: with scrolling off no release has returned the menu to its start, and the
    // next checks count from 168.
    c->fetchMenu()->setPositionY(168);

    c->touchOff(true);
    EXPECT_FALSE(c->fetchMenu()->isTouchEnabled());
    dragY(100, 400, 500, 10, 100);
    EXPECT_FLOAT_EQ(menuY(c), 168);
    c->touchOff(false);
    EXPECT_TRUE(c->fetchMenu()->isTouchEnabled());
    // Upwards from the start, so the 100 units lead into the scrolling range: 168 + 100 = 268.
    dragY(100, 400, 500, 10, 100);
    EXPECT_FLOAT_EQ(menuY(c), 268);
}

TEST_F(ScrollFixture, ListenersNeverSwallowTheScenesTouches) {
    LayerEar ear;
    ear.attach(layer);
    ZelScroll* c = column();
    // Begins on item 4 (world y 378..458), drags it along.
    dragY(100, 400, 440, 20, 100);
    // Fired at touch down and, the finger having moved only along y, again at lift-off.
    EXPECT_EQ(fired, (std::vector<std::string>{"item3", "item3"}));
    // Two steps of 20 give two moves, and the layer hears the whole touch although both an item
    // and the list have acted on it.
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
    EXPECT_FLOAT_EQ(menuY(c), 208);
}

TEST_F(ScrollFixture, LocksShowAndHideByTheirTwoCountings) {
    ZelScroll* r = row();
    for (int i = 0; i < 5; ++i) {
        engine::MenuItem* lock = r->fetchLock(i);
        ASSERT_NE(lock, nullptr);
        EXPECT_FALSE(lock->isVisible());
        EXPECT_EQ(lock->getParent(), r->fetchMenu()->getChildren()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(lock->getLocalZOrder(), 10);
        EXPECT_EQ(lock->getPosition(), engine::Vec2(50, 30));
    }
    auto shown = [r] {
        std::vector<int> out;
        for (int i = 0; i < r->fetchCount(); ++i)
            if (r->fetchLock(i)->isVisible()) out.push_back(i);
        return out;
    };
    // Adding counts items from one and includes both ends, while removing counts from zero. So 2
    // to 3 shows the locks at indices 1 and 2, and removing 2 hides the second of these, not the
    // first.
    r->addLock(2, 3);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2}));
    r->removeLock(2);
    EXPECT_EQ(shown(), std::vector<int>{1});
    // Indices outside the list are left out.
    r->addLock(-3, 500);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Just below the first index, just past the last and far past it: none of them may hide a
    // lock.
    r->removeLock(-1);
    r->removeLock(5);
    r->removeLock(200);
    EXPECT_EQ(shown().size(), 5u);
    EXPECT_EQ(r->fetchLock(5), nullptr);
    r->removeLocks();
    EXPECT_TRUE(shown().empty());
}

TEST_F(ScrollFixture, HoldsAtMostTwoHundredItems) {
    EXPECT_NE(ZelScroll::create(items(200, 10, 10), 0, {100, 384}, SlideVertical), nullptr);
    // One item more than the limit makes create return null instead of a shortened list.
    EXPECT_EQ(ZelScroll::create(items(201, 10, 10), 0, {100, 384}, SlideVertical), nullptr);
}

TEST_F(ScrollFixture, LeavingTheStageDropsTheListsOwnListenerOnly) {
    ZelScroll* c = column();
    // Holds the list past its removal, since the parent's reference goes and the checks below
    // still read it.
    engine::RefPtr<ZelScroll> keep(c);
    const std::size_t before = dispatcher()->listenerCount();
    c->removeFromParentAndCleanup(false);
    // Exactly one listener fewer: the menu's own stays registered, because the removal is asked
    // for without cleanup.
    EXPECT_EQ(dispatcher()->listenerCount(), before - 1);
    EXPECT_TRUE(c->fetchMenu()->getTouchListener()->isRegistered());
}

TEST_F(ScrollFixture, StillDragsAfterACoveringSceneIsPopped) {
    ZelScroll* c = column();
    // Covering the scene takes the list off the stage and popping brings it back, so its listener
    // has to be working again for the drag to count.
    director()->pushScene(engine::Scene::create());
    advance(0.01);
    director()->popScene();
    advance(0.01);
    dragY(100, 400, 500, 10, 100);
    EXPECT_FLOAT_EQ(menuY(c), 268);
}

// ZelScrollingMenu alone: one item 1000 wide, so every x hits it.
struct SecondFireFixture : ScrollFixture {
    ZelScrollingMenu* menu = nullptr;
    void SetUp() override {
        ScrollFixture::SetUp();
        engine::MenuItem* wide = items(1, 1000, 100)[0];
        // The item covers x 12 to 1012 and y 250 to 350. The menu is put at the origin below, so
        // the item's position is also its place in the window.
        wide->setPosition(512, 300);
        menu = ZelScrollingMenu::create(wide);
        menu->setPosition(0, 0);
        layer->addChild(menu);
    }
};

TEST_F(SecondFireFixture, FreshMenuTapComparesWithALastMovedXOfZero) {
    tap(500, 300);  // moved x 0 < began x, lift-off on the began x inside the band
    EXPECT_EQ(fired.size(), 2u);
    fired.clear();
    tap(100, 300);  // the same outside the band
    EXPECT_EQ(fired.size(), 1u);
    // Neither tap sent a move, so the stored x still has its starting value.
    EXPECT_FLOAT_EQ(menu->fetchLastMovedX(), 0);
}

TEST_F(SecondFireFixture, TableOfTheLiftOffRule) {
    struct Case {
        const char* name;
        float bx;
        std::vector<float> moves;
        float ex;
        int fires;
    };
    // Touch down fires once, and these rows decide whether lift-off fires again. With the last
    // move to the right of the start, lift-off must be less than 15 right of the start and inside
    // the open band from 312 to 712; to the left it is the mirror image. So 400, 420, 414 fires
    // twice, as 414 < 415, and 415 does not. A last move back on the start fires wherever the
    // finger lifts.
    const std::vector<Case> table = {
        {"moved right, lift-off 14 right of the start", 400, {420}, 414, 2},
        {"moved right, lift-off 15 right of the start", 400, {420}, 415, 1},
        {"moved right, lift-off left of the start in the band", 400, {420}, 320, 2},
        {"moved right, lift-off left of the band", 400, {420}, 300, 1},
        {"moved right, lift-off on the band's low bound 312 (open)", 300, {310}, 312, 1},
        {"moved right, lift-off just inside the low bound", 300, {310}, 313, 2},
        {"moved right, lift-off on the band's high bound 712 (open)", 700, {705}, 712, 1},
        {"moved right, lift-off just inside the high bound", 700, {705}, 711.5f, 2},
        {"moved left, lift-off 14 left of the start", 400, {380}, 386, 2},
        {"moved left, lift-off 15 left of the start", 400, {380}, 385, 1},
        {"moved left, lift-off on the start", 400, {380}, 400, 2},
        {"moved left, lift-off right of the start in the band", 400, {380}, 500, 2},
        {"moved left, lift-off right of the band", 400, {380}, 720, 1},
        {"moved back to the start, lift-off anywhere", 100, {150, 100}, 900, 2},
        {"moved left far outside the band", 200, {150}, 195, 1},
    };
    for (const Case& c : table) {
        fired.clear();
        press(c.bx, 300);
        // Every row has at least one move, so the x stored by the row before has no influence on
        // it.
        for (float x : c.moves) move(x, 300);
        release(c.ex, 300);
        EXPECT_EQ(static_cast<int>(fired.size()), c.fires) << c.name;
    }
    // Outside the band a tap without moves fires twice only when the last
    // moved x left by an earlier touch equals its began x.
    fired.clear();
    press(100, 300);
    move(100, 300);
    release(100, 300);
    // The stored x is 100 and equals the start, so this tap fires twice like the touch before it,
    // four in all. The tap at 150 below finds 100 to the left of its start and, being outside the
    // band, fires once.
    tap(100, 300);
    EXPECT_EQ(fired.size(), 4u);
    fired.clear();
    tap(150, 300);
    EXPECT_EQ(fired.size(), 1u);
}

// The centre band scales with the window width: at W 2048 it is 624 < ex < 1424.
TEST_F(ScrollFixture, CentreBandFollowsTheWindowWidth) {
    engine::GLView* view = engine::GLView::createWithRect("kit", engine::Rect(0, 0, 2048, 768));
    view->setDesignResolutionSize(2048, 768, engine::ResolutionPolicy::EXACT_FIT);
    director()->setOpenGLView(view);
    engine::MenuItem* wide = items(1, 2000, 100)[0];
    // Covers x 24 to 2024, so every start below hits the item and only the band decides.
    wide->setPosition(1024, 300);
    ZelScrollingMenu* menu = ZelScrollingMenu::create(wide);
    menu->setPosition(0, 0);
    layer->addChild(menu);
    struct Case {
        float bx, mx, ex;
        int fires;
    };
    // All four lift-offs are within 15 of the start on the side that counts, so the band alone
    // makes the difference: 610 and 1430 lie outside 624 to 1424, 640 and 1423 inside.
    for (const Case& c : std::vector<Case>{{600, 620, 610, 1}, {630, 650, 640, 2}, {1420, 1440, 1423, 2},
                                           {1420, 1400, 1430, 1}}) {
        fired.clear();
        press(c.bx, 300);
        move(c.mx, 300);
        release(c.ex, 300);
        EXPECT_EQ(static_cast<int>(fired.size()), c.fires) << c.bx << " " << c.ex;
    }
    director()->setOpenGLView(nullptr);
}

TEST_F(SecondFireFixture, ListItemTapInTheCentreBandFiresTwice) {
    layer->removeAllChildren();
    fired.clear();
    // The half height is 3 x (20 + 80) / 2 = 150, which puts the menu at 768 - 150 = 618 with the
    // middle item on it. The new menu has a last moved x of 0, left of the tap at 512, and that
    // lies in the band, so lift-off fires again.
    list(items(3, 60, 80), 20, {512, 384}, SlideVertical);  // items at world y 718, 618, 518
    tap(512, 618);
    EXPECT_EQ(fired, (std::vector<std::string>{"item1", "item1"}));
}

}  // namespace
