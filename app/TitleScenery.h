#pragma once
// The scenery the title screen pans over and whose lower part the family
// selection shows: one container layer with the background, boxes, swaying
// trees and the rest. What both scenes build on it alike lives here.

#include <string>
#include <vector>

#include "app/SceneSkeleton.h"
#include "engine/base/Ref.h"
#include "engine/menu/MenuItem.h"

class ZelScroll;

namespace engine {
class Layer;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

class TitleScenery : public SceneLayer {
public:
    // Touches keep their point and the previous point in the view; began
    // takes every touch.
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // The box at the lower right, for tests and the layout.
    engine::Sprite* fetchSecondBox() const { return box2_; }

protected:
    TitleScenery() = default;

    // A 32-bit draw scaled to [0, 1).
    static double unitDraw();
    // A particle system from the file, stopped and put far away.
    static engine::ParticleSystem* parkedParticle(const std::string& file);
    // What the touch operations keep; returns the touch point.
    engine::Vec2 trackTouch(engine::Touch* touch);

    // The container: at the origin, 1024 x 1536, z 1 in this layer.
    void addSceneryContainer();
    engine::Sprite* addSprite(engine::Node* parent, const std::string& image, float x, float y);
    // A tree in the container, anchored at its foot, swaying for ever after
    // a random pause of up to 5 s.
    void addTree(float x, float y);
    // The boxes, trees, logs, house and flowers, in this order (the second
    // box's x follows I5_Height).
    void addSceneryGround();
    // The two drag lists, built from familyItems_ and dummyItems_ and put
    // far away: the family list 200 apart at z 100, the dummy list
    // dummySpacing apart at dummyZ.
    void parkDragLists(int dummySpacing, int dummyZ);

    // Children in the tree (which keeps them alive).
    engine::Layer* container_ = nullptr;
    int sceneryOffset_ = 0;
    engine::Sprite* box2_ = nullptr;
    ZelScroll* familyScroll_ = nullptr;
    ZelScroll* dummyScroll_ = nullptr;
    // Held here as well as by the lists.
    std::vector<engine::RefPtr<engine::MenuItem>> familyItems_;
    std::vector<engine::RefPtr<engine::MenuItem>> dummyItems_;
    std::vector<engine::Sprite*> trees_;
    engine::Vec2 previousTouchPoint_;
};
