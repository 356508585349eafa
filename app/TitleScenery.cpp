/*
 * Supplies the parts of a title scene: a scenery layer with swaying trees, two item lists parked
 * far outside the window, and touch tracking. addSceneryContainer() has to run before
 * addSceneryGround(), because the scenery sprites become children of the container and move with
 * it. The touch handlers all go through trackTouch(), which refreshes the current and previous
 * points together.
 */
#include "app/TitleScenery.h"

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "kit/ZelImage.h"
#include "kit/ZelScroll.h"

double TitleScenery::unitDraw() { return static_cast<double>(engine::random32()) / 4294967296.0; }

// Returning true claims the touch; without it no moved or ended calls would follow.
bool TitleScenery::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    trackTouch(touch);
    return true;
}

void TitleScenery::onTouchesMoved(engine::Touch* touch, engine::Event*) { trackTouch(touch); }

void TitleScenery::onTouchesEnded(engine::Touch* touch, engine::Event*) { trackTouch(touch); }

engine::Vec2 TitleScenery::trackTouch(engine::Touch* touch) {
    const engine::Vec2 p = storeTouchPoint(touch);
    previousTouchPoint_ = touch->getPreviousLocationInView();
    return p;
}

// The particle comes back stopped and without a parent, so the caller has to add it to a node,
// then place and restart it.
engine::ParticleSystem* TitleScenery::parkedParticle(const std::string& file) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
    particle->stopSystem();
    particle->setPosition(10000, 10000);
    return particle;
}

void TitleScenery::addSceneryContainer() {
    container_ = engine::Layer::create();
    container_->setPosition(0, 0);
    addChild(container_, 1);
    container_->setContentSize({1024, 1536});
    sceneryOffset_ = 210;
}

engine::Sprite* TitleScenery::addSprite(engine::Node* parent, const std::string& image, float x, float y) {
    return ZelImage::imageAdd(parent, image, x, y);
}

void TitleScenery::addTree(float x, float y) {
    engine::Sprite* tree = addSprite(container_, "MainScreen_Tree.png", x, y);
    // The bottom-centre anchor puts the trunk's foot at (x, y) and makes the tree swing and scale
    // about that foot.
    tree->setAnchorPoint({0.5f, 0.0f});
    const double d = unitDraw() * 5.0;
    auto sway = [](float degrees, float sx) {
        return engine::Spawn::create(engine::RotateTo::create(2.0, degrees), engine::ScaleTo::create(2.0, sx, 1.0f));
    };
    // The delay sits inside the repeated sequence, so it recurs as an upright pause in every
    // cycle: a draw of 0.5 gives 2.5 s of rest plus four 2 s sways, 10.5 s in all. Differing draws
    // keep the trees out of step.
    tree->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(d), sway(-5, 0.95f), sway(0, 1.0f), sway(5, 0.95f), sway(0, 1.0f))));
    trees_.push_back(tree);
}

void TitleScenery::addSceneryGround() {
    addSprite(container_, "MainScreen_Box-petara.png", 19, -2);
    box2_ = addSprite(container_, "MainScreen_Box-petara.png", 960.0f + static_cast<float>(I5_Height), -590);
    addTree(77, 359);
    addTree(959, 500);
    addTree(132, -670);
    addSprite(container_, "MainScreen_Lakdi.png", 910, -10);
    addSprite(container_, "MainScreen_Lakdi.png", 20, -610);
    addSprite(container_, "mainscreen_house.png", 510, 48.107666f);
    addSprite(container_, "MainScreen_Flower.png", 80, -66);
    addSprite(container_, "MainScreen_Flower.png", 145, -144);
    addSprite(container_, "MainScreen_Flower.png", 250.487656f, -199.461684f);
}

void TitleScenery::parkDragLists(int dummySpacing, int dummyZ) {
    // The lists are built from the items present at this call, so familyItems_ and dummyItems_
    // must be filled first; later additions do not reach these vectors.
    std::vector<engine::MenuItem*> family;
    for (const auto& item : familyItems_) family.push_back(item.get());
    std::vector<engine::MenuItem*> dummy;
    for (const auto& item : dummyItems_) dummy.push_back(item.get());
    familyScroll_ = ZelScroll::create(family, 200, {1024, 400}, SlideHorizontal);
    addChild(familyScroll_, 100);
    dummyScroll_ = ZelScroll::create(dummy, dummySpacing, {1024, 400}, SlideHorizontal);
    addChild(dummyScroll_, dummyZ);
    familyScroll_->setPosition(100000, 100000);
    dummyScroll_->setPosition(100000, 100000);
}
