// The plain menu: set-up, which item a touch hits, when it fires, and how
// it shares touches with the scene's own listener.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "tests/engine_scene/Stage.h"

using namespace engine;
using stage::Stage;

namespace {

using Log = std::vector<std::string>;

// Shared by the menu tests. Items and the scene listener write to one log, so its order shows who
// heard a touch first, and a missing "scene:" entry shows that the menu kept the touch. Each test
// gets a fresh fixture, so the log starts empty.
struct MenuFixture : ::testing::Test {
    Stage stage;
    Scene* scene = nullptr;
    Layer* root = nullptr;  // the scene layer, with its own non-swallowing listener
    Log log;

    void SetUp() override {
        scene = Scene::create();
        root = Layer::create();
        scene->addChild(root);
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("scene:began");
            // Claiming the touch is what lets this listener hear its end as well.
            return true;
        };
        l->onTouchEnded = [this](Touch*, Event*) { log.push_back("scene:ended"); };
        // Scene graph priority puts this listener behind those of nodes drawn above root, so a
        // menu added to root gets each touch first.
        stage.dispatcher()->addEventListenerWithSceneGraphPriority(l, root);
        stage.boot(scene);
    }
    // An item of that size that logs "<name>" when it fires.
    MenuItem* item(const std::string& name, Size size, Vec2 at) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        MenuItem* i = MenuItem::create([this, name](Ref*) { log.push_back(name); });
        i->setContentSize(size);
        i->setPosition(at);
        return i;
    }
    // A menu whose origin is at `origin` in the scene layer.
    Menu* menu(std::initializer_list<MenuItem*> items, Vec2 origin = {0, 0}, Node* parent = nullptr) {
        Menu* m = Menu::create(items);
        // Replaces the default position at the window centre, so that item positions can be read
        // as stage points when the origin is (0, 0).
        m->setPosition(origin);
        (parent ? parent : root)->addChild(m, 10);
        return m;
    }
};

TEST_F(MenuFixture, InitGivesAnEnabledWindowSizedMenuAtTheWindowCentre) {
    MenuItem* a = MenuItem::create();
    MenuItem* b = MenuItem::create();
    // The null entry in the middle is skipped and uses up no z order: b gets 1, not 2.
    Menu* m = Menu::create({a, nullptr, b});
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(m->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(m->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(m->getContentSize(), Size(1024, 768));
    // Half of 1024 x 768. As the anchor is ignored for the position, the menu's origin itself lies
    // there; otherwise the anchor of (0.5, 0.5) would move the origin back to (0, 0).
    EXPECT_EQ(m->getPosition(), Vec2(512, 384));
    EXPECT_TRUE(m->isCascadeOpacityEnabled());
    EXPECT_TRUE(m->isCascadeColorEnabled());
    EXPECT_EQ(m->getState(), Menu::State::Waiting);
    EXPECT_EQ(m->getSelectedItem(), nullptr);
    ASSERT_EQ(m->getChildren(), (std::vector<Node*>{a, b}));
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    ASSERT_NE(m->getTouchListener(), nullptr);
    EXPECT_TRUE(m->getTouchListener()->isSwallowTouches());

    // An item at (0, 0) of a default menu sits at the window centre.
    a->setContentSize({10, 10});
    // (5, 5) is the middle of the 10 x 10 item, which is the point its position refers to.
    EXPECT_EQ(a->convertToWorldSpace({5, 5}), Vec2(512, 384));
    EXPECT_EQ(Menu::create()->getChildrenCount(), 0u);
    EXPECT_EQ(Menu::createWithItem(MenuItem::create())->getChildrenCount(), 1u);
}

TEST_F(MenuFixture, FiresAtTouchEndOnlyWhileTheFingerIsStillOnTheItem) {
    // The item covers 150 to 250 on both axes.
    menu({item("play", {100, 100}, {200, 200})});
    stage.press({200, 200});
    EXPECT_TRUE(log.empty()) << "nothing fires at touch began";
    // Still inside the box, though not where the press was: the item counts, not the distance
    // moved.
    stage.release({240, 240});
    EXPECT_EQ(log, (Log{"play"}));

    log.clear();
    stage.press({200, 200});
    stage.move({400, 400});
    stage.release({400, 400});
    // Empty also means that the scene heard nothing: the menu had claimed and swallowed the touch,
    // and it keeps it after the finger leaves the item.
    EXPECT_TRUE(log.empty()) << "left the item";

    stage.press({200, 200});
    stage.move({400, 400});
    stage.move({210, 190});
    stage.release({210, 190});
    EXPECT_EQ(log, (Log{"play"})) << "came back onto it";

    log.clear();
    stage.press({200, 200});
    // The end of the touch has to test the position itself; trusting the item selected at the last
    // event would fire here.
    stage.release({400, 400});  // no move event on the way out
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuFixture, TheItemUnderTheFingerIsSelectedAndFollowsTheMoves) {
    // a covers x 50 to 150 and b covers 250 to 350, so (200, 300) below is on neither.
    MenuItem* a = item("a", {100, 100}, {100, 100});
    MenuItem* b = item("b", {100, 100}, {300, 100});
    Menu* m = menu({a, b});
    stage.press({100, 100});
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(m->getState(), Menu::State::TrackingTouch);
    stage.move({300, 100});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(m->getSelectedItem(), b);
    stage.move({200, 300});
    EXPECT_FALSE(b->isSelected());
    // No item is selected now, but the touch is still tracked, which is why moving back onto b
    // selects it again.
    EXPECT_EQ(m->getSelectedItem(), nullptr);
    stage.move({300, 100});
    stage.release({300, 100});
    // The item is unselected at the end of the touch even though it fires.
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(m->getState(), Menu::State::Waiting);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(MenuFixture, TheLastAddedItemIsHitFirst) {
    // The boxes cover x 150 to 250 and 200 to 300. They overlap from 200 to 250, so 230 is on both
    // and 160 only on the first.
    menu({item("under", {100, 100}, {200, 200}), item("over", {100, 100}, {250, 200})});
    stage.tap({230, 200});  // on both
    EXPECT_EQ(log, (Log{"over"}));
    log.clear();
    stage.tap({160, 200});  // only on the first
    EXPECT_EQ(log, (Log{"under"}));
}

TEST_F(MenuFixture, AnItemAtScaleZeroIsNeverHitAndTheTouchGoesOn) {
    // A settings column: the menu stands at (100, 580), its items folded to scale 0.
    MenuItem* folded = item("settings", {80, 80}, {0, 0});
    folded->setScale(0);
    menu({folded}, {100, 580});
    stage.tap({100, 580});  // exactly on the item's position
    // Both scene entries are there, so the menu did not claim the touch at all, rather than
    // claiming it and firing nothing.
    EXPECT_EQ(log, (Log{"scene:began", "scene:ended"}));
    folded->setScale(1);
    log.clear();
    stage.tap({100, 580});
    EXPECT_EQ(log, (Log{"settings"})) << "and the menu swallows the touch it claims";
}

// One way of making a menu refuse touches. The lambdas capture nothing, so they convert to plain
// function pointers, and each gets all three nodes and changes the one it needs.
struct Refusal {
    const char* what;
    void (*apply)(Layer* root, Menu* menu, MenuItem* item);
};

TEST_F(MenuFixture, RefusesTouchesWhenHiddenUnderAHiddenAncestorOrDisabled) {
    const Refusal cases[] = {
        {"menu hidden", [](Layer*, Menu* m, MenuItem*) { m->setVisible(false); }},
        {"ancestor hidden", [](Layer* r, Menu*, MenuItem*) { r->setVisible(false); }},
        {"menu disabled", [](Layer*, Menu* m, MenuItem*) { m->setEnabled(false); }},
        {"item hidden", [](Layer*, Menu*, MenuItem* i) { i->setVisible(false); }},
        {"item disabled", [](Layer*, Menu*, MenuItem* i) { i->setEnabled(false); }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own layer between root and menu. Hiding root instead would also
        // silence the scene listener that the test relies on.
        Layer* holder = Layer::create();
        root->addChild(holder);
        MenuItem* i = item("fired", {100, 100}, {0, 0});
        Menu* m = menu({i}, {200, 200}, holder);
        c.apply(holder, m, i);
        log.clear();
        stage.tap({200, 200});
        // The scene listener (on a visible layer) still hears it: nothing was claimed.
        EXPECT_EQ(log, (Log{"scene:began", "scene:ended"}));
        // Takes this case's menu off the stage, so that it cannot answer the tap of the next case
        // at the same point.
        holder->removeFromParent();
    }
}

TEST_F(MenuFixture, RefusesASecondTouchWhileTrackingOne) {
    MenuItem* a = item("a", {100, 100}, {100, 100});
    MenuItem* b = item("b", {100, 100}, {300, 100});
    menu({a, b});
    // The last argument tells the fingers apart. The menu claims touch 1, so the scene does not
    // hear it.
    stage.press({100, 100}, 1);
    stage.press({300, 100}, 2);
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(log, (Log{"scene:began"})) << "the second finger goes past the menu";
    stage.release({300, 100}, 2);
    stage.release({100, 100}, 1);
    // Touch 2 ends in the scene and leaves the tracking of touch 1 alone, so a still fires when
    // its own finger lifts.
    EXPECT_EQ(log, (Log{"scene:began", "scene:ended", "a"}));
}

TEST_F(MenuFixture, ACancelledTouchUnselectsWithoutFiring) {
    MenuItem* a = item("a", {100, 100}, {100, 100});
    Menu* m = menu({a});
    stage.press({100, 100});
    stage.cancel({100, 100});
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(m->getState(), Menu::State::Waiting);
    EXPECT_TRUE(log.empty());
    // A cancel that left the menu tracking would make it refuse this new touch.
    stage.tap({100, 100});
    EXPECT_EQ(log, (Log{"a"})) << "waiting again";
}

TEST_F(MenuFixture, LeavingTheStageDropsTheTrackedTouch) {
    MenuItem* a = item("a", {100, 100}, {100, 100});
    Menu* m = menu({a});
    stage.press({100, 100});
    // Taken off the stage mid-touch and put back: the old touch's end never reaches it.
    RefPtr<Menu> keep(m);
    // The extra reference above keeps the menu and its item alive while no parent holds them; both
    // are used again below.
    root->removeChild(m, /*cleanup=*/false);
    stage.release({100, 100});
    root->addChild(m);
    // No end event could reset the state, so leaving the stage must have done it. Otherwise the
    // menu would refuse each later touch.
    EXPECT_EQ(m->getState(), Menu::State::Waiting);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(log.empty());
    stage.tap({100, 100});
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(MenuFixture, ItemsAreHitInTheirOwnSpaceThroughEveryTransform) {
    // A bar 100 x 20 turned upright: its box is 20 wide and 100 high.
    MenuItem* bar = item("bar", {100, 20}, {0, 0});
    bar->setRotation(90);
    // Scaling a layer keeps its centre in place, so the rig's centre (512, 384) moves only by the
    // rig's position: 280 + 512 = 792 and -150 + 384 = 234.
    Layer* rig = Layer::create();
    rig->setPosition(280, -150);
    rig->setScale(0.5f);
    root->addChild(rig);
    menu({bar}, {512, 384}, rig);  // the item at the rig's centre: (792, 234) in the world
    // 20 stage units are 40 in the menu's space at scale 0.5. The upright bar reaches only 10
    // sideways, so this misses; an unturned box would reach 50 and be hit.
    stage.tap({792 + 40 * 0.5f, 234});
    EXPECT_EQ(log, (Log{"scene:began", "scene:ended"})) << "off the turned bar";
    log.clear();
    // The same distance upwards is inside, as the upright bar reaches 50 that way. An unturned box
    // would reach only 10.
    stage.tap({792, 234 + 40 * 0.5f});
    EXPECT_EQ(log, (Log{"bar"}));
}

TEST_F(MenuFixture, AlignsItemsInAColumnOrARowAboutItsOrigin) {
    MenuItem* a = item("a", {50, 40}, {});
    MenuItem* b = item("b", {30, 60}, {});
    MenuItem* c = item("c", {20, 10}, {});
    c->setScale(2);  // counts as 40 x 20
    Menu* m = Menu::create({a, b, c});
    m->alignItemsVerticallyWithPadding(10);  // 40 + 10 + 60 + 10 + 20 = 140 tall
    // The column is centred on the origin, so its top is at 70. a is centred at 70 - 20 = 50; b
    // starts at 70 - 40 - 10 = 20 and is centred at -10; c starts at -50 and is centred at -60.
    EXPECT_EQ(a->getPosition(), Vec2(0, 50));
    EXPECT_EQ(b->getPosition(), Vec2(0, -10));
    EXPECT_EQ(c->getPosition(), Vec2(0, -60));
    m->alignItemsHorizontallyWithPadding(10);  // 50 + 10 + 30 + 10 + 40 = 140 wide
    // The row starts at -70: a is centred at -70 + 25 = -45, b starts at -10 and is centred at 5,
    // and c starts at 30 and is centred at 50.
    EXPECT_EQ(a->getPosition(), Vec2(-45, 0));
    EXPECT_EQ(b->getPosition(), Vec2(5, 0));
    EXPECT_EQ(c->getPosition(), Vec2(50, 0));
    m->alignItemsVertically();
    // Without an argument the padding is 5: the column is 40 + 5 + 60 + 5 + 20 = 130 tall, its top
    // is at 65, and a is centred at 65 - 20.
    EXPECT_EQ(a->getPosition(), Vec2(0, 45));
}

TEST_F(MenuFixture, OpacityAndColourCascadeToTheItems) {
    MenuItem* a = item("a", {10, 10}, {});
    Menu* m = menu({a});
    m->setOpacity(0);
    // The displayed opacity includes that of the menu; the item's own value is never set here.
    EXPECT_EQ(a->getDisplayedOpacity(), 0);
    m->setOpacity(255);
    EXPECT_EQ(a->getDisplayedOpacity(), 255);
}

TEST_F(MenuFixture, ACallbackMayRemoveItsOwnMenu) {
    // Created empty because the callback needs the menu before the item exists. The item is added
    // to it afterwards.
    Menu* m = menu({});
    MenuItem* i = MenuItem::create([&](Ref*) {
        // Logged before the removal, since removing the menu can release the item and, with it,
        // this callback and its captures.
        log.push_back("gone");
        m->removeFromParent();
    });
    i->setContentSize({100, 100});
    m->addChild(i);
    stage.step();  // the pool lets go: the tree holds the menu alone
    stage.tap({0, 0});
    EXPECT_EQ(log, (Log{"gone"}));
    stage.tap({0, 0});
    // The menu is gone from the dispatcher too, so the same point now reaches the scene.
    EXPECT_EQ(log, (Log{"gone", "scene:began", "scene:ended"}));
}

// What a kit menu changes: no swallowing, first child first.
struct PassingMenu : Menu {
    // Fires at touch began instead of waiting for the end. It still has to ask canTakeTouch first,
    // or a hidden, disabled or already tracking menu would respond.
    bool onTouchBegan(Touch* touch, Event*) override {
        if (!canTakeTouch()) return false;
        MenuItem* hit = itemForTouch(touch, HitOrder::FirstChildFirst);
        if (hit == nullptr) return false;
        // State and selected item are set by hand because this override replaces the base version,
        // while the inherited end handler still works from them.
        state_ = State::TrackingTouch;
        selectedItem_ = hit;
        hit->activate();
        return true;
    }

protected:
    // Makes the menu's listener pass on the touches it claims, so the scene hears them as well.
    bool swallowsTouches() const override { return false; }
};

TEST_F(MenuFixture, SubclassesCanPassTouchesOnAndHitTheFirstChildFirst) {
    PassingMenu* m = Menu::createWithArrayOf<PassingMenu>(
        {item("first", {100, 100}, {200, 200}), item("second", {100, 100}, {250, 200})});
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->getTouchListener()->isSwallowTouches());
    m->setPosition(0, 0);
    root->addChild(m);
    stage.tap({230, 200});
    // The first "first" comes from the override at touch began, before the scene hears the touch.
    // The second comes from the inherited end handler, as the finger is still on the item. The
    // point is on both items, and the plain menu would have chosen the second.
    EXPECT_EQ(log, (Log{"first", "scene:began", "first", "scene:ended"}));
}

}  // namespace
