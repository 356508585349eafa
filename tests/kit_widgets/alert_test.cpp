/*
 * Opens a CCAlertView as a child of the layer it calls back and checks its layout, its entrance,
 * its buttons and its release. A press only marks the alert and disables the buttons; the chosen
 * selector runs and the alert leaves its parent in the frames that follow. Tests therefore tap
 * first, then step, then count the calls. Reference counts show whether anything still holds a
 * closed alert.
 */
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "kit/CCAlertView.h"
#include "tests/kit_widgets/WidgetFixture.h"

namespace {

using widget_test::WidgetFixture;

// The scene layer that opens the alert and is called back.
class Creator : public engine::Layer {
public:
    static Creator* create() { return engine::createAutoreleased<Creator>(); }
    void yes(engine::Ref* sender) {
        ++yesCalls;
        lastSender = sender;
    }
    void no(engine::Ref* sender) {
        ++noCalls;
        lastSender = sender;
    }
    int yesCalls = 0;
    int noCalls = 0;
    engine::Ref* lastSender = nullptr;
};

struct Alert : WidgetFixture {
    Creator* creator = nullptr;
    CCAlertView* alert = nullptr;
    // Window coordinates of the button centres. The body is 300 high and centred on y 384, so its
    // bottom is at 234, and the menu sits 36 above that, at 270. The buttons are 120 wide with
    // centres 127 apart, which leaves a gap of 7.
    static constexpr float kButton1X = 512 - 63.5f, kButton2X = 512 + 63.5f, kButtonY = 384 - 150 + 36;

    void SetUp() override {
        WidgetFixture::SetUp();
        // The pictures are written before the alert is opened, as its layout is taken from their
        // sizes.
        png("alertbg.png", 1024, 768);
        png("alert_body.png", 400, 300);
        png("alert_button1.png", 120, 40);
        creator = Creator::create();
        layer->addChild(creator);
        alert = open("Leave?", "Do you really want to go back to the menu?", "Yes", "No");
        ASSERT_NE(alert, nullptr);
        creator->addChild(alert);
    }
    CCAlertView* open(const char* title, const char* message, const char* b1, const char* b2) {
        return CCAlertView::create(title, message, b1, b2, creator, &Creator::yes, &Creator::no);
    }
    // Looks at direct children only, so the body's labels do not include the captions, which
    // belong to the buttons.
    static std::vector<engine::Label*> labelsIn(engine::Node* n) {
        std::vector<engine::Label*> out;
        for (engine::Node* c : n->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(c)) out.push_back(l);
        return out;
    }
    static engine::Menu* menuIn(engine::Node* n) {
        for (engine::Node* c : n->getChildren())
            if (auto* m = dynamic_cast<engine::Menu*>(c)) return m;
        return nullptr;
    }
};

TEST_F(Alert, LayoutFollowsThePictures) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(alert->getPosition(), engine::Vec2(win.width / 2, win.height / 2));
    EXPECT_TRUE(alert->isTouchEnabled());

    engine::Sprite* bg = alert->getBackground();
    EXPECT_EQ(bg->getLocalZOrder(), 1000);
    EXPECT_EQ(bg->getPosition(), engine::Vec2());
    EXPECT_EQ(bg->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(bg->getOpacity(), 0);
    engine::Sprite* body = alert->getBody();
    EXPECT_EQ(body->getLocalZOrder(), 1001);
    EXPECT_EQ(body->getPosition(), engine::Vec2());

    engine::Menu* menu = menuIn(body);
    ASSERT_NE(menu, nullptr);
    // The menu is centred across the 400 wide body, 16 plus half the 40 high button above its
    // bottom edge.
    EXPECT_EQ(menu->getPosition(), engine::Vec2(200, 16 + 20));
    EXPECT_FLOAT_EQ(alert->getButton1()->getPositionX(), -63.5f);
    EXPECT_FLOAT_EQ(alert->getButton2()->getPositionX(), 63.5f);

    const auto texts = labelsIn(body);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->getString(), "Leave?");
    EXPECT_FLOAT_EQ(texts[0]->getFontSize(), 25);
    EXPECT_EQ(texts[0]->getPosition(), engine::Vec2(200, 300 - 40));
    EXPECT_EQ(texts[0]->getDimensions(), engine::Size());
    EXPECT_EQ(texts[1]->getFontSize(), 20);
    EXPECT_EQ(texts[1]->getPosition(), engine::Vec2(200, 300 - 100));
    // The body's width of 400 less 20. The title has no set dimensions and so no such limit.
    EXPECT_FLOAT_EQ(texts[1]->getDimensions().width, 380);
    EXPECT_LE(texts[1]->getContentSize().width, 380);
    for (engine::Label* l : texts) {
        EXPECT_EQ(l->getHorizontalAlignment(), engine::TextHAlignment::Center);
        EXPECT_EQ(l->getVerticalAlignment(), engine::TextVAlignment::Top);
    }

    const char* captions[] = {"Yes", "No"};
    engine::MenuItemImage* buttons[] = {alert->getButton1(), alert->getButton2()};
    for (int i = 0; i < 2; ++i) {
        const auto caption = labelsIn(buttons[i]);
        ASSERT_EQ(caption.size(), 1u);
        EXPECT_EQ(caption[0]->getString(), captions[i]);
        EXPECT_EQ(caption[0]->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_FLOAT_EQ(caption[0]->getFontSize(), 20);
        // The middle of the 120 x 40 button, raised by 6.
        EXPECT_EQ(caption[0]->getPosition(), engine::Vec2(60, 20 + 6));
    }
}

// The times add up: the background has faded in at 0.1 s, while the body grows to 1.1 by 0.15 s,
// shrinks to 0.9 by 0.25 s and settles at 1 by 0.3 s.
TEST_F(Alert, FadesAndPopsIn) {
    advance(0.1);
    EXPECT_EQ(alert->getBackground()->getOpacity(), 225);
    advance(0.05);
    EXPECT_NEAR(alert->getBody()->getScale(), 1.1f, 1e-4);
    advance(0.1);
    EXPECT_NEAR(alert->getBody()->getScale(), 0.9f, 1e-4);
    advance(0.05);
    EXPECT_NEAR(alert->getBody()->getScale(), 1.0f, 1e-4);
}

TEST_F(Alert, EachButtonCallsItsSelectorOnceWithTheTargetAndCloses) {
    struct Case {
        float x;
        int yes, no;
    };
    for (const Case& c : {Case{kButton1X, 1, 0}, Case{kButton2X, 0, 1}}) {
        // Each button needs a fresh engine and alert, as the first press closes the alert. SetUp
        // also replaces creator, so the call counts start at zero.
        TearDown();
        SetUp();
        // Keeps the closed alert readable. It is declared inside the loop, so it lets go before
        // the next round tears the engine down.
        engine::RefPtr<CCAlertView> watch = alert;
        // The entrance is over after 0.3 s, so the buttons are at full size where the constants
        // place them.
        advance(0.3);
        driver->tap(c.x, kButtonY);
        EXPECT_TRUE(alert->wasPressed());
        EXPECT_EQ(creator->yesCalls + creator->noCalls, 0);  // the call comes with the next frame
        step(2);
        EXPECT_EQ(creator->yesCalls, c.yes);
        EXPECT_EQ(creator->noCalls, c.no);
        // The selector receives the target itself as sender, not the button.
        EXPECT_EQ(creator->lastSender, creator);
        EXPECT_EQ(watch->getParent(), nullptr);
        EXPECT_EQ(watch->referenceCount(), 1u);  // nothing else holds the closed alert
        EXPECT_TRUE(creator->getChildren().empty());
    }
}

TEST_F(Alert, OnlyTheFirstPressCounts) {
    advance(0.3);
    driver->tap(kButton1X, kButtonY);
    // All three taps come before the next frame, while the first press still waits for its call.
    driver->tap(kButton1X, kButtonY);
    driver->tap(kButton2X, kButtonY);
    EXPECT_FALSE(alert->getButton1()->isEnabled());
    EXPECT_FALSE(alert->getButton2()->isEnabled());
    // Calling the method passes by the disabled button, so the alert itself has to remember that
    // it was pressed.
    alert->button2Callback(nullptr);  // even a direct call
    step(3);
    EXPECT_EQ(creator->yesCalls, 1);
    EXPECT_EQ(creator->noCalls, 0);
}

TEST_F(Alert, ClosingTheSceneFirstLeavesNothingBehind) {
    step();  // only the tree holds them now
    engine::RefPtr<CCAlertView> watch = alert;
    engine::RefPtr<Creator> keep = creator;
    creator->removeFromParent();
    // The creator outlives its removal through keep, so this is the moment it and its hold on the
    // alert go. The count of 1 is then the test's own reference.
    keep.reset();  // the creator and its alert go with the scene
    EXPECT_EQ(watch->referenceCount(), 1u);
}

TEST_F(Alert, NullTextsGiveEmptyLabelsAndBlankDoesNothing) {
    CCAlertView* bare = open(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(bare, nullptr);
    for (engine::Label* l : labelsIn(bare->getBody())) EXPECT_EQ(l->getString(), "");
    bare->blank();
    creator->addChild(bare);
    // Called directly, without a press, it still takes the alert out of its parent.
    bare->cleanUpCallback();
    EXPECT_EQ(bare->getParent(), nullptr);
}

}  // namespace
