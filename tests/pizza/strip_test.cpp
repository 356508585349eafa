// The grating and the strip of topping bowls.
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "kit/ZelBeganMenu.h"
#include "tests/pizza/PizzaFixture.h"

namespace {

using pizza_test::PizzaFixture;

// Checks the grating and the scrolling strip of topping bowls by replaying touches and reading the
// strip's x, the bowls' enabled flags, the kept bowl tag and the log of sounds. A press on a bowl
// stores its tag, moves may scroll the strip and mark the touch as a drag, and the lift-off
// applies the stored topping unless it was a drag. The tests follow that path with taps, slow
// slides and quick scrolls, and end with the close of the stage after the eighth topping.
class PizzaStrip : public PizzaFixture {
protected:
    void reachToppings() {
        startPizza();
        reachStrip();
    }
    const ZelButtonImage* bowl(int index) const { return nodes().bowls[static_cast<std::size_t>(index)]; }
    float stripX() const { return nodes().strip->getPositionX(); }
    // Sound files played since the mark.
    std::vector<std::string> playedSince(std::size_t mark) {
        // Copied once into a local, so both iterators belong to the same vector. The mark is an
        // earlier played().size() and therefore never beyond the end.
        const std::vector<std::string> all = played();
        return {all.begin() + static_cast<std::ptrdiff_t>(mark), all.end()};
    }
};

TEST_F(PizzaStrip, TheGratingFliesTheCheeseOnAndBringsTheStripIn) {
    startPizza();
    rollDough();
    pourSauce();
    placeCheeseBlock();
    carry(nodes().grater, {{350, 500}});
    // The grating starts when the grater is let go inside its window, and all times below count
    // from here.
    const double t = driver->seconds();
    EXPECT_EQ(pizza->fetchStep(), 7);
    EXPECT_EQ(at(nodes().grater), engine::Vec2(352, 460));
    EXPECT_EQ(at(nodes().hand), engine::Vec2(100000, 100000));

    const ZelImage* first = nodes().cheeseStrips[0];
    const ZelImage* last = nodes().cheeseStrips[15];
    EXPECT_EQ(at(first), engine::Vec2(301, 441));
    EXPECT_EQ(at(last), engine::Vec2(380, 344));
    // The cheese strips start one after another: at 0.6 s the first has grown while the last is
    // still at scale 0. The first reaches its place on the pizza by 1.1 s and the last by 1.7 s.
    driver->advanceTo(t + 0.6);
    EXPECT_FLOAT_EQ(first->getScaleX(), 1) << "grown at its grid place 0.3 s after its delay";
    EXPECT_FLOAT_EQ(last->getScaleX(), 0);
    driver->advanceTo(t + 1.1);
    EXPECT_EQ(at(first), engine::Vec2(87, 263));
    driver->advanceTo(t + 1.7);
    EXPECT_EQ(at(last), engine::Vec2(396, 420));

    // The block and the grater leave; the strip slides in 2.7 s after the grating.
    driver->advanceTo(t + 2.2);
    EXPECT_EQ(at(nodes().cheeseBlock), engine::Vec2(1300, 337));
    EXPECT_FLOAT_EQ(nodes().cheeseBlock->getScale(), 0.7f);
    EXPECT_EQ(at(nodes().grater), engine::Vec2(1300, 194));
    EXPECT_FLOAT_EQ(nodes().grater->getRotation(), -90);
    EXPECT_EQ(at(nodes().sauceTray), engine::Vec2(1500, 219));
    EXPECT_EQ(stripX(), 2000);
    // The strip starts from x 2000 at 2.7 s and takes one second to reach 0.
    driver->advanceTo(t + 3.7);
    EXPECT_EQ(stripX(), 0);
    EXPECT_FLOAT_EQ(nodes().hand->getRotation(), 90);
    driver->advanceTo(t + 5.7);
    EXPECT_EQ(at(nodes().hand).y, 463) << "sweeping along the bowls";
    // The hand is in motion, so only the range of its sweep is checked, not an exact point.
    EXPECT_GT(at(nodes().hand).x, 105);
    EXPECT_LT(at(nodes().hand).x, 980);
}

// The step is 8 while a finger is down and 7 when it is up, even for a touch at (512, 100), away
// from the bowls.
TEST_F(PizzaStrip, EveryTouchTogglesTheStepFromTheGratingOn) {
    reachToppings();
    driver->press(512, 100);
    EXPECT_EQ(pizza->fetchStep(), 8);
    driver->release(512, 100);
    EXPECT_EQ(pizza->fetchStep(), 7);
}

TEST_F(PizzaStrip, EachBowlGrowsItsToppingWithItsPrompt) {
    struct Row {
        int index;
        // In the order played, which differs between bowls: some prompts come before the selection
        // sound, others after it.
        std::vector<std::string> sounds;
    };
    const Row rows[] = {
        {0, {"add the tomato and carrot.ogg", "selection .mp3"}},
        {1, {"selection .mp3", "you can add cucumber.mp3"}},
        {2, {"cilantro.ogg", "selection .mp3"}},
        {3, {"and olive.ogg", "selection .mp3"}},
        {4, {"selection .mp3"}},  // meat: no prompt
        {5, {"and onion rings.ogg", "selection .mp3"}},
        {6, {"Mushroom.mp3", "selection .mp3"}},
        {7, {"and capsicum.ogg", "selection .mp3"}},
    };
    for (const Row& row : rows) {
        const pizza::Topping& topping = pizza::kToppingTable[static_cast<std::size_t>(row.index)];
        SCOPED_TRACE(topping.pieceImage);
        fresh();
        reachToppings();
        // Not all bowls fit on the screen at once, so the strip is scrolled first and the bowl's
        // centre read only afterwards.
        bringIntoView(row.index);
        const engine::Vec2 p = centreOf(bowl(row.index));
        driver->press(p.x, p.y);
        EXPECT_EQ(pizza->fetchBowlTag(), 1000 + row.index) << "kept at touch down";
        // Taken after the press, so sounds made at touch down are left out and only those of the
        // lift-off are compared.
        const std::size_t mark = played().size();
        driver->release(p.x, p.y);
        EXPECT_EQ(playedSince(mark), row.sounds) << "applied at lift-off";
        EXPECT_EQ(pizza->fetchBowlTag(), 0);
        EXPECT_FALSE(bowl(row.index)->isEnabled());
        // The first topping applied brings the counter to 6, and its pieces get the same number as
        // their z order.
        EXPECT_EQ(pizza->fetchToppingCounter(), 6);
        EXPECT_EQ(at(nodes().hand), engine::Vec2(10000, 10000));

        driver->advance(0.3);
        EXPECT_FLOAT_EQ(bowl(row.index)->getScale(), 0.8f) << "the bowl pulses";
        // Makes 1.5 s since the tap. The first piece is full size after 0.5 s and each further one
        // 0.2 s later, so a sixth is ready at 0.5 + 5 x 0.2 = 1.5 s.
        driver->advance(1.2);
        const auto& pieces = nodes().pieces[static_cast<std::size_t>(row.index)];
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const ZelImage* piece = pieces[static_cast<std::size_t>(i)];
            EXPECT_EQ(piece->getLocalZOrder(), 6);
            // A topping may use fewer than six pieces. The spare nodes take the new z order too
            // but stay at scale 0.
            if (i < topping.usedPieces) {
                EXPECT_EQ(piece->getScale(), 1);
                EXPECT_EQ(at(piece), topping.pieces[static_cast<std::size_t>(i)].place);
            } else {
                EXPECT_EQ(piece->getScale(), 0);
            }
        }
        // A disabled bowl cannot be pressed again.
        const std::size_t again = played().size();
        tapNode(bowl(row.index));
        EXPECT_EQ(played().size(), again);
        EXPECT_EQ(pizza->fetchToppingCounter(), 6);
    }
}

TEST_F(PizzaStrip, PiecesGrowOneAfterAnother) {
    reachToppings();
    tapBowl(1);  // cucumber: five pieces, 0.2 s apart
    const double t = driver->seconds();
    const auto& pieces = nodes().pieces[1];
    // Piece 0 is complete at 0.5 s and piece 4 at 0.5 + 4 x 0.2 = 1.3 s, so at 1.2 s it is still
    // growing.
    driver->advanceTo(t + 0.5);
    EXPECT_EQ(pieces[0]->getScale(), 1);
    EXPECT_LT(pieces[1]->getScale(), 1);
    driver->advanceTo(t + 1.2);
    EXPECT_LT(pieces[4]->getScale(), 1);
    driver->advanceTo(t + 1.3);
    EXPECT_EQ(pieces[4]->getScale(), 1);
}

// The bowl under the finger at lift-off fires again: with the strip held at
// its bound, a slow slide from the tomato to the meat applies the meat.
TEST_F(PizzaStrip, TheLiftOffFiresTheBowlUnderTheFinger) {
    reachToppings();
    engine::Vec2 p = centreOf(bowl(0));
    driver->press(p.x, p.y);
    EXPECT_EQ(pizza->fetchBowlTag(), 1000);
    // While the strip follows the finger the distance to the meat bowl stays the same. It shrinks
    // only once the strip is held at its bound, so the bowl's centre is read again on every pass.
    while (centreOf(bowl(4)).x - p.x > 5) {  // moves of 5: never a drag
        p.x += 5;
        driver->move(p.x, p.y);
    }
    EXPECT_LT(stripX(), 100) << "the strip stopped at its bound; the finger went on";
    driver->release(p.x, p.y);
    EXPECT_FALSE(bowl(4)->isEnabled());
    EXPECT_TRUE(bowl(0)->isEnabled());
    EXPECT_EQ(timesPlayed("add the tomato and carrot.ogg"), 0);
}

// The strip's x must stay strictly between -1508 and 100, and a move that would reach either value
// is refused whole. A drag is judged per move: one of 10.5 counts, three of 5 do not, though they
// add up to 15. In the last row 60 is accepted and 120 refused, and the way back counts from the
// last accepted finger point: 60 + (602 - 572) = 90.
TEST_F(PizzaStrip, TheStripMovesOnlyStrictlyInsideItsBounds) {
    struct Case {
        const char* name;
        float startX;
        std::vector<engine::Vec2> moves;  // finger points after a press at (512, 460)
        float endX;
        bool dragged;
    };
    const Case cases[] = {
        {"99 to the right", 0, {{611, 460}}, 99, true},
        {"100 to the right is refused", 0, {{612, 460}}, 0, false},
        {"to -1507", -1500, {{505, 460}}, -1507, false},
        {"to -1508 is refused", -1500, {{504, 460}}, -1500, false},
        {"a move of 10 is no drag", 0, {{502, 460}}, -10, false},
        {"a move of just over 10 is", 0, {{501.5f, 460}}, -10.5f, true},
        {"small moves are no drag", 0, {{507, 460}, {502, 460}, {497, 460}}, -15, false},
        {"up and down only: no scroll, but a drag", 0, {{512, 400}}, 0, true},
        {"past the bound, then back", 0, {{572, 460}, {632, 460}, {602, 460}}, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        reachToppings();
        // Puts the strip near its left bound directly, which saves scrolling there by touch.
        nodes().strip->setPositionX(c.startX);
        driver->press(512, 460);
        for (engine::Vec2 m : c.moves) driver->move(m.x, m.y);
        EXPECT_FLOAT_EQ(stripX(), c.endX);
        EXPECT_EQ(pizza->fetchStripDragged(), c.dragged);
        EXPECT_EQ(nodes().strip->getPositionY(), 0);
        const engine::Vec2 end = c.moves.back();
        driver->release(end.x, end.y);
        EXPECT_EQ(pizza->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650))
            << "the strip drag leaves the menu button where it is";
    }
}

// A touch that begins on a bowl and scrolls the strip does not apply it,
// but keeps its tag: the next touch that is no drag applies it, wherever it falls.
TEST_F(PizzaStrip, AScrollFromABowlKeepsItsTagForTheNextTap) {
    reachToppings();
    const engine::Vec2 p = centreOf(bowl(2));
    driver->press(p.x, p.y);
    // A single move of 60 is well over the limit of 10, so the touch counts as a drag and its
    // lift-off applies nothing.
    driver->move(p.x - 60, p.y);
    driver->release(p.x - 60, p.y);
    EXPECT_FLOAT_EQ(stripX(), -60);
    EXPECT_TRUE(bowl(2)->isEnabled());
    // 1000 plus the bowl's index, 2. Only applying the topping resets the tag to 0.
    EXPECT_EQ(pizza->fetchBowlTag(), 1002);
    EXPECT_EQ(timesPlayed("cilantro.ogg"), 0);

    tapAt({512, 100});  // nowhere near a bowl
    EXPECT_FALSE(bowl(2)->isEnabled());
    EXPECT_EQ(timesPlayed("cilantro.ogg"), 1);
    EXPECT_EQ(pizza->fetchBowlTag(), 0);
}

TEST_F(PizzaStrip, ASlowDragFromABowlIsATap) {
    reachToppings();
    engine::Vec2 p = centreOf(bowl(2));
    driver->press(p.x, p.y);
    // Ten moves of 5 carry the strip 50 to the left without one of them counting as a drag. The
    // bowl travels with the finger and is still under it at lift-off.
    for (int i = 0; i < 10; ++i) {
        p.x -= 5;
        driver->move(p.x, p.y);
    }
    driver->release(p.x, p.y);
    EXPECT_FLOAT_EQ(stripX(), -50) << "the strip followed the finger";
    EXPECT_FALSE(bowl(2)->isEnabled());
    EXPECT_EQ(timesPlayed("cilantro.ogg"), 1);
}

TEST_F(PizzaStrip, TheEighthToppingInAnyOrderEndsTheStage) {
    reachToppings();
    // Deliberately not the index order, so the z orders checked below can come only from the order
    // of tapping.
    const int order[] = {7, 6, 5, 1, 3, 2, 4, 0};
    for (int k = 0; k < 8; ++k) {
        tapBowl(order[k]);
        EXPECT_EQ(pizza->fetchToppingCounter(), 6 + k);
        if (k < 7) {
            EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 1) << "only the sauce's so far";
        }
        driver->advance(0.1);
    }
    // Each topping lies over those before it.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(nodes().pieces[static_cast<std::size_t>(order[k])][0]->getLocalZOrder(), 6 + k);

    // The loop also advanced 0.1 s after the eighth tap. Taking that off gives the moment of the
    // tap itself.
    const double t = driver->seconds() - 0.1;
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 2) << "at once";
    EXPECT_EQ(at(nodes().stageParticle), engine::Vec2(512, 384));
    driver->advanceTo(t + 1.49);
    EXPECT_TRUE(linesWith("file write pizza.png").empty());
    driver->advanceTo(t + 1.5);
    EXPECT_EQ(linesWith("file write pizza.png").size(), 1u);
    EXPECT_EQ(stripX(), 2000) << "the strip left";
    // The step stays at 7 after the picture is written and the strip has gone. It becomes 9 only
    // at 3.0 s, together with the closing sound.
    EXPECT_EQ(pizza->fetchStep(), 7);
    driver->advanceTo(t + 2.99);
    EXPECT_EQ(timesPlayed("wow.ogg"), 0);
    EXPECT_EQ(pizza->fetchStep(), 7);
    driver->advanceTo(t + 3.0);
    EXPECT_EQ(timesPlayed("wow.ogg"), 1);
    EXPECT_EQ(pizza->fetchStep(), 9);
}

}  // namespace
