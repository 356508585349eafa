// The pizza scene as it is built: the globals it sets, its first prompts,
// what stands on screen and what waits off it, and the hint hand.
#include "app/GameGlobals.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "kit/ZelBeganMenu.h"
#include "tests/pizza/PizzaFixture.h"

namespace {

using pizza_test::PizzaFixture;

// Builds the scene with startPizza() and reads it back through nodes() and the event log, before
// the child makes a move. Where a test needs a state that the build alone does not give, it sets
// it by hand, such as the strip's position or the keypad. Pairs of advanceTo() calls one hundredth
// of a second apart pin an event to its exact frame.
class PizzaBuild : public PizzaFixture {};

TEST_F(PizzaBuild, SetsTheDishAndTheInsetAndGreetsTheChild) {
    // Both globals start at values that differ from the expected ones, so the checks show that the
    // build wrote them and did not just find them so.
    IsMaking = 4;
    I5_Height = 44;
    startPizza();
    EXPECT_EQ(IsMaking, 8);
    EXPECT_EQ(I5_Height, 0);
    EXPECT_EQ(pizza->fetchStep(), 0);
    // The whole log line is compared, so this also proves that exactly one sound starts at time 0.
    EXPECT_EQ(linesWith("sound play"), std::vector<std::string>{"0.000 sound play \"lets make some pizza.mp3\" id=1"});
    driver->advanceTo(1.49);
    EXPECT_EQ(timesPlayed("take some dough and make the base.mp3"), 0);
    driver->advanceTo(1.5);
    EXPECT_EQ(timesPlayed("take some dough and make the base.mp3"), 1);
    // The settings column is placed with the inset already cleared.
    EXPECT_EQ(pizza->fetchSettingMenus()[0]->getPosition(), engine::Vec2(60, 470));
}

TEST_F(PizzaBuild, OnlyTheKitchenTheBaseAndTheMenuButtonStartOnScreen) {
    startPizza();
    driver->step();
    const PizzaView::Nodes& n = nodes();
    struct Row {
        const char* what;
        const engine::Node* node;
        bool seen;
    };
    // onScreen() asks for a box that touches the window, the visible flag and a scale other than
    // 0. It ignores opacity, so the clear sauce blob counts as seen, and the opacities are checked
    // apart below.
    const Row rows[] = {
        {"background", n.background, true},
        {"board", n.board, true},
        {"dough", n.dough, true},
        {"strip backdrop", n.panels[0], true},
        {"scene sheen", n.sheens[2], true},
        {"menu button", pizza->fetchMenuButton(), true},
        {"hint hand", n.hand, true},
        {"sauce blob (opacity 0)", n.blobs[0], true},
        {"strip", n.strip, false},
        {"first bowl", n.bowls[0], false},
        {"sauce tray", n.sauceTray, false},
        {"bottle", n.bottle, false},
        {"cheese block", n.cheeseBlock, false},
        {"grater", n.grater, false},
        {"cheese strip", n.cheeseStrips[0], false},
        {"topping piece", n.pieces[0][0], false},
        {"oven", n.oven, false},
        {"oven door", n.door, false},
        {"shaker tray", n.shakerTray, false},
        {"salt", n.salt, false},
        {"pepper", n.pepper, false},
        {"salt sprinkle", n.saltSprinkle, false},
        {"settings item", pizza->fetchSettingItems()[0], false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(onScreen(row.node), row.seen);
    }
    for (const ZelImage* blob : n.blobs) EXPECT_EQ(blob->getOpacity(), 0);
    EXPECT_EQ(n.lamp->getOpacity(), 0);
    EXPECT_EQ(n.timeLabel->getString(), "00:10");
    EXPECT_EQ(n.unitLabel->getString(), "sec");
}

// What lies over what decides what the photos and the screen show.
TEST_F(PizzaBuild, DrawingOrder) {
    startPizza();
    const PizzaView::Nodes& n = nodes();
    auto drawnBefore = [this](const engine::Node* a, const engine::Node* b) {
        // The list is copied once, so that both searches run over the same vector and their
        // iterators can be compared. A node that is no direct child gives end(): as a it fails the
        // check, but as b it passes for any a that is found.
        const std::vector<engine::Node*> order = pizza->sortedChildren();
        return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
    };
    EXPECT_TRUE(drawnBefore(n.background, n.board));
    EXPECT_TRUE(drawnBefore(n.board, n.dough));
    EXPECT_TRUE(drawnBefore(n.dough, n.blobs[0]));
    EXPECT_TRUE(drawnBefore(n.blobs[5], n.bottle)) << "sauce below the bottle";
    EXPECT_TRUE(drawnBefore(n.blobs[5], n.cheeseStrips[0])) << "cheese (z 3) over the sauce";
    EXPECT_TRUE(drawnBefore(n.strip, n.oven)) << "the oven covers all but the hand and the particles";
    EXPECT_TRUE(drawnBefore(n.oven, n.hand));
    EXPECT_TRUE(drawnBefore(n.hand, n.taskParticle));
    // These numbers put the stage particles (50000) under the hand (100000) and the task particles
    // (500000) over it.
    EXPECT_EQ(n.hand->getLocalZOrder(), 100000);
    EXPECT_EQ(n.taskParticle->getLocalZOrder(), 500000);
    EXPECT_EQ(n.stageParticle->getLocalZOrder(), 50000);
    EXPECT_FALSE(n.taskParticle->isActive());
    EXPECT_FALSE(n.stageParticle->isActive());
    EXPECT_EQ(pizza->fetchMenuButtonMenu()->getLocalZOrder(), 100);
}

// The bowls stand 263 apart in the order 1, 5, 3, 4, 2, 6, 7, 8 once the
// strip is in; the ninth can never be reached.
TEST_F(PizzaBuild, BowlsStandInTheirStripOrder) {
    startPizza();
    const PizzaView::Nodes& n = nodes();
    // Puts the strip where it rests without playing the dough, sauce and cheese stages first.
    n.strip->setPosition(0, 0);
    const int leftToRight[] = {0, 4, 2, 3, 1, 5, 6, 7};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const ZelButtonImage* bowl = n.bowls[static_cast<std::size_t>(leftToRight[k])];
        // For k = 2 the bowl with index 2 stands at 198 + 526 = 724; for k = 7 the last one stands
        // at 198 + 1841 = 2039, far right of the 1024 wide window.
        EXPECT_EQ(at(bowl), engine::Vec2(198.0f + 263.0f * static_cast<float>(k), 573)) << "menu at (100, 200)";
        EXPECT_EQ(bowl->getTag(), 1000 + leftToRight[k]);
    }
    // This shift brings the eighth bowl to 2039 - 1507 = 532, inside the window, while the ninth
    // stays beyond 90000.
    n.strip->setPosition(-1507, 0);
    EXPECT_GT(at(n.bowls[8]).x, 90000);
}

TEST_F(PizzaBuild, TheHintHandSwingsOverTheDoughFromTheStart) {
    startPizza();
    const ZelImage* hand = nodes().hand;
    EXPECT_EQ(hand->getScale(), 1);
    EXPECT_EQ(at(hand), engine::Vec2(415, 252));
    driver->advanceTo(0.5);
    // Half a second takes the hand 10 points left and the next half brings it back. The x values
    // allow for rounding; y is compared exactly, as the swing is level.
    EXPECT_NEAR(at(hand).x, 405, 0.01);
    driver->advanceTo(1.0);
    EXPECT_NEAR(at(hand).x, 415, 0.01);
    EXPECT_EQ(at(hand).y, 252);
}

// Nothing in the game calls it; the pizza's own form only takes the photo.
TEST_F(PizzaBuild, TheTaskFinishedSignalTakesTheDishPhoto3sLater) {
    startPizza();
    pizza->ButtonAnimation();
    driver->advanceTo(2.99);
    EXPECT_TRUE(linesWith("file write Pizza.png").empty());
    EXPECT_EQ(played(), (std::vector<std::string>{"lets make some pizza.mp3", "take some dough and make the base.mp3"}))
        << "no settings sound";
    driver->advanceTo(3.0);
    EXPECT_EQ(linesWith("file write Pizza.png"), std::vector<std::string>{"3.000 file write Pizza.png"});
    // The scene changes one frame after the photo is written, so the file is complete before the
    // eating scene opens.
    driver->advanceTo(3.01);
    EXPECT_EQ(driver->sceneName(), "EatingView");
}

TEST_F(PizzaBuild, LeavingSwitchesTheKeysOffFirst) {
    startPizza();
    // Switched on by hand, so that the false below can come only from GoLevel().
    pizza->setKeypadEnabled(true);
    pizza->GoLevel();
    EXPECT_FALSE(pizza->isKeypadEnabled());
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
    driver->advance(0.2);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
}

}  // namespace
