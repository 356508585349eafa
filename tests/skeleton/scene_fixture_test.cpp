// The scene tests' fixture: sized art and touches at live node boxes.
#include <gtest/gtest.h>

#include "app/SceneSkeleton.h"
#include "engine/sprite/Sprite.h"
#include "tests/support/SceneFixture.h"

namespace {

// Counts touches that begin inside its target's box, in the layer's space.
class Target : public SceneFactory<Target, SceneLayer> {
public:
    bool init() override {
        if (!SceneLayer::init()) return false;
        holder = engine::Layer::create();
        holder->setPosition(100, 50);
        holder->setScale(0.5f);  // about the holder's centre (512, 384)
        addChild(holder);
        target = engine::Sprite::create("target.png");
        target->setPosition(700, 300);
        holder->addChild(target);
        registerListeners();
        return true;
    }
    bool onTouchesBegan(engine::Touch* touch, engine::Event*) override {
        const engine::Vec2 p = target->getParent()->convertToNodeSpace(storeTouchPoint(touch));
        if (target->getBoundingBox().containsPoint(p)) ++hits;
        return true;
    }
    engine::Layer* holder = nullptr;
    engine::Sprite* target = nullptr;
    int hits = 0;
};

// Answers each touch with the layer's own hit test on its box.
class Box : public SceneFactory<Box, SceneLayer> {
public:
    bool init() override {
        if (!SceneLayer::init()) return false;
        box = engine::Sprite::create("box.png");
        box->setPosition(300, 200);
        box->setScale(2);
        addChild(box);
        registerListeners();
        return true;
    }
    bool onTouchesBegan(engine::Touch* touch, engine::Event*) override {
        storeTouchPoint(touch);
        touched = checkTouched(box);
        return true;
    }
    engine::Sprite* box = nullptr;
    bool touched = false;
};

class SceneFixtureTest : public test::SceneFixture {};

// The box as it stands (scaled about its centre), its edges and corners in.
TEST_F(SceneFixtureTest, TheLayersHitTestTakesTheBoxWithItsEdges) {
    art = {{"box.png", 40, 20}};
    fresh();
    Box* scene = start<Box>();
    struct Case {
        engine::Vec2 at;
        bool touched;
    };
    // The box: x 260..340, y 180..220.
    const Case cases[] = {
        {{300, 200}, true},  {{290, 190}, true},  {{260, 180}, true},  {{340, 220}, true},  {{260, 200}, true},
        {{300, 220}, true},  {{259, 200}, false}, {{341, 200}, false}, {{300, 179}, false}, {{300, 221}, false},
    };
    for (const Case& c : cases) {
        tapAt(c.at);
        EXPECT_EQ(scene->touched, c.touched) << "(" << c.at.x << ", " << c.at.y << ")";
    }
}

TEST_F(SceneFixtureTest, SizedArtAndTouchesAtLiveBoxes) {
    art = {{"target.png", 120, 80}};
    fresh();
    Target* scene = start<Target>();
    EXPECT_EQ(scene->target->getContentSize(), engine::Size(120, 80));
    const engine::Rect box = worldBox(scene->target);
    EXPECT_FLOAT_EQ(box.size.width, 60);  // halved by the holder
    EXPECT_FLOAT_EQ(box.size.height, 40);
    EXPECT_FLOAT_EQ(centreOf(scene->target).x, 100 + 512 + (700 - 512) * 0.5f);
    tapNode(scene->target);
    EXPECT_EQ(scene->hits, 1);
    tapAt({box.origin.x - 1, box.origin.y - 1});
    EXPECT_EQ(scene->hits, 1);
}

}  // namespace
