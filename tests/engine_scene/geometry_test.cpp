// Boxes, anchors and the conversions a touch goes through.

#include <gtest/gtest.h>

#include "tests/engine_scene/Stage.h"

using namespace engine;
using stage::Stage;

namespace {

// Compares lower-left corner and size with an absolute tolerance of 0.01, since turned and scaled
// boxes come out of float arithmetic and some expected values are rounded to four decimals. The
// label identifies the failing row, because the table rows share one call site.
void expectRectNear(const Rect& got, const Rect& want, const char* what) {
    constexpr float eps = 0.01f;
    EXPECT_NEAR(got.getMinX(), want.getMinX(), eps) << what;
    EXPECT_NEAR(got.getMinY(), want.getMinY(), eps) << what;
    EXPECT_NEAR(got.size.width, want.size.width, eps) << what;
    EXPECT_NEAR(got.size.height, want.size.height, eps) << what;
}

void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

// One row of the bounding box table. The rows are brace-initialised by position, so the field
// order here must match them.
struct BoxCase {
    const char* what;
    Size size;
    Vec2 anchor;
    bool ignoreAnchor;
    Vec2 position;
    float scaleX, scaleY;
    // In degrees, clockwise positive.
    float rotation;
    // Expected box in parent space, as x, y, width, height.
    Rect box;
};

// The knife row shows the method: anchor (0.7, 0.3) on 100 x 100 puts the content at -70..30 by
// -30..70 around the pivot. A half turn makes that -30..70 by -70..30, and the position (500, 400)
// moves the lower-left corner to (470, 330).
TEST(BoundingBox, IsTheAxisAlignedBoxOfTheTransformedContentInParentSpace) {
    Stage stage;
    // In the tree row the corners turned by 45 degrees reach from -35.36 to 106.07 on both axes,
    // which is -r2 / 2 with an extent of 2 * r2.
    const float r2 = 70.7107f;  // 100 / sqrt(2)
    const BoxCase cases[] = {
        {"centred sprite", {100, 50}, {0.5f, 0.5f}, false, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
        {"turned a quarter", {100, 50}, {0.5f, 0.5f}, false, {200, 300}, 1, 1, 90, {175, 250, 50, 100}},
        {"lower-left anchor, doubled", {100, 50}, {0, 0}, false, {10, 20}, 2, 2, 0, {10, 20, 200, 100}},
        {"right-middle anchor", {100, 50}, {1, 0.5f}, false, {100, 100}, 1, 1, 0, {0, 75, 100, 50}},
        {"tree anchor turned 45", {100, 100}, {0.5f, 0}, false, {0, 0}, 1, 1, 45,
         {-r2 / 2, -r2 / 2, 2 * r2, 2 * r2}},
        {"knife anchor half turn", {100, 100}, {0.7f, 0.3f}, false, {500, 400}, 1, 1, 180, {470, 330, 100, 100}},
        {"menu button 0.8 x 1", {100, 100}, {0.5f, 0.5f}, false, {100, 580}, 0.8f, 1, 0, {60, 530, 80, 100}},
        // Clockwise positive: a bar pointing right turns to point down.
        {"bar turned clockwise", {100, 10}, {0, 0.5f}, false, {0, 0}, 1, 1, 90, {-5, -100, 10, 100}},
        {"stream anchor top", {20, 200}, {0.5f, 1}, false, {300, 700}, 1, 1, 0, {290, 500, 20, 200}},
        {"rig layer scaled about its centre", {1024, 768}, {0.5f, 0.5f}, true, {280, -150}, 0.7f, 0.7f, 0,
         {433.6f, -34.8f, 716.8f, 537.6f}},
        {"dish layer turned about its centre", {1024, 768}, {0.5f, 0.5f}, true, {0, 0}, 1, 1, 90,
         {128, -128, 768, 1024}},
    };
    for (const BoxCase& c : cases) {
        Node* n = Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        // When true, the position places the unscaled lower-left corner, while the anchor stays
        // the pivot. The rig row thus pivots at (280 + 512, -150 + 384) = (792, 234), and its half
        // size of 358.4 x 268.8 puts the corner at (433.6, -34.8).
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setPosition(c.position);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        expectRectNear(n->getBoundingBox(), c.box, c.what);
        // Neither visibility nor opacity changes the box.
        n->setVisible(false);
        n->setOpacity(0);
        expectRectNear(n->getBoundingBox(), c.box, c.what);
    }
}

TEST(BoundingBox, EdgesCountAndScaleZeroHoldsNothing) {
    Stage stage;
    Node* n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition({200, 300});
    // Spans x 150..250 and y 275..325, so the two points that must be inside are opposite corners.
    const Rect box = n->getBoundingBox();
    EXPECT_TRUE(box.containsPoint({150, 275}));
    EXPECT_TRUE(box.containsPoint({250, 325}));
    EXPECT_FALSE(box.containsPoint({250.5f, 300}));
    EXPECT_TRUE(box.intersectsRect(Rect(250, 325, 10, 10)));  // corners touch

    // All corners collapse onto the anchor, leaving an empty box at the node's position. With
    // inclusive edges a plain range check would still accept that one point, so emptiness has to
    // be a case of its own.
    n->setScale(0);
    const Rect none = n->getBoundingBox();
    EXPECT_EQ(none.origin, Vec2(200, 300));
    EXPECT_FALSE(none.containsPoint({200, 300})) << "a scale-0 node is hit even on its own position";
    EXPECT_FALSE(none.intersectsRect(Rect(0, 0, 1024, 768)));
    // Asked both ways round, because the empty box must fail as the argument too. It lies well
    // within the window, so only its lack of size can explain the miss.
    EXPECT_FALSE(Rect(0, 0, 1024, 768).intersectsRect(none));
}

TEST(LayerGeometry, PositionIsTheLowerLeftCornerButScaleIsAboutTheCentre) {
    Stage stage;
    Scene* scene = Scene::create();
    Layer* rig = Layer::create();
    EXPECT_EQ(rig->getContentSize(), Size(1024, 768));
    EXPECT_EQ(rig->getAnchorPoint(), Vec2(0.5f, 0.5f));
    rig->setPosition(280, -150);
    rig->setScale(0.7f);
    Node* child = Node::create();
    // The middle of the layer is the scaling pivot, so the 0.7 does not move this child: it lands
    // at the position plus (512, 384).
    child->setPosition(512, 384);
    rig->addChild(child);
    scene->addChild(rig);

    expectNear(rig->convertToWorldSpace({512, 384}), {792, 234}, "rig centre");
    expectNear(child->convertToWorldSpace({0, 0}), {792, 234}, "child at the rig's centre");
    expectNear(rig->convertToWorldSpace({0, 0}), {433.6f, -34.8f}, "rig corner");
    expectNear(rig->convertToNodeSpace({792, 234}), {512, 384}, "back into the rig");

    // Unscaled, the position really is the corner whatever the anchor.
    Layer* plain = Layer::create();
    plain->setPosition(280, -150);
    expectNear(plain->convertToWorldSpace({0, 0}), {280, -150}, "unscaled layer corner");
}

TEST(SceneSquash, TouchesConvertIntoTheSceneLayerThroughTheScenesOwnScale) {
    Stage stage;
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    stage.boot(scene);

    // The title squashes the running scene to 0.85 about the centre.
    scene->setScaleY(0.85f);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.85f);
    // The point is 216 above the centre line; squashed, that is 183.6, giving y = 567.6. Only y is
    // scaled, so x stays.
    expectNear(layer->convertToWorldSpace({300, 600}), {300, 384 + 216 * 0.85f}, "squashed point");

    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        // Undoes the scene's scale: (567.6 - 384) / 0.85 + 384 = 600.
        seen.push_back(layer->convertToNodeSpace(t->getLocation()));
        return true;
    };
    stage.dispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    stage.press({300, 384 + 216 * 0.85f});
    stage.release({300, 384 + 216 * 0.85f});
    // Stops the test here if nothing was heard, since the next line reads the first element.
    ASSERT_EQ(seen.size(), 1u);
    expectNear(seen[0], {300, 600}, "touch in layer space");
}

TEST(SceneSquash, AnAnchorChangeBeforeTheSquashKeepsThatEdgeInPlace) {
    Stage stage;
    Scene* scene = Scene::create();
    stage.boot(scene);
    // Anchor at the top: the top edge stays, the rest moves up towards it.
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScaleY(0.85f);
    expectNear(scene->convertToWorldSpace({100, 768}), {100, 768}, "top edge");
    // The full height shrinks to 652.8 below the fixed top edge, so the bottom rises to 115.2.
    expectNear(scene->convertToWorldSpace({100, 0}), {100, 768 - 768 * 0.85f}, "bottom edge");
    // Anchor at the bottom: the bottom edge stays.
    scene->setAnchorPoint({0.5f, 0.0f});
    // The scale of 0.85 is still set; moving the anchor alone shifts the pivot to y = 0.
    expectNear(scene->convertToWorldSpace({100, 0}), {100, 0}, "bottom edge");
    expectNear(scene->convertToWorldSpace({100, 768}), {100, 768 * 0.85f}, "top edge");
}

TEST(NodeSpace, ConversionGoesThroughEveryAncestor) {
    Stage stage;
    Scene* scene = Scene::create();
    Layer* outer = Layer::create();
    outer->setPosition(100, 0);
    outer->setRotation(90);  // about (512, 384)
    Node* inner = Node::create();
    inner->setPosition(10, 20);
    inner->setScale(2);
    outer->addChild(inner);
    scene->addChild(outer);
    // Point (1, 1) of inner is (12, 22) in outer; turned a quarter clockwise
    // about the centre: (512 + (22 - 384), 384 - (12 - 512)), then shifted by 100.
    const Vec2 world = inner->convertToWorldSpace({1, 1});
    // A clockwise quarter turn maps an offset (dx, dy) to (dy, -dx): (-500, -362) becomes (-362,
    // 500), which gives (250, 884) in the world. Being above the window's top edge does not matter
    // to the conversion.
    expectNear(world, {100 + 512 + (22 - 384), 384 - (12 - 512)}, "world");
    expectNear(inner->convertToNodeSpace(world), {1, 1}, "round trip");
}

TEST(ZOrder, EqualZDrawsInArrivalAndChangingZCountsAsNewArrival) {
    Stage stage;
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 1);
    parent->addChild(c, 0);
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{c, a, b}));
    // The value is the one a already has, yet the call still moves it behind b among equals.
    a->setLocalZOrder(1);
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{c, b, a}));
    parent->reorderChild(c, 100);
    EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{b, a, c}));
}

}  // namespace
