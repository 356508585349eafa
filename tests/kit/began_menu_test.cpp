/*
 * Plays taps and drags through the real dispatcher on menus that can fire an item twice: once as
 * the finger comes down and once as it lifts. Each test puts menus on the layer, with items whose
 * callbacks record their fires, and compares the result with what it expects. The number of fires
 * depends on the height of the touch in the window, on the jump between the last stored location
 * and the lift-off, and on the enabled and visible flags. The shared list of names is only emptied
 * by hand, so earlier fires count in later checks.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/platform/GLView.h"
#include "kit/ZelBeganMenu.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelMenuPanel.h"
#include "tests/kit/KitFixture.h"

using namespace kit_test;

namespace {

struct Point {
    float x, y;
};

// The lift-off has its own point, apart from the moves, because the jump from the last move to it
// is what several rows vary. Names missing from fires must not fire at all.
struct Case {
    const char* name;
    Point press;
    std::vector<Point> moves;
    Point release;
    std::map<std::string, int> fires;
};

struct BeganMenuFixture : KitFixture {
    std::vector<std::string> fired;

    // The name is captured by value, since the callback runs after this call has returned. The art
    // is 80 x 80, so an item at (300, 300) covers 260 to 340 on both axes.
    ZelButtonImage* item(const std::string& name, float x, float y) {
        const std::string art = image("item80.png", 80, 80);
        ZelButtonImage* it = ZelButtonImage::imageAdd(art, art, [this, name](ZelButtonImage*) { fired.push_back(name); });
        it->setPosition(x, y);
        return it;
    }
    // A name that did not fire gets no entry rather than a zero, so the comparison with a row also
    // fails on a fire the row does not list.
    std::map<std::string, int> counts() const {
        std::map<std::string, int> out;
        for (const auto& f : fired) ++out[f];
        return out;
    }
    void play(const Case& c) {
        press(c.press.x, c.press.y);
        for (const Point& m : c.moves) move(m.x, m.y);
        release(c.release.x, c.release.y);
    }

    // A at (300, 300), B at (400, 300), Low at (600, 100), High at (600, 700); 80 x 80 each.
    template <class M>
    M* standardMenu() {
        return M::btnAdd(layer, 0, 0, item("A", 300, 300), item("B", 400, 300), item("Low", 600, 100),
                         item("High", 600, 700));
    }

    template <class M>
    void runTable() {
        standardMenu<M>();
        // Low and High lie across the bounds of the band, 75 < y < 701.25, so that one item can be
        // tapped on either side: High covers 660 to 740, and 701 hits it inside the band, 701.25
        // outside. The jump limit is 10 and inclusive, so from 305 a lift-off at 315 fires again
        // and one at 315.5 does not. It holds per axis: 10 off on both still passes, although that
        // is about 14.1 in a straight line.
        const std::vector<Case> table = {
            {"tap in the band fires at down and at lift-off", {300, 300}, {}, {300, 300}, {{"A", 2}}},
            {"tap above the band (y 720)", {600, 720}, {}, {600, 720}, {{"High", 1}}},
            {"tap on the band's top bound 701.25 (open)", {600, 701.25f}, {}, {600, 701.25f}, {{"High", 1}}},
            {"tap just under the top bound (701)", {600, 701}, {}, {600, 701}, {{"High", 2}}},
            {"tap below the band (y 60)", {600, 60}, {}, {600, 60}, {{"Low", 1}}},
            {"tap on the band's bottom bound 75 (open)", {600, 75}, {}, {600, 75}, {{"Low", 1}}},
            {"tap just over the bottom bound (75.5)", {600, 75.5f}, {}, {600, 75.5f}, {{"Low", 2}}},
            {"lift-off 10 right of the last move", {300, 300}, {{305, 300}}, {315, 300}, {{"A", 2}}},
            {"lift-off 10.5 right of the last move", {300, 300}, {{305, 300}}, {315.5f, 300}, {{"A", 1}}},
            {"lift-off 10 left of the last move", {300, 300}, {{305, 300}}, {295, 300}, {{"A", 2}}},
            {"lift-off 10 below the last move", {300, 300}, {{300, 305}}, {300, 295}, {{"A", 2}}},
            {"lift-off 10.5 below the last move", {300, 300}, {{300, 305}}, {300, 294.5f}, {{"A", 1}}},
            {"lift-off 10 off on both axes", {300, 300}, {{305, 305}}, {315, 315}, {{"A", 2}}},
            {"final jump of 20 after the last move", {300, 300}, {{310, 300}}, {330, 300}, {{"A", 1}}},
            {"slow drag from A to B",
             {300, 300},
             {{310, 300}, {320, 300}, {330, 300}, {340, 300}, {350, 300}, {360, 300}, {370, 300}, {380, 300},
              {390, 300}, {400, 300}},
             {400, 300},
             {{"A", 1}, {"B", 1}}},
            {"drag that leaves every item", {300, 300}, {{300, 350}, {300, 400}, {300, 500}}, {300, 500}, {{"A", 1}}},
            {"touch that misses every item", {500, 500}, {{300, 300}}, {300, 300}, {}},
        };
        for (const Case& c : table) {
            fired.clear();
            play(c);
            EXPECT_EQ(counts(), c.fires) << c.name;
        }
    }
};

TEST_F(BeganMenuFixture, TableOfTapsAndDragsForBothClasses) {
    runTable<ZelBeganMenu>();
    // Without this the first menu would still hear the touches of the second run, and as its items
    // carry the same names the counts would mix.
    layer->removeAllChildren();
    runTable<ZelBeganMenu2>();
}

// The band scales with the window height: at H 1536 it is 150 < y < 1402.5.
TEST_F(BeganMenuFixture, BandFollowsTheWindowHeight) {
    // Twice the height doubles both bounds. The tap on Low at 145 tells: under the unscaled bounds
    // 75 and 701.25 it would lie inside the band and fire twice.
    engine::GLView* view = engine::GLView::createWithRect("kit", engine::Rect(0, 0, 1024, 1536));
    view->setDesignResolutionSize(1024, 1536, engine::ResolutionPolicy::EXACT_FIT);
    director()->setOpenGLView(view);
    ZelBeganMenu::btnAdd(layer, 0, 0, item("Low", 300, 140), item("Mid", 500, 160), item("High", 700, 1410));
    for (float x : {300.0f, 500.0f, 700.0f}) {
        const float y = x == 300 ? 145 : x == 500 ? 155 : 1405;
        tap(x, y);
    }
    EXPECT_EQ(counts(), (std::map<std::string, int>{{"Low", 1}, {"Mid", 2}, {"High", 1}}));
    director()->setOpenGLView(nullptr);
}

TEST_F(BeganMenuFixture, DisabledItemNeverFiresAndItsTouchIsNotClaimed) {
    ZelButtonImage* a = item("A", 300, 300);
    ZelBeganMenu* menu = ZelBeganMenu::btnAdd(layer, 0, 0, a, item("B", 400, 300));
    a->applyEnabled(false);
    tap(300, 300);
    // The drag begins on the disabled item, so the menu refuses the touch and does not take it up
    // when the finger reaches B.
    play({"drag from the disabled A onto B", {300, 300}, {{350, 300}, {400, 300}}, {400, 300}, {}});
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
    tap(400, 300);
    EXPECT_EQ(counts(), (std::map<std::string, int>{{"B", 2}}));
}

TEST_F(BeganMenuFixture, CallbackThatDisablesItsItemPreventsTheSecondFire) {
    const std::string art = image("item80.png", 80, 80);
    int runs = 0;
    ZelButtonImage* a = ZelButtonImage::imageAdd(art, art, [&runs](ZelButtonImage* self) {
        ++runs;
        // The first run comes at finger down, and disabling the item there is enough to stop the
        // fire at lift-off, though the finger has not moved.
        self->applyEnabled(false);
    });
    a->setPosition(300, 300);
    ZelBeganMenu::btnAdd(layer, 0, 0, a);
    tap(300, 300);
    EXPECT_EQ(runs, 1);
}

TEST_F(BeganMenuFixture, FirstChildIsTestedFirstUnlikeThePlainMenu) {
    ZelBeganMenu::btnAdd(layer, 0, 0, item("first", 300, 300), item("second", 300, 300));
    tap(300, 300);
    EXPECT_EQ(counts(), (std::map<std::string, int>{{"first", 2}}));

    // The plain menu hits the topmost (last) child, once, at lift-off.
    layer->removeAllChildren();
    fired.clear();
    ZelMenuPanel::btnAdd(layer, 0, 0, item("first", 300, 300), item("second", 300, 300));
    tap(300, 300);
    EXPECT_EQ(counts(), (std::map<std::string, int>{{"second", 1}}));
}

TEST_F(BeganMenuFixture, TouchesOnItemsStillReachTheSceneListenerAfterTheMenu) {
    LayerEar ear;
    ear.attach(layer);
    ZelBeganMenu::btnAdd(layer, 0, 0, item("A", 300, 300));
    press(300, 300);
    EXPECT_EQ(fired.size(), 1u);  // the menu, a descendant, heard it first
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"began"}));
    move(302, 300);
    release(302, 300);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(fired.size(), 2u);

    // The plain menu swallows what it claims.
    layer->removeAllChildren();
    // The ear listens through the layer itself, not through a child, so it outlives the removal
    // and only its record needs clearing.
    ear.heard.clear();
    ZelMenuPanel::btnAdd(layer, 0, 0, item("P", 300, 300));
    tap(300, 300);
    EXPECT_TRUE(ear.heard.empty());
}

TEST_F(BeganMenuFixture, RefusesWhenHiddenDisabledOrUnderAHiddenAncestor) {
    engine::Layer* holder = engine::Layer::create();
    layer->addChild(holder);
    ZelBeganMenu* menu = ZelBeganMenu::btnAdd(holder, 0, 0, item("A", 300, 300));
    menu->setVisible(false);
    tap(300, 300);
    menu->setVisible(true);
    menu->applyEnabled(false);
    tap(300, 300);
    // Each obstacle is lifted before the next one is set, so that every tap is refused for one
    // reason alone.
    menu->applyEnabled(true);
    holder->setVisible(false);
    tap(300, 300);
    EXPECT_TRUE(fired.empty());
    // The location is stored even for a refused touch.
    EXPECT_EQ(menu->fetchLastTouchLocation(), engine::Vec2(300, 300));
    holder->setVisible(true);
    tap(300, 300);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(BeganMenuFixture, SecondTouchWhileTrackingIsRefused) {
    ZelBeganMenu::btnAdd(layer, 0, 0, item("A", 300, 300), item("B", 400, 300));
    press(300, 300, 0);
    // (400, 300) is on B and inside the band, so this press would fire B at once if the menu took
    // it.
    press(400, 300, 1);
    release(400, 300, 1);
    release(300, 300, 0);
    // B never fires; the refused touch still moved the last location to B,
    // so A's lift-off is 100 away and A fires only once.
    EXPECT_EQ(counts(), (std::map<std::string, int>{{"A", 1}}));
}

TEST_F(BeganMenuFixture, FactoriesStopAtTheFirstNullAndKeepChildOrder) {
    ZelButtonImage* a = item("A", 0, 0);
    ZelButtonImage* b = item("B", 0, 0);
    ZelButtonImage* c = item("C", 0, 0);
    ZelBeganMenu* menu = ZelBeganMenu::btnAdd(layer, 10, 20, a, b, nullptr, c);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), layer);
    EXPECT_EQ(menu->getLocalZOrder(), 0);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(10, 20));
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    // c stands after the null and so stays without a parent, which lets it go into another menu
    // below.
    EXPECT_EQ(c->getParent(), nullptr);

    EXPECT_EQ(ZelBeganMenu::create(nullptr, c)->getChildrenCount(), 0u);
    ZelBeganMenu* plain = ZelBeganMenu::create(c);
    EXPECT_EQ(plain->getPosition(), engine::Vec2(512, 384));  // window centre
    EXPECT_EQ(ZelBeganMenu::create()->getChildrenCount(), 0u);
    EXPECT_EQ(ZelBeganMenu2::createWithItems(item("D", 0, 0), {item("E", 0, 0), nullptr, item("F", 0, 0)})
                  ->getChildrenCount(),
              2u);
    // An empty array still yields a menu, and the cast checks that it really is a ZelBeganMenu2.
    EXPECT_NE(dynamic_cast<ZelBeganMenu2*>(ZelBeganMenu2::createWithArray({})), nullptr);

    ZelButtonImage* g = item("G", 0, 0);
    ZelMoveMenu* moved = ZelMoveMenu::btnAdd(g, layer, 5, 6, item("H", 0, 0));
    EXPECT_EQ(moved->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(moved->getChildrenCount(), 2u);
    EXPECT_EQ(g->getParent(), moved);
}

}  // namespace
